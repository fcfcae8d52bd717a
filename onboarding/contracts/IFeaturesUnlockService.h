#pragma once

namespace Tovak::Onboarding {

// The features unlocked by level.
class IFeaturesUnlockService {
public:
    virtual ~IFeaturesUnlockService() = default;
};

}  // namespace Tovak::Onboarding
