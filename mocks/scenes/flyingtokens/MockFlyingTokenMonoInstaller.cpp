/*
 * Fills the container of the flying token scene, so that the top bar, the pop-ups and the testers
 * can be injected without a server. Mocks answer for the back ends, a few services from the
 * feature and framework folders run on top of them, and null objects cover contracts that have no
 * mock here. The scene and the random generator come in through the constructor and are used when
 * InstallBindings runs: the generator is bound first, the scene goes to the helper that binds the
 * overlay's objects.
 */
#include "mocks/scenes/flyingtokens/MockFlyingTokenMonoInstaller.h"
#include "mocks/scenes/common/MockBingoHallService.h"

#include "app/composition/ContractNulls.h"
#include "bingo/LuckyDaubService.h"
#include "economy/contracts/NullEconomyServices.h"
#include "economy/crm/CrmTriggerService.h"
#include "framework/time/TimeService.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "mocks/MockApplicationService.h"
#include "mocks/MockEventService.h"
#include "mocks/MockGameService.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockStoreService.h"
#include "mocks/scenes/api/MockApplicationApiService.h"
#include "mocks/scenes/cards/MockMultiplierCardsService.h"
#include "mocks/scenes/collections/MockCollectionsServices.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/hud/MockOverlayService.h"
#include "mocks/scenes/lobby/MockShowService.h"
#include "mocks/scenes/minigame/MockMiniGameApiService.h"
#include "mocks/scenes/moments/MockMomentsServices.h"
#include "mocks/scenes/noops/SmallMocks.h"
#include "mocks/scenes/room/MockBingoApiService.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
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
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BankruptcyProtectionInfoResponse.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/api/ChatMessageRequest.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/api/DaubCellRequest.pb.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/GameRestartNotification.pb.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"
#include "protocol/api/GetNextBoosterResponse.pb.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/api/InviterInfoRequest.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameResultNotification.pb.h"
#include "protocol/api/LiveShowGameScheduledNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/MiniGameResponse.pb.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/api/MutePlayerRequest.pb.h"
#include "protocol/api/MutePlayerResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/RemovePlayerMessagesRequest.pb.h"
#include "protocol/api/RemovePlayerMessagesResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/api/SendFreeGiftResponse.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "protocol/api/StartStreamHostNotification.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamHostNotification.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"
#include "protocol/api/StreamEntryHostNotification.pb.h"
#include "protocol/api/StreamQueuePositionChangeNotification.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusResponse.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"
#include "protocol/api/VideoRoundBreakListChangedNotification.pb.h"
#include "protocol/api/VideoRoundBreakScheduledNotification.pb.h"
#include "protocol/api/VideoRoundBreakStartNotification.pb.h"
#include "protocol/api/VideoRoundBreakStopNotification.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/ChatMute.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/PlayerJoinedNotification.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "protocol/common/StoreItem.pb.h"
#include "protocol/common/StoreTimedLimit.pb.h"
#include "social/contracts/NullSocialServices.h"

