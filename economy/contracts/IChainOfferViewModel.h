#pragma once

namespace Tovak::Economy {

// The chain offers.
class IChainOfferViewModel {
public:
    virtual ~IChainOfferViewModel() = default;
};

}  // namespace Tovak::Economy
