#pragma once

#include "platform/analytics/IDependencyCheck.h"

namespace Tovak::Analytics {

// Nothing to check or fix on the desktop: answers Available in the next frame.
class LocalDependencyCheck final : public IDependencyCheck {
public:
    void CheckAndFixDependencies(Core::LivenessToken owner, ResultCallback onResult) override;
};

}  // namespace Tovak::Analytics
