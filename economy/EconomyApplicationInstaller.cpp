#include "economy/EconomyApplicationInstaller.h"

#include "economy/offers/XsollaService.h"
#include "economy/store/InAppService.h"
#include "platform/di/Container.h"
#include "platform/engine/device/Application.h"
#include "platform/webshop/IWebShopSdk.h"

namespace Tovak::Application {

void EconomyApplicationInstaller::InstallBindings(Di::Container& container) {
    container.BindInterfacesTo<InAppService>().AsSingle();
    // The web shop, over the web-shop layer the composition binds.
    container.BindInterfacesTo<XsollaService>().AsSingle();
}

}  // namespace Tovak::Application
