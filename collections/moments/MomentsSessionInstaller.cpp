/*
 * Registers three moments services in the container, each as a single instance reached through the
 * interfaces it declares.
 */
#include "collections/moments/MomentsSessionInstaller.h"

#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "collections/moments/MomentsAlbumLoader.h"
#include "collections/moments/MomentsService.h"
#include "collections/moments/MomentsShadowModeService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "net/IMomentsApiService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

void MomentsSessionInstaller::InstallBindings(Di::Container& container) {
    // The album and the flag for the balance already sent live in this object, so users of
    // IMomentsViewModel, the shadow mode service among them, must share one instance.
    container.BindInterfacesTo<MomentsService>().AsSingle();
    container.BindInterfacesTo<MomentsShadowModeService>().AsSingle();
    container.BindInterfacesTo<MomentsAlbumLoader>().AsSingle();
}

}  // namespace Tovak::Application
