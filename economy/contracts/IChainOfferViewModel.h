#pragma once

namespace Tovak::Application {

// The chain offers.
class IChainOfferViewModel {
public:
    virtual ~IChainOfferViewModel() = default;
};

}  // namespace Tovak::Application
