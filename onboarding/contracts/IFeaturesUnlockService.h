#pragma once

namespace Tovak::Application {

// The features unlocked by level.
class IFeaturesUnlockService {
public:
    virtual ~IFeaturesUnlockService() = default;
};

}  // namespace Tovak::Application
