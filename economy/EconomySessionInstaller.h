#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The economy's session-wide services (EconomyOverlayRows), bound into the overlay scene's context.
class EconomySessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
