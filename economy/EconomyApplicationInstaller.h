#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The economy's app-wide services, bound into the app-wide context: the platform store's service
// (InAppService), over the platform purchasing layer the program hands in, and the web shop
// (XsollaService), over the web-shop layer the composition binds.
class EconomyApplicationInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
