#include "economy/EconomySessionInstaller.h"

#include "economy/contracts/IInAppService.h"
#include "economy/contracts/ICrmTriggerService.h"
#include "economy/store/PurchaseTriggerService.h"
#include "economy/store/StoreService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/storage/IFileStorage.h"
#include "net/IStoreApiService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

void EconomySessionInstaller::InstallBindings(Di::Container& container) {
    container.BindInterfacesTo<PurchaseTriggerService>().AsSingle();
    container.BindInterfacesTo<StoreService>().AsSingle();
}

}  // namespace Tovak::Application