namespace Tovak::Mock {

// Both arguments are just kept here; nothing is bound until InstallBindings. The scene is passed
// by reference and must still exist by then, while the generator is shared with whoever else holds
// it.
MockFlyingTokenMonoInstaller::MockFlyingTokenMonoInstaller(Engine::Scene& scene,
                                                           std::shared_ptr<Core::Random> random)
    : scene_(scene), random_(std::move(random)) {}

// Consumers ask for contracts, so a class can be exchanged for another by changing its row,
// provided the new one implements the same interfaces. AsSingle gives everyone who asks the same
// instance, which matters for mocks that keep state: what one pop-up changes, the top bar can see.
// A contract should be bound by one row, so before adding a service, check the shared helpers
// called here as well as the rows themselves.
void MockFlyingTokenMonoInstaller::InstallBindings(Di::Container& container) {
    using namespace Application;
    using MockSceneRows::BindNull;
    // Binds the very instance the scene seeded, not a new generator. FlyingTokenSceneTester draws
    // its rewards from it, and so does any other class that asks for Core::Random, all from one
    // sequence: an additional draw in one place changes the values that follow everywhere else.
    // Binding the type without the instance would lose the fixed seed and with it the repeatable
    // amounts.
    container.Bind<Core::Random>().FromInstance(random_);
    // The rewards, the profile, the guide, unlocks and prompts, the CRM and chain offers, the platform store,
    // the leaderboard, the rewarded videos and the image loader; then the canned back ends.
    MockSceneRows::BindFlyingTokenSceneRows(container);
    // From here on the rows bind the mocks one by one, where the helper above binds a whole group.
    // Inventory, store, show and game come as separate singles, so each can be exchanged without
    // touching the others.
    container.BindInterfacesTo<MockInventoryService>().AsSingle();
    container.BindInterfacesTo<MockStoreService>().AsSingle();
    container.BindInterfacesTo<MockShowService>().AsSingle();
    container.BindInterfacesTo<MockGameService>().AsSingle();
    // The player's rows come from a helper in MockSceneRows, so a change to them is made there and
    // reaches whatever else calls it.
    MockSceneRows::BindPlayer(container);
    // Two layers are bound: this mock answers for the application's API, the next row for the
    // application service itself. A class that asks for the service does not go through the API
    // mock unless the service does.
    container.BindInterfacesTo<MockApplicationApiService>().AsSingle();
    container.BindInterfacesTo<MockApplicationService>().AsSingle();
    container.BindInterfacesTo<MockMultiplierCardsService>().AsSingle();
    container.BindInterfacesTo<MockBingoApiService>().AsSingle();
    // The top bar's view model, and the lucky daub its lucky-coins counter asks.
    container.BindInterfacesTo<MockOverlayService>().AsSingle();
    // This is the bingo feature's own class and not a mock, so it runs its normal logic here.
    // Whatever it asks for in turn has to be found in this container or its parents.
    container.BindInterfacesTo<BingoClient::LuckyDaubService>().AsSingle();
    // The seconds the daily bonus pop-up's premium boost panel counts by.
    container.BindInterfacesTo<Framework::TimeService>().AsSingle();
    // The events, moments, collections and eggs have mocks of their own. The moments take two
    // rows, since the shadow mode is a separate class with its own contract.
    container.BindInterfacesTo<MockEventService>().AsSingle();
    container.BindInterfacesTo<MockMomentsService>().AsSingle();
    container.BindInterfacesTo<MockMomentsShadowModeService>().AsSingle();
    container.BindInterfacesTo<MockCollectionsService>().AsSingle();
    container.BindInterfacesTo<MockEggService>().AsSingle();
    // Until the referral and inbox mocks and services: their contracts' null objects; the mini game's mock
    // round.
    BindNull<MockReferralCodeService, IReferralCodeService>(container);
    container.BindInterfacesTo<MockBingoHallService>().AsSingle();
    // NonLazy has the mock created with the container instead of at the first request, so it
    // exists even if nothing in the scene asks for it. The other rows of this method do without
    // it.
    container.BindInterfacesTo<MockMiniGameApiService>().AsSingle().NonLazy();
    // The first type labels the row with the mock whose place the null object holds, the second is
    // the contract that gets resolved. When such a mock is bound, this row has to go, or the
    // contract would have two bindings.
    BindNull<MockInboxService, IInboxService>(container);
    // The scene's flying tokens with their pool of 12 and their volleys, and the feature pop-ups.
    MockSceneRows::BindOverlayObjects(container, scene_);
    // Another class that is not a mock, bound after the services and pop-ups above. Its own
    // requests are met from the same container, so they end at the mocks and null objects.
    container.BindInterfacesTo<CrmTriggerService>().AsSingle();
    // What else the top bar and the pop-ups ask of the session and no mock answers yet.
    BindContractNullsOfSession(container);
}

}  // namespace Tovak::Mock
