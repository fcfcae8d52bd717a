// The game's composition as it runs against the local back end: every row of the app-wide and session-wide
// compositions and every feature installer of the room scene, with the class it binds, and the contracts
// beside the rows whose default is a null object. Every subsystem with rows counts as built: a row on a null
// object, fake, mock or nothing fails, naming the row.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/contracts/IAdvertisementApiService.h"
#include "app/contracts/IDeepLinkService.h"
#include "app/contracts/IHostLoadingScreenViewModel.h"
#include "app/contracts/IInventoryService.h"
#include "app/contracts/IOnlineServicesService.h"
#include "app/contracts/IPlayerProfileViewModel.h"
#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/IRewardedVideoService.h"
#include "app/contracts/IShareService.h"
#include "app/contracts/ISupportService.h"
#include "app/contracts/ITopHudViewModel.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "bingo/BingoService.h"
#include "bingo/contracts/IAutoDaubViewModel.h"
#include "bingo/contracts/ILuckyDaubService.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/IMomentsShadowService.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "economy/contracts/IChainOfferViewModel.h"
#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IDailyBonusService.h"
#include "economy/contracts/IInAppService.h"
#include "economy/contracts/IPremiumBoostViewModel.h"
#include "economy/contracts/IPurchaseService.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/ISpecialOfferViewModel.h"
#include "economy/contracts/IStoreService.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/IXsollaService.h"
#include "economy/contracts/IXsollaViewModel.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/ICommandService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAppsFlyerService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IClosableManagerViewModel.h"
#include "framework/contracts/ICollectionTopHudView.h"
#include "framework/contracts/ICrashlyticsService.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IFlyingTokenLeaderboardIconView.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IGoogleSignInService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/IPlayerLevelView.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/IPushNotificationService.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/flyingtokens/FlyingTokenVolley.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/hands/IHandViewModel.h"
#include "framework/haptics/IHapticService.h"
#include "framework/images/IImageService.h"
#include "framework/storage/IFileStorage.h"
#include "framework/storage/IJsonSerializer.h"
#include "framework/time/ITimeService.h"
#include "liveops/contracts/IBingoHallViewModel.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/IGoldenBallDropRewardViewModel.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/events/EventGameService.h"
#include "liveops/views/popups/OneRewardEventLogicView.h"
#include "lobby/contracts/ITokenLobbyService.h"
#include "lobby/contracts/popups/ILobbyPopUps.h"
#include "net/IApplicationApiService.h"
#include "net/IEventStatusService.h"
#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "onboarding/contracts/popups/IOnboardingPopUps.h"
#include "partners/PartnersTutorialService.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "room/contracts/IChatViewModel.h"
#include "room/contracts/IGiftViewModel.h"
#include "room/contracts/IHostFollowViewModel.h"
#include "room/contracts/ILeaderboardService.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowGameViewModel.h"
#include "room/contracts/IShowService.h"
#include "room/contracts/IShowViewModel.h"
#include "room/contracts/ITouchInputService.h"
#include "room/contracts/IVideoBreakViewModel.h"
#include "room/contracts/IVideoViewModel.h"
#include "room/contracts/popups/IRoomPopUps.h"
#include "room/views/leagues/LeaderboardPlaceItemView.h"
#include "slots/contracts/ISlotContainerViewModel.h"
#include "social/contracts/IFriendInviteService.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/contracts/IInboxService.h"
#include "social/contracts/IPlayerMessageService.h"
#include "social/contracts/IReferralCodeService.h"
#include "social/inbox/PlayerMessageGameService.h"

