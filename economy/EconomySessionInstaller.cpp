#include "economy/EconomySessionInstaller.h"

#include "app/contracts/IInventoryService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/IDailyBonusService.h"
#include "economy/contracts/IInAppService.h"
#include "economy/contracts/IPurchaseService.h"
#include "economy/contracts/IStoreService.h"
#include "economy/contracts/IXsollaViewModel.h"
#include "economy/rewards/RewardService.h"
#include "economy/store/PurchaseTriggerService.h"
#include "economy/store/StoreService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/storage/IFileStorage.h"
#include "net/IApplicationApiService.h"
#include "net/IEventStatusService.h"
#include "net/IStoreApiService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

void EconomySessionInstaller::InstallBindings(Di::Container& container) {
    container.BindInterfacesTo<PurchaseTriggerService>().AsSingle();
    container.BindInterfacesTo<StoreService>().AsSingle();
    container.BindInterfacesTo<RewardService>().AsSingle();
}

}  // namespace Tovak::Application
