/*
 * Fills the container of the pull-tab test scene. Two independent switches shape the result: one
 * adds the surrounding mock services and picks the kind of flying tokens, the other picks which
 * class answers for the event itself. The overlay pop-ups, the live-ops pop-up service, the player
 * and the application mocks are bound in every combination. The scene is held by reference, so it
 * must still be alive when InstallBindings runs.
 */
#include "mocks/scenes/pulltab/MockPullTabPartyMonoInstaller.h"

#include "app/composition/ContractNulls.h"
#include "framework/haptics/HapticService.h"
#include "liveops/contracts/popups/LiveOpsPopUpService.h"
#include "mocks/MockApplicationService.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockStoreService.h"
#include "mocks/scenes/api/MockApplicationApiService.h"
#include "mocks/scenes/common/MockImageLoader.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/economy/MockRewardService.h"
#include "mocks/scenes/economy/MockSpecialOfferService.h"
#include "mocks/scenes/hud/MockLoadingScreenService.h"
#include "mocks/scenes/lobby/MockEventStatusService.h"
#include "mocks/scenes/player/MockPlayerService.h"
#include "mocks/scenes/pulltab/PullTabPartySimulationService.h"
#include "platform/di/Container.h"
#include "platform/native/IVibrator.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AddReferralLinkResponse.pb.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/ApplyReferralCodeResponse.pb.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/AssignInviterResponse.pb.h"
#include "protocol/api/BankruptcyProtectionInfoResponse.pb.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"
#include "protocol/api/InviterInfoRequest.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/SendFreeGiftResponse.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusResponse.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/PullTabMilestone.pb.h"
#include "protocol/common/StoreItem.pb.h"
#include "protocol/common/StoreTimedLimit.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Mock {

// Each service is bound AsSingle, so whoever asks for one of its interfaces shares one instance
// and its state. For the event this matters most: the pop-up and any other consumer then see the
// same balance, cards and points.
void MockPullTabPartyMonoInstaller::InstallBindings(Di::Container& container) {
    using namespace Application;
    if (_useExtendedMockServices) {
        // NonLazy has the loader created with the container and not at the first request for it.
        // The other bindings in this method leave creation to the first use.
        container.BindInterfacesTo<MockImageLoader>().AsSingle().NonLazy();
        container.BindInterfacesTo<MockStoreService>().AsSingle();
        container.BindInterfacesTo<MockSpecialOfferService>().AsSingle();
    }
    // The scene's gatekeeper with the feature pop-ups' openers, the live-ops' among them: the pop-up opens
    // through them. With the other services, flying tokens that fly nowhere; else the scene's own.
    if (_useExtendedMockServices) {
        // The two branches are alternatives for the same role, so just one of them may run. Both
        // take the scene as well as the container.
        MockSceneRows::BindMockFlyingTokens(container, scene_);
    } else {
        MockSceneRows::BindFlyingTokens(container, scene_);
    }
    // Outside the switch on purpose of use: the pop-up is opened through these bindings, so a
    // container built with both switches off needs them too.
    MockSceneRows::BindOverlayPopUps(container, scene_);
    container.BindInterfacesTo<LiveOpsPopUpService>().AsSingle();
    if (_useExtendedMockServices) {
        // The second half of the extended set. A service added here is absent when the switch is
        // off, so anything bound unconditionally must not depend on it unless the null contracts
        // at the end cover it.
        container.BindInterfacesTo<MockInventoryService>().AsSingle();
        container.BindInterfacesTo<MockRewardService>().AsSingle();
        container.BindInterfacesTo<MockEventStatusService>().AsSingle();
        container.BindInterfacesTo<MockApplicationApiService>().AsSingle();
        container.BindInterfacesTo<MockLoadingScreenService>().AsSingle();
        // Unlike its neighbours in this block, this is the framework's own service and not a mock.
        container.BindInterfacesTo<Framework::HapticService>().AsSingle();
    }
    if (_useSimulation) {
        // Both classes declare IPullTabPartyViewModel as their interface, so the branches keep it
        // to one implementation per container. AndSelf also makes the concrete class resolvable,
        // which gives access to members outside the interface, such as SetIntroSeen and
        // IsPopUpOpened on the simulation.
        container.BindInterfacesAndSelfTo<PullTabPartySimulationService>().AsSingle();
    } else {
        container.BindInterfacesAndSelfTo<MockPullTabPartyService>().AsSingle();
    }
    // From here on the switches no longer matter: the session always has a player and an
    // application service.
    container.BindInterfacesTo<MockPlayerService>().AsSingle();
    container.BindInterfacesTo<MockApplicationService>().AsSingle();
    // What else the overlay's objects ask of the session and no mock answers here.
    BindContractNullsOfSession(container);
}

}  // namespace Tovak::Mock