namespace Tovak::RoundLoopback {
namespace {

using namespace Application;
using namespace Framework;
using namespace BingoClient;
using Framework::ApplicationState;

std::string Demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? std::string(name.get()) : std::string(type.name());
}

// One row of a composition: its name, the subsystem whose class it binds, and what its contract resolves to
// ("nothing" when unbound); a row no contract reaches (bound only to the lifetime contracts, or binding
// nothing yet) has a note instead.
struct Row {
    std::string name;
    int subsystem = 0;
    std::function<std::string(Di::Container&)> boundClass;
    std::string note;
};

template <class Contract>
Row Bound(std::string name, int subsystem) {
    return Row{std::move(name),
               subsystem,
               [](Di::Container& container) {
                   const std::shared_ptr<Contract> resolved = container.TryResolve<Contract>();
                   return resolved != nullptr ? Demangled(typeid(*resolved)) : std::string("nothing");
               },
               {}};
}

// The model under the partners event's tutorial decorator.
Row PartnersUnderDecorator(std::string name) {
    return Row{std::move(name),
               14,
               [](Di::Container& container) {
                   const auto decorator = std::dynamic_pointer_cast<PartnersTutorialService>(
                       container.TryResolve<IPartnersViewModel>());
                   return decorator != nullptr ? Demangled(typeid(*decorator->WrappedModel()))
                                               : std::string("nothing");
               },
               {}};
}

Row Unreached(std::string name, int subsystem, std::string note) {
    return Row{std::move(name), subsystem, {}, "(" + std::move(note) + ")"};
}

// Every subsystem that has rows, each built: the framework, the server connection, the shell, the round
// engine, the live room, the lobby, the economy, onboarding, the live-ops events, the partners event,
// collections, social, and the slot games with the mini game.
const std::set<int> BuiltSubsystems{1, 3, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 18};

// Whether the class is a stand-in rather than the feature's service: a null object, a fake or a mock.
bool IsStandIn(const std::string& boundClass) {
    if (boundClass == "nothing") {
        return true;
    }
    const std::size_t scope = boundClass.rfind("::");
    const std::string name = scope == std::string::npos ? boundClass : boundClass.substr(scope + 2);
    return name.rfind("Null", 0) == 0 || name.rfind("Fake", 0) == 0 || name.rfind("Mock", 0) == 0 ||
           boundClass.find("::Testing::") != std::string::npos;
}

// The app-wide rows of the production branch (the platform layers aside, which are the program's own).
std::vector<Row> ApplicationRows() {
    return {
        Bound<IHttpApiRequestService>("app 1 IHttpApiRequestService", 3),
        Bound<IImageService>("app 2 IImageService", 1),
        Bound<IUnlockablesService>("app 3 IUnlockablesService", 4),
        Bound<IAudioService>("app 4 IAudioService", 1),
        Bound<IGenericPopUpViewModel>("app 5 IGenericPopUpViewModel", 1),
        Bound<IJsonSerializer>("app 6 IJsonSerializer", 1),
        Bound<IKeyValueStorage>("app 7 IKeyValueStorage", 1),
        Bound<IFileStorage>("app 8 IFileStorage", 1),
        Bound<IClosableManagerViewModel>("app 9 IClosableManagerViewModel", 4),
        Unreached("app 10 TransparentLoadingScreenService", 4, "reached through rows 11 and 12"),
        Bound<ITransparentLoadingScreenViewModel>("app 11 ITransparentLoadingScreenViewModel", 4),
        Bound<ITransparentLoadingScreenService>("app 12 ITransparentLoadingScreenService", 4),
        Bound<IFacebookService>("app P1 IFacebookService", 4),
        Bound<IAppsFlyerService>("app P2 IAppsFlyerService", 4),
        Bound<ICrashlyticsService>("app P3 ICrashlyticsService", 4),
        Bound<IApplicationService>("app P4 IApplicationService", 4),
        Bound<IInventoryService>("app P5 IInventoryService", 4),
        Bound<IPlayerService>("app P6 IPlayerService", 4),
        Bound<Net::IApplicationApiService>("app P7 IApplicationApiService", 3),
        Bound<IGoogleSignInService>("app P8 IGoogleSignInService", 4),
        Bound<IOnlineServicesService>("app P9 IOnlineServicesService", 4),
        Bound<IInAppService>("app P10 IInAppService", 10),
        Unreached("app P11 analytics", 4, "lifetime contracts only"),
        Unreached("app P12 analytics", 4, "lifetime contracts only"),
        Bound<ILoadingScreenService>("app P13 ILoadingScreenService", 4),
        Bound<ISupportService>("app P14 ISupportService", 4),
        Bound<IXsollaService>("app P15 IXsollaService", 10),
    };
}

// The session-wide rows 1 to 60, in the overlay scene's context.
std::vector<Row> OverlayRows() {
    return {
        Bound<IFlyingTokenViewModel>("overlay 1 IFlyingTokenViewModel", 1),
        Bound<FlyingTokenView::Pool>("overlay 2 FlyingTokenView pool", 1),
        Bound<ICrmTriggerService>("overlay 3 ICrmTriggerService", 10),
        Bound<IPurchaseService>("overlay 4 IPurchaseService", 10),
        Bound<Views::BaseEventLogicView::Factory>("overlay 5 BaseEventLogicView factory", 13),
        Bound<IMomentsAlbumLoader>("overlay 6 IMomentsAlbumLoader", 16),
        Bound<IOverlayPopUpViewModel>("overlay 7 IOverlayPopUpViewModel", 4),
        Bound<FlyingTokenVolley::Factory>("overlay 8 FlyingTokenVolley factory", 1),
        Bound<IHostLoadingScreenViewModel>("overlay 9 IHostLoadingScreenViewModel", 4),
        Bound<IHandViewModel>("overlay 10 IHandViewModel", 1),
        Unreached("overlay 11 eggs notification", 16, "lifetime contracts only"),
        Unreached("overlay 12 daily bonus notification", 10, "lifetime contracts only"),
        Bound<IInboxService>("overlay 13 IInboxService", 17),
        Bound<IShowApiService>("overlay 14 IShowApiService", 7),
        Bound<IFriendInviteViewModel>("overlay 15 IFriendInviteViewModel", 17),
        Bound<IShareService>("overlay 16 IShareService", 4),
        Bound<IRewardViewModel>("overlay 17 IRewardViewModel", 10),
        Bound<IPlayerProfileViewModel>("overlay 18 IPlayerProfileViewModel", 4),
        Bound<IDailyBonusService>("overlay 19 IDailyBonusService", 10),
        Bound<IPremiumBoostViewModel>("overlay 20 IPremiumBoostViewModel", 10),
        Bound<ISpecialOfferViewModel>("overlay 21 ISpecialOfferViewModel", 10),
        Bound<IShowService>("overlay 22 IShowService", 7),
        Bound<ITutorialViewModel>("overlay 23 ITutorialViewModel", 11),
        Bound<IWaitingFlowsService>("overlay 24 IWaitingFlowsService", 11),
        Bound<IStoreService>("overlay 25 IStoreService", 10),
        Bound<ITopHudViewModel>("overlay 26 ITopHudViewModel", 4),
        Bound<ICrmViewModel>("overlay 27 ICrmViewModel", 10),
        Bound<IDeepLinkService>("overlay 28 IDeepLinkService", 4),
        Bound<IPushNotificationService>("overlay 29 IPushNotificationService", 4),
        Bound<IAdvertisementApiService>("overlay 30 IAdvertisementApiService", 4),
        Bound<IRewardedVideoService>("overlay 31 IRewardedVideoService", 4),
        Bound<IPostTutorialService>("overlay 32 IPostTutorialService", 11),
        Bound<IMultiplierCardsService>("overlay 33 IMultiplierCardsService", 5),
        Bound<IFeaturesUnlockService>("overlay 34 IFeaturesUnlockService", 11),
        Bound<ICollectionsService>("overlay 35 ICollectionsService", 16),
        Bound<IMomentsShadowService>("overlay 36 IMomentsShadowService", 16),
        Bound<IMomentsViewModel>("overlay 37 IMomentsViewModel", 16),
        Bound<IEggsViewModel>("overlay 38 IEggsViewModel", 16),
        Bound<IBingoHallViewModel>("overlay 39 IBingoHallViewModel", 13),
        Bound<ICellTransformRequester>("overlay 40 ICellTransformRequester", 16),
        Bound<IAutoDaubViewModel>("overlay 41 IAutoDaubViewModel", 5),
        Bound<IHapticService>("overlay 42 IHapticService", 1),
        Bound<ICommandService>("overlay 43 ICommandService", 1),
        Bound<ITimeService>("overlay 44 ITimeService", 1),
        Bound<IChainOfferViewModel>("overlay 45 IChainOfferViewModel", 10),
        Bound<IEventService>("overlay 46 IEventService", 13),
        Bound<ILeaderboardService>("overlay 47 ILeaderboardService", 7),
        Bound<Views::LeaderboardPlaceItemView::Pool>("overlay 48 LeaderboardPlaceItemView pool", 7),
        Bound<Views::LeaderboardEmptyPlaceItemView::Pool>("overlay 49 LeaderboardEmptyPlaceItemView pool", 7),
        Bound<IReferralCodeService>("overlay 50 IReferralCodeService", 17),
        Bound<IEmailCollectionViewModel>("overlay 51 IEmailCollectionViewModel", 11),
        Bound<ITokenLobbyService>("overlay 52 ITokenLobbyService", 8),
        Bound<Net::IEventStatusService>("overlay 53 IEventStatusService", 3),
        PartnersUnderDecorator("overlay 54 IPartnersViewModel"),
        Bound<IPartnersViewModel>("overlay 55 IPartnersViewModel decorated", 14),
        Bound<IPlayerMessageService>("overlay 56 IPlayerMessageService", 17),
        Bound<IGoldenBallDropViewModel>("overlay 57 IGoldenBallDropViewModel", 13),
        Bound<IGoldenBallDropRewardViewModel>("overlay 58 IGoldenBallDropRewardViewModel", 13),
        Bound<ILuckyDaubService>("overlay 59 ILuckyDaubService", 5),
        Bound<IPullTabPartyViewModel>("overlay 60 IPullTabPartyViewModel", 13),
    };
}

// The contracts beside the rows whose default, where no feature binds them, is a null object: the web shop's
// model, the store's, the friends' service, the show's model, the pop-up openers of the economy, the lobby,
// the live room and onboarding, and the top bar's flying-token targets.
std::vector<Row> BesideTheRows() {
    return {
        Bound<IXsollaViewModel>("app IXsollaViewModel", 10),
        Bound<IStoreViewModel>("overlay IStoreViewModel", 10),
        Bound<IFriendInviteService>("overlay IFriendInviteService", 17),
        Bound<IShowViewModel>("overlay IShowViewModel", 7),
        Bound<IEconomyPopUps>("overlay IEconomyPopUps", 10),
        Bound<ILobbyPopUps>("overlay ILobbyPopUps", 8),
        Bound<IRoomPopUps>("overlay IRoomPopUps", 7),
        Bound<IOnboardingPopUps>("overlay IOnboardingPopUps", 11),
        Bound<ICollectionTopHudView>("overlay ICollectionTopHudView", 16),
        Bound<IFlyingTokenLeaderboardIconView>("overlay IFlyingTokenLeaderboardIconView", 7),
        Bound<IPlayerLevelView>("overlay IPlayerLevelView", 8),
    };
}

// The room scene's feature installers (RoomFeature), by the contract each binds (the event game and the
// operators' messages their lifetime services themselves, the mini game its slot container).
std::vector<Row> RoomFeatureRows() {
    return {
        Bound<ITouchInputService>("room TouchInput ITouchInputService", 7),
        Bound<IChatViewModel>("room Chat IChatViewModel", 7),
        Bound<IGiftViewModel>("room Gifts IGiftViewModel", 7),
        Bound<IVideoViewModel>("room Video IVideoViewModel", 7),
        Bound<IVideoBreakViewModel>("room VideoBreak IVideoBreakViewModel", 7),
        Bound<IHostFollowViewModel>("room HostFollow IHostFollowViewModel", 7),
        Bound<EventGameService>("room EventGame EventGameService", 13),
        Bound<PlayerMessageGameService>("room PlayerMessageGame PlayerMessageGameService", 17),
        Bound<ISlotContainerViewModel>("room MiniGame ISlotContainerViewModel", 18),
        Bound<IShowGameViewModel>("room ShowGames IShowGameViewModel", 7),
    };
}

// Lists the rows with their classes into the listing; a row on a stand-in fails, and so does a row of a
// subsystem not counted as built.
void CheckRows(Di::Container& container, const std::vector<Row>& rows, std::string& listing) {
    for (const Row& row : rows) {
        const std::string bound = row.boundClass ? row.boundClass(container) : row.note;
        listing += row.name + " [" + std::to_string(row.subsystem) + "]: " + bound + "\n";
        EXPECT_EQ(BuiltSubsystems.count(row.subsystem), 1U) << row.name << " of subsystem " << row.subsystem;
        if (row.boundClass) {
            EXPECT_FALSE(IsStandIn(bound))
                << row.name << " of subsystem " << row.subsystem << " binds " << bound;
        }
    }
}

TEST(CompositionCheckTest, EveryRowOfTheBuiltFeaturesBindsItsServiceInTheComposedGame) {
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }));
    Engine::Scene* overlay = client.app.project->Scenes().GetSceneByName("Overlay");
    ASSERT_NE(overlay, nullptr);
    Di::Container& session = client.app.project->Scenes().ContextOf(*overlay)->Container();
    auto shows = session.Resolve<IShowApiService>();
    ASSERT_TRUE(client.RunUntil([&] { return shows->MainGame().has_value(); }));
    client.Navigator()->PlayGame(*shows->MainGame());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId(); }));
    Engine::Scene* room = client.RoomScene();
    ASSERT_NE(room, nullptr);

    std::string listing;
    CheckRows(client.app.Container(), ApplicationRows(), listing);
    CheckRows(session, OverlayRows(), listing);
    CheckRows(session, BesideTheRows(), listing);
    CheckRows(client.app.project->Scenes().ContextOf(*room)->Container(), RoomFeatureRows(), listing);
    std::cout << "The game's composition:\n" << listing;
    EXPECT_NE(
        listing.find("overlay 15 IFriendInviteViewModel [17]: Tovak::Application::FriendInviteService\n"),
        std::string::npos);
    EXPECT_NE(listing.find("overlay 38 IEggsViewModel [16]: Tovak::Application::EggsService\n"),
              std::string::npos);
    EXPECT_NE(listing.find("overlay 37 IMomentsViewModel [16]: Tovak::Application::MomentsService\n"),
              std::string::npos);
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

// The check sees a stand-in by its name, whatever its namespace.
TEST(CompositionCheckTest, NullObjectsFakesAndMocksAreStandIns) {
    struct Case {
        std::string boundClass;
        bool standIn;
    };
    const std::vector<Case> cases{
        {"nothing", true},
        {"Tovak::Application::NullShowApiService", true},
        {"Tovak::Application::Testing::RecordingChatViewModel", true},
        {"Tovak::Application::FakeGiftService", true},
        {"Tovak::Mock::MockWaitingFlowsService", true},
        {"Tovak::Application::ShowApiService", false},
        {"Tovak::Application::TokenLobbyService", false},
        {"Tovak::Application::AnnulledThing", false},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(IsStandIn(one.boundClass), one.standIn) << one.boundClass;
    }
}

}  // namespace
}  // namespace Tovak::RoundLoopback
