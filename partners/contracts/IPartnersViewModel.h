#pragma once

namespace Tovak::Partners {

// The partners event.
class IPartnersViewModel {
public:
    virtual ~IPartnersViewModel() = default;
};

}  // namespace Tovak::Partners
