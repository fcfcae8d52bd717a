#include "liveops/LiveOpsSessionInstaller.h"

#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/images/IImageService.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "liveops/events/EventService.h"
#include "net/IApplicationApiService.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

void LiveOpsSessionInstaller::InstallBindings(Di::Container& container) {
    container.BindInterfacesTo<EventService>().AsSingle();
}

}  // namespace Tovak::Application
