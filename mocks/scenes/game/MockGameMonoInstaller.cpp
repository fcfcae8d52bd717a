/*
 * Fills the container for a scene that plays a bingo round against canned services. One row list,
 * BindRows, serves two callers: InstallBindings runs it whole and then installs the round engine
 * and its views, while BindRoundCompanions runs it without the rows that the host-mode installer
 * binds for itself. The scripted room is a single object, reached both through its room interfaces
 * and through a bingo interface that the client boosters wrap. The caller's random source is
 * handed to the round engine, the room and the chat, so one seed stands behind all three.
 */
#include "mocks/scenes/game/MockGameMonoInstaller.h"
#include "mocks/scenes/common/MockBingoHallService.h"

#include "app/composition/ContractNulls.h"
#include "app/loading/HostLoadingScreenService.h"
#include "bingo/Bingo75Utils.h"
#include "bingo/BingoMonoInstaller.h"
#include "bingo/GameMonoInstaller.h"
#include "bingo/LuckyDaubService.h"
#include "bingo/aimed/AimedBoosterPlacement.h"
#include "bingo/views/RoundScreenComposition.h"
#include "economy/contracts/NullEconomyServices.h"
#include "framework/time/TimeService.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "mocks/HostModeMocks.h"
#include "mocks/MockApplicationService.h"
#include "mocks/MockEventService.h"
#include "mocks/MockFacebookService.h"
#include "mocks/MockGameService.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockOverlayPopUpService.h"
#include "mocks/MockStoreService.h"
#include "mocks/MockVideoBreakService.h"
#include "mocks/MockVideoService.h"
#include "mocks/scenes/api/MockApplicationApiService.h"
#include "mocks/scenes/cards/MockAutoDaubService.h"
#include "mocks/scenes/cards/MockMultiplierCardsService.h"
#include "mocks/scenes/chat/MockGiftService.h"
#include "mocks/scenes/collections/MockCollectionsServices.h"
#include "mocks/scenes/common/MockImageLoader.h"
#include "mocks/scenes/common/MockNotificationsService.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/crm/MockChainOfferService.h"
#include "mocks/scenes/crm/MockCrmService.h"
#include "mocks/scenes/crm/MockCrmTriggerService.h"
#include "mocks/scenes/economy/MockInAppService.h"
#include "mocks/scenes/economy/MockRewardService.h"
#include "mocks/scenes/economy/MockSpecialOfferService.h"
#include "mocks/scenes/goldenball/MockGoldenBallDropService.h"
#include "mocks/scenes/hud/MockLeaderboardService.h"
#include "mocks/scenes/hud/MockLoadingScreenService.h"
#include "mocks/scenes/hud/MockMenuViewModel.h"
#include "mocks/scenes/lobby/MockEventStatusService.h"
#include "mocks/scenes/lobby/MockShowService.h"
#include "mocks/scenes/moments/MockMomentsServices.h"
#include "mocks/scenes/noops/MockFriendInviteService.h"
#include "mocks/scenes/noops/SmallMocks.h"
#include "mocks/scenes/player/MockPlayerProfileService.h"
#include "mocks/scenes/player/MockPlayerService.h"
#include "mocks/scenes/room/MockBingoApiService.h"
#include "mocks/scenes/room/MockBingoPopUpService.h"
#include "onboarding/contracts/NullOnboardingServices.h"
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
#include "protocol/api/GiftNotification.pb.h"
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
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/HostsConfig.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/PlayerJoinedNotification.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "protocol/common/StoreItem.pb.h"
#include "protocol/common/StoreTimedLimit.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/contracts/NullRoomServices.h"
#include "social/contracts/NullSocialServices.h"

