#include "economy/EconomyApplicationInstaller.h"

#include "economy/store/InAppService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

void EconomyApplicationInstaller::InstallBindings(Di::Container& container) {
    container.BindInterfacesTo<InAppService>().AsSingle();
}

}  // namespace Tovak::Application
