#pragma once

namespace Tovak::Application {

// The partners event.
class IPartnersViewModel {
public:
    virtual ~IPartnersViewModel() = default;
};

}  // namespace Tovak::Application
