/*
 * Binds the economy's session services into the container it is given, each as a single instance.
 * Most rows expose a class under its interfaces and leave its construction to the container. The
 * CRM service is the exception: a factory collects its many collaborators into one struct, builds
 * the service and then has it injected. Those collaborators come partly from the rows here and
 * partly from other features, so the container must be able to resolve both by the time the CRM
 * service is first requested.
 */
#include "economy/EconomyOverlayRows.h"

#include "app/contracts/IInventoryService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/IRewardedVideoService.h"
#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IDailyBonusService.h"
#include "economy/contracts/IInAppService.h"
#include "economy/contracts/IPurchaseService.h"
#include "economy/contracts/ISpecialOfferViewModel.h"
#include "economy/contracts/IStoreService.h"
#include "economy/contracts/IXsollaViewModel.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "economy/crm/ChainOfferService.h"
#include "economy/crm/CrmService.h"
#include "economy/crm/CrmTriggerService.h"
#include "economy/offers/DailyBonusNotificationService.h"
#include "economy/offers/DailyBonusService.h"
#include "economy/offers/PremiumBoostService.h"
#include "economy/offers/SpecialOfferService.h"
#include "economy/rewards/RewardService.h"
#include "economy/store/PurchaseTriggerService.h"
#include "economy/store/StoreService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ILocalNotificationService.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/storage/IFileStorage.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "net/IApplicationApiService.h"
#include "net/IEventStatusService.h"
#include "net/IStoreApiService.h"
#include "onboarding/contracts/popups/IOnboardingPopUps.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/contracts/popups/IPartnersPopUps.h"
#include "platform/di/Container.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/native/IUrlOpener.h"
#include "room/contracts/IShowViewModel.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/contracts/popups/ISocialPopUps.h"

namespace Tovak::Application {

namespace {

// The CRM service over the session's services, which its buttons reach.
void BindCrmService(Di::Container& container) {
    // With a factory the contracts are listed by hand. AsSingle makes one object answer for all
    // three, so the instance that is initialised and disposed is the one callers use as
    // ICrmViewModel.
    container.Bind<ICrmViewModel, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            // Taken from the request instead of captured, so the stored factory keeps no reference
            // to this function's parameter.
            Di::Container& from = *request.container;
            CrmCollaborators c;
            c.api = from.Resolve<Net::IApplicationApiService>();
            c.popUps = from.Resolve<IEconomyPopUps>();
            c.socialPopUps = from.Resolve<ISocialPopUps>();
            c.onboardingPopUps = from.Resolve<IOnboardingPopUps>();
            c.partnersPopUps = from.Resolve<IPartnersPopUps>();
            c.player = from.Resolve<Framework::IPlayerService>();
            c.friendInvite = from.Resolve<IFriendInviteViewModel>();
            // The CRM service depends on the hub, as do the services that raise triggers, so none
            // of them needs to know the CRM service. The hub drops triggers raised while nobody
            // listens.
            c.triggers = from.Resolve<ICrmTriggerService>();
            c.store = from.Resolve<IStoreViewModel>();
            c.inventory = from.Resolve<Framework::IInventoryViewModel>();
            c.specialOffers = from.Resolve<ISpecialOfferViewModel>();
            c.application = from.Resolve<Framework::IApplicationService>();
            c.shows = from.Resolve<IShowViewModel>();
            c.rewardedVideo = from.Resolve<IRewardedVideoService>();
            c.eventStatus = from.Resolve<Net::IEventStatusService>();
            c.partners = from.Resolve<IPartnersViewModel>();
            c.goldenBall = from.Resolve<IGoldenBallDropViewModel>();
            c.pullTab = from.Resolve<IPullTabPartyViewModel>();
            c.loading = from.Resolve<Framework::ITransparentLoadingScreenViewModel>();
            // The web shop is part of the economy's app-wide bindings, not of the session rows
            // below, so the requesting container has to reach those as well.
            c.webShop = from.Resolve<IXsollaViewModel>();
            c.urlOpener = from.Resolve<Native::IUrlOpener>();
            // The struct is moved into the service; c must not be read after this.
            auto service = std::make_shared<CrmService>(std::move(c));
            // The service was made with make_shared, outside the container, so its injection has
            // to be asked for. Its collaborators are already in place at this point.
            from.Inject(*service);
            return service;
        })
        .AsSingle();
}

}  // namespace

// The rows only describe how to build the services. The CRM factory resolves its collaborators
// when it is run, so it does not matter that ChainOfferService is bound after it.
void EconomyOverlayRows(Di::Container& container) {
    container.BindInterfacesTo<CrmTriggerService>().AsSingle();
    container.BindInterfacesTo<PurchaseTriggerService>().AsSingle();
    // One store instance serves both IStoreService and IStoreViewModel; the CRM factory asks for
    // the latter.
    container.BindInterfacesTo<StoreService>().AsSingle();
    container.BindInterfacesTo<RewardService>().AsSingle();
    // The daily bonus with its notification, the premium boost and the special offers.
    container.Bind<Di::IInitializable, Core::IDisposable>().To<DailyBonusNotificationService>().AsSingle();
    // Unlike the notification service above, which is exposed only to be initialised and disposed,
    // this one is bound under its interfaces for others to resolve.
    container.BindInterfacesTo<DailyBonusService>().AsSingle();
    container.BindInterfacesTo<PremiumBoostService>().AsSingle();
    container.BindInterfacesTo<SpecialOfferService>().AsSingle();
    BindCrmService(container);
    container.BindInterfacesTo<ChainOfferService>().AsSingle();
}

}  // namespace Tovak::Application