namespace Tovak::Mock {

// Takes two bindings to put one room object under all its names. The first creates the
// MockBingoApiService; the second finds the same object again and offers it as the undecorated
// bingo API, and the boosters' decorated API is then bound on top. Call it once per container,
// since a second call would repeat each of these bindings.
void MockGameMonoInstaller::BindScriptedRoom(Di::Container& container, std::shared_ptr<Core::Random> random) {
    // The concrete type has to stay in this list, because the binding below resolves the room by
    // it. Bind, unlike BindInterfacesTo, registers just the types it is given, so an interface
    // added to the mock must be added here before anyone can ask for it.
    container
        .Bind<MockBingoApiService, Net::IGameApiService, Net::ILiveShowViewModel, Net::IChatApiService,
              Net::IHostApiService, Net::IStreamApiService, Net::IEventApiService, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([random](const Di::InjectContext& request) {
            // The lambda holds its own shared_ptr to the random source, so the source outlives the
            // installer that passed it in and is still there when the room is first asked for,
            // which can be well after the bindings are made.
            auto room = std::make_shared<MockBingoApiService>(random);
            request.container->Inject(*room);
            return room;
        })
        .AsSingle();
    // The id sets this plain room apart from the decorated bingo API added below, so both can
    // stand in one container under the same interface.
    container.Bind<Net::IBingoApiService>()
        .FromMethod([](const Di::InjectContext& request) {
            // The cast goes from the mock to one of its bases and shares ownership, so no second
            // room is made: a change made through the bingo interface is seen by holders of
            // Net::IGameApiService, since both point at the same object.
            return std::static_pointer_cast<Net::IBingoApiService>(
                request.container->Resolve<MockBingoApiService>());
        })
        .AsSingle()
        .WithId(std::string(BingoClient::GameMonoInstaller::UndecoratedBingoApiId));
    // The room's development branch aims the boosters at the cards' prizes, as the room itself does.
    BingoClient::GameMonoInstaller::BindDecoratedBingoApi(
        container, [] { return std::make_shared<BingoClient::AimedBoosterPlacement>(); });
}

// Keeps a reference to the scene, which must therefore outlive the installer, and takes a share in
// the random source. The source must not be null, as InstallBindings dereferences it.
MockGameMonoInstaller::MockGameMonoInstaller(Engine::Scene& scene, std::shared_ptr<Core::Random> random)
    : scene_(scene), random_(std::move(random)) {}

// Works in three steps: the random source goes to the round engine, BindRows adds the services,
// and the round engine's own installer follows with the views made for this scene. The room, the
// time service and the other rows are thus in the container by the time that installer runs.
void MockGameMonoInstaller::InstallBindings(Di::Container& container) {
    // The round engine's draws (booster cells, coin values) start from the scene's seed too.
    BingoClient::Bingo75Utils::SetRandom(*random_);
    BindRows(container, scene_, random_, false);
    BingoClient::BingoMonoInstallerSettings bingo;
    bingo.bingoViews = BingoClient::RoundScreenComposition::MakeInstaller(scene_);
    container.Install<BingoClient::BingoMonoInstaller>(std::move(bingo));
}

// Runs the same list as InstallBindings with the shared rows left out. It neither passes the
// random source to Bingo75Utils nor installs a round engine, so the caller does both, as
// MockHostModeMonoInstaller does before and after this call.
void MockGameMonoInstaller::BindRoundCompanions(Di::Container& container, Engine::Scene& scene,
                                                const std::shared_ptr<Core::Random>& random) {
    BindRows(container, scene, random, true);
}

// Holds the one list of services for both scenes, so a row added here reaches both unless it sits
// in a block guarded by `own`. A service that the host-mode installer binds itself belongs in such
// a block. The session's null objects come last, after the mocks. With companionsOnly set, the
// random source is used for the chat alone.
void MockGameMonoInstaller::BindRows(Di::Container& container, Engine::Scene& scene,
                                     const std::shared_ptr<Core::Random>& random, bool companionsOnly) {
    using namespace Application;
    using MockSceneRows::BindNull;
    // Turns the flag round for reading: InstallBindings passes false, so own is true and the five
    // guarded blocks run; BindRoundCompanions passes true, so own is false and they are skipped.
    const bool own = !companionsOnly;
    container.BindInterfacesTo<Framework::TimeService>().AsSingle();
    // MockHostModeMonoInstaller binds both of these after its stream rows. Without the guard its
    // container would hold two registrations for each of their interfaces, and a request for a
    // single one would be ambiguous.
    if (own) {
        container.BindInterfacesTo<MockApplicationService>().AsSingle();
        container.BindInterfacesTo<MockApplicationApiService>().AsSingle();
    }
    BindNull<MockPlayerDataCollectionService, IEmailCollectionViewModel>(container);
    container.BindInterfacesTo<MockOverlayPopUpService>().AsSingle();
    container.BindInterfacesTo<MockBingoPopUpService>().AsSingle();
    // In host mode the room is already bound by a direct call to BindScriptedRoom with the same
    // random source. A second call here would add another room, and the round's state could split
    // between the two.
    if (own) {
        BindScriptedRoom(container, random);
    }
    container.BindInterfacesTo<MockBadBingoPreventionService>().AsSingle();
    container.BindInterfacesTo<MockAutoDaubService>().AsSingle();
    container.BindInterfacesTo<MockRewardService>().AsSingle();
    // The chat receives the very source the room draws from, not a copy, so a change in how many
    // numbers one of them takes shifts what the other gets from the same seed.
    MockSceneRows::BindChat(container, random);
    container.BindInterfacesTo<MockGiftService>().AsSingle();
    if (own) {
        container.BindInterfacesTo<MockVideoService>().AsSingle();
    }
    container.BindInterfacesTo<MockCollectionsService>().AsSingle();
    container.BindInterfacesTo<MockCellTransformRequester>().AsSingle();
    container.BindInterfacesTo<MockGameService>().AsSingle();
    container.BindInterfacesTo<MockPlayerProfileService>().AsSingle();
    container.BindInterfacesTo<MockInventoryService>().AsSingle();
    container.BindInterfacesTo<MockLeaderboardService>().AsSingle();
    container.BindInterfacesTo<MockEggService>().AsSingle();
    container.BindInterfacesTo<MockShowService>().AsSingle();
    if (own) {
        MockSceneRows::BindShowApi(container);
    }
    container.BindInterfacesTo<MockCrmService>().AsSingle();
    // Registers the mock under this one interface, where BindInterfacesTo would take every
    // interface it implements.
    container.Bind<ICrmTriggerService>().To<MockCrmTriggerService>().AsSingle();
    container.BindInterfacesTo<MockSpecialOfferService>().AsSingle();
    container.BindInterfacesTo<MockChainOfferService>().AsSingle();
    container.BindInterfacesTo<MockStoreService>().AsSingle();
    container.BindInterfacesTo<MockInAppService>().AsSingle();
    container.BindInterfacesTo<MockFacebookService>().AsSingle();
    container.Bind<IFriendInviteService, IFriendInviteViewModel>().To<MockFriendInviteService>().AsSingle();
    BindNull<NullHostFollowViewModel, IHostFollowViewModel>(container);
    container.BindInterfacesTo<HostLoadingScreenService>().AsSingle();
    container.BindInterfacesTo<MockMultiplierCardsService>().AsSingle();
    container.BindInterfacesTo<MockLoadingScreenService>().AsSingle();
    MockSceneRows::BindOnboarding(container, true);
    container.BindInterfacesTo<MockNotificationsService>().AsSingle();
    container.Bind<Framework::ICheatService>().To<MockCheatService>().AsSingle();
    // NonLazy has the loader created without waiting for a request. It is the one row here marked
    // so; the others may stay unbuilt until something asks for them.
    container.BindInterfacesTo<MockImageLoader>().AsSingle().NonLazy();
    container.BindInterfacesTo<MockMomentsService>().AsSingle();
    container.Bind<ISlotContainerViewModel>().To<MockSlotContainerService>().AsSingle();
    container.BindInterfacesTo<MockEventStatusService>().AsSingle();
    container.BindInterfacesTo<MockGoldenBallDropService>().AsSingle();
    container.BindInterfacesTo<BingoClient::LuckyDaubService>().AsSingle();
    container.BindInterfacesTo<MockBingoHallService>().AsSingle();
    container.BindInterfacesTo<MockMenuViewModel>().AsSingle();
    BindNull<MockInboxService, IInboxService>(container);
    // The last guarded block: the host-mode installer binds the video breaks right after the video
    // service, at the start of its own list.
    if (own) {
        container.BindInterfacesTo<MockVideoBreakService>().AsSingle();
    }
    container.BindInterfacesTo<MockPlayerService>().AsSingle();
    container.BindInterfacesTo<MockEventService>().AsSingle();

    // The scene's flying tokens with their pool of 12 and their volleys.
    MockSceneRows::BindFlyingTokens(container, scene);
    // What else a round's views ask of the session and no mock answers yet: the null objects.
    BindContractNullsOfSession(container);
}

}  // namespace Tovak::Mock
