#include "app/composition/AbsentFeatures.h"

#include <type_traits>

#include "collections/contracts/NullCollectionsServices.h"
#include "economy/contracts/NullEconomyServices.h"
#include "framework/contracts/ICollectionTopHudView.h"
#include "framework/contracts/IFlyingTokenLeaderboardIconView.h"
#include "framework/contracts/IPlayerLevelView.h"
#include "framework/contracts/NullUnlockablesService.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "lobby/contracts/NullLobbyServices.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "partners/contracts/NullPartnersServices.h"
#include "platform/di/Container.h"
#include "room/contracts/NullRoomServices.h"
#include "social/contracts/NullSocialServices.h"

namespace Tovak::Application {

namespace {

// The null object of an interface, one instance for the context, unless a feature bound the interface.
template <class Null, class Contract>
void BindNullUnlessBound(Di::Container& container) {
    static_assert(!std::is_abstract_v<Null>, "A null object answers every member of its interface");
    if (!container.HasBinding<Contract>()) {
        container.Bind<Contract>().template To<Null>().AsSingle();
    }
}

}  // namespace

void BindAbsentApplicationFeatures(Di::Container& container) {
    using namespace Framework;
    // The frame catalogue: the production branch binds its own over the inventory.
    BindNullUnlessBound<NullUnlockablesService, IUnlockablesService>(container);
    // The store's purchases and the web shop.
    BindNullUnlessBound<NullInAppService, IInAppService>(container);
    BindNullUnlessBound<NullXsollaService, IXsollaService>(container);
    BindNullUnlessBound<NullXsollaViewModel, IXsollaViewModel>(container);
}

void BindAbsentSessionFeatures(Di::Container& container) {
    using namespace Framework;
    // The top bar's flying-token targets.
    BindNullUnlessBound<NullCollectionTopHudView, ICollectionTopHudView>(container);
    BindNullUnlessBound<NullFlyingTokenLeaderboardIconView, IFlyingTokenLeaderboardIconView>(container);
    BindNullUnlessBound<NullPlayerLevelView, IPlayerLevelView>(container);
    // The economy: CRM pop-ups, purchases, rewards, the daily bonus, the premium boost, special and chain
    // offers and the store.
    BindNullUnlessBound<NullCrmTriggerService, ICrmTriggerService>(container);
    BindNullUnlessBound<NullCrmViewModel, ICrmViewModel>(container);
    BindNullUnlessBound<NullPurchaseService, IPurchaseService>(container);
    BindNullUnlessBound<NullRewardViewModel, IRewardViewModel>(container);
    BindNullUnlessBound<NullDailyBonusService, IDailyBonusService>(container);
    BindNullUnlessBound<NullPremiumBoostViewModel, IPremiumBoostViewModel>(container);
    BindNullUnlessBound<NullSpecialOfferViewModel, ISpecialOfferViewModel>(container);
    BindNullUnlessBound<NullChainOfferViewModel, IChainOfferViewModel>(container);
    BindNullUnlessBound<NullStoreService, IStoreService>(container);
    BindNullUnlessBound<NullStoreViewModel, IStoreViewModel>(container);
    // Collections: the moments album, its shadow and view model, the eggs, the collections and the cells
    // they transform.
    BindNullUnlessBound<NullMomentsAlbumLoader, IMomentsAlbumLoader>(container);
    BindNullUnlessBound<NullCollectionsService, ICollectionsService>(container);
    BindNullUnlessBound<NullCellTransformRequester, ICellTransformRequester>(container);
    BindNullUnlessBound<NullMomentsShadowService, IMomentsShadowService>(container);
    BindNullUnlessBound<NullMomentsViewModel, IMomentsViewModel>(container);
    BindNullUnlessBound<NullEggsViewModel, IEggsViewModel>(container);
    // Social: the inbox, friend invitations, referral codes and player messages.
    BindNullUnlessBound<NullInboxService, IInboxService>(container);
    BindNullUnlessBound<NullFriendInviteViewModel, IFriendInviteViewModel>(container);
    BindNullUnlessBound<NullFriendInviteService, IFriendInviteService>(container);
    BindNullUnlessBound<NullReferralCodeService, IReferralCodeService>(container);
    BindNullUnlessBound<NullPlayerMessageService, IPlayerMessageService>(container);
    // The live room: the show's API, the shows and the leaderboard.
    BindNullUnlessBound<NullShowApiService, IShowApiService>(container);
    BindNullUnlessBound<NullShowViewModel, IShowService>(container);
    BindNullUnlessBound<NullShowViewModel, IShowViewModel>(container);
    BindNullUnlessBound<NullLeaderboardService, ILeaderboardService>(container);
    // Onboarding: the tutorial, the post-tutorial flow, the waiting flows, the e-mail collection and the
    // features' unlocking.
    BindNullUnlessBound<NullTutorialViewModel, ITutorialViewModel>(container);
    BindNullUnlessBound<NullPostTutorialService, IPostTutorialService>(container);
    BindNullUnlessBound<NullWaitingFlowsService, IWaitingFlowsService>(container);
    BindNullUnlessBound<NullEmailCollectionViewModel, IEmailCollectionViewModel>(container);
    BindNullUnlessBound<NullFeaturesUnlockService, IFeaturesUnlockService>(container);
    // Live-ops: the bingo hall, the events, the golden ball drop and its reward, the pull-tab party.
    BindNullUnlessBound<NullBingoHallViewModel, IBingoHallViewModel>(container);
    BindNullUnlessBound<NullEventService, IEventService>(container);
    BindNullUnlessBound<NullGoldenBallDropViewModel, IGoldenBallDropViewModel>(container);
    BindNullUnlessBound<NullGoldenBallDropRewardViewModel, IGoldenBallDropRewardViewModel>(container);
    BindNullUnlessBound<NullPullTabPartyViewModel, IPullTabPartyViewModel>(container);
    // The lobby's token lobby and the partners event.
    BindNullUnlessBound<NullTokenLobbyService, ITokenLobbyService>(container);
    BindNullUnlessBound<NullPartnersViewModel, IPartnersViewModel>(container);
}

}  // namespace Tovak::Application
