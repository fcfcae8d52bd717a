/*
 * Registers the five live-ops session services with the container, one shared instance of each.
 * They are bound under their interfaces alone, so a consumer asks for a contract such as
 * IBingoHallViewModel and not for the class behind it. Their constructor arguments come from the
 * container, so the dependencies a service declares must be resolvable from it too.
 */
#include "liveops/LiveOpsSessionInstaller.h"

#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAppsFlyerService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/images/IImageService.h"
#include "liveops/bingohall/BingoHallService.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "liveops/events/EventService.h"
#include "liveops/goldenball/GoldenBallDropRewardService.h"
#include "liveops/goldenball/GoldenBallDropService.h"
#include "liveops/pulltab/PullTabPartyService.h"
#include "net/IApplicationApiService.h"
#include "net/IBingoHallApiService.h"
#include "net/IEventStatusService.h"
#include "net/IGoldenBallDropApiService.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

void LiveOpsSessionInstaller::InstallBindings(Di::Container& container) {
    // None of these rows asks for NonLazy, unlike the room scene's row for EventGameService.
    container.BindInterfacesTo<EventService>().AsSingle();
    container.BindInterfacesTo<GoldenBallDropService>().AsSingle();
    container.BindInterfacesTo<GoldenBallDropRewardService>().AsSingle();
    container.BindInterfacesTo<BingoHallService>().AsSingle();
    container.BindInterfacesTo<PullTabPartyService>().AsSingle();
}

}  // namespace Tovak::Application
