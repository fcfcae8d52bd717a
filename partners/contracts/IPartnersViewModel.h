#pragma once

namespace Tovak::Application {

// The partners event.
class IPartnersViewModel {
public:
    virtual ~IPartnersViewModel() = default;

    // The event is over (or none runs).
    virtual bool HasPartnersEnded() const = 0;
};

}  // namespace Tovak::Application
