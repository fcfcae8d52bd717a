#include "collections/moments/MomentsSessionInstaller.h"

#include "collections/moments/MomentsService.h"
#include "collections/moments/MomentsShadowModeService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "net/IMomentsApiService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

void MomentsSessionInstaller::InstallBindings(Di::Container& container) {
    container.BindInterfacesTo<MomentsService>().AsSingle();
    container.BindInterfacesTo<MomentsShadowModeService>().AsSingle();
}

}  // namespace Tovak::Application
