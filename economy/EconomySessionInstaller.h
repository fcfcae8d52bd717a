#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The economy's session-wide services, bound into the overlay scene's context: the store (as IStoreService
// and IStoreViewModel), the purchase hub and the reward hub.
class EconomySessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
