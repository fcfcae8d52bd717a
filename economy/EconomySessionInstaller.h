#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The economy's session-wide services, bound into the overlay scene's context: the CRM trigger hub, the
// purchase hub, the store (as IStoreService and IStoreViewModel), the reward hub, the CRM service and the
// chain offers.
class EconomySessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
