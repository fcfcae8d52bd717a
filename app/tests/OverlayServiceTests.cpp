/*
 * Drives the overlay service from start-up to log-out and judges it by the calls its collaborators
 * record. A test prepares the fakes and the stored token, then calls Start, which builds the
 * session, the image service and the overlay, initializes them and steps a few frames so that the
 * loading phase can run. The fakes outlive a restart, so a test that starts several times either
 * empties their recordings in each round or checks the sum over all rounds. Failures are put in as
 * exceptions or failing observables, and their outcome is read from pop-ups, loading-screen flags,
 * application calls and captured log lines.
 */
#include "app/overlay/OverlayService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeOnlineServicesService.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/contracts/testing/FakeShellPopUps.h"
#include "app/signin/GooglePlayGamesSignInException.h"
#include "app/testing/AppLogCapture.h"
#include "app/testing/FakeEventStatusService.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "economy/contracts/testing/FakeDailyBonusService.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeStoreService.h"
#include "framework/Config.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeHttpApiRequestService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeNotificationServices.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"
#include "framework/images/ImageService.h"
#include "liveops/contracts/testing/FakeBingoHallViewModel.h"
#include "net/ApplicationApiService.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "net/testing/FakeApplicationApiService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "onboarding/contracts/testing/FakeTutorialViewModel.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/tasks/OperationCanceledException.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AddReferralLinkResponse.pb.h"
#include "protocol/api/AndroidPurchaseRequest.pb.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/ApplyReferralCodeResponse.pb.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/AssignInviterResponse.pb.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/BankruptcyProtectionInfoResponse.pb.h"
#include "protocol/api/BingoHallCodeActivationResponse.pb.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallLinkResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/CollectionResponse.pb.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/api/EggIncubationResponse.pb.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/GoldenBallDropRequest.pb.h"
#include "protocol/api/GoldenBallDropResponse.pb.h"
#include "protocol/api/GoldenBallEventResponse.pb.h"
#include "protocol/api/GoldenBallResultRequest.pb.h"
#include "protocol/api/GoldenBallResultResponse.pb.h"
#include "protocol/api/IOSPurchaseRequest.pb.h"
#include "protocol/api/InviterInfoRequest.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/api/MomentsStatusResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnersPlayGameRequest.pb.h"
#include "protocol/api/PartnersPlayGameResponse.pb.h"
#include "protocol/api/PartnersSuggestionsRequest.pb.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesRequest.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"
#include "protocol/api/PlayerEggsResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/SendFreeGiftResponse.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"
#include "protocol/api/StoreResponse.pb.h"
#include "protocol/api/StoreTimedLimitsResponse.pb.h"
#include "protocol/api/SubscriptionReceiptValidationRequest.pb.h"
#include "protocol/api/SubscriptionReceiptValidationResponse.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusResponse.pb.h"
#include "protocol/api/UpdatePartnersStatusRequest.pb.h"
#include "protocol/api/UpdatePartnersStatusResponse.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"
#include "protocol/api/VirtualCurrencyPurchaseRequest.pb.h"
#include "protocol/common/HostsConfig.pb.h"
#include "protocol/common/Round.pb.h"
#include "protocol/common/RoundBreak.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::Application {
namespace {

using Framework::GenericErrorPopupId;

// The overlay's service over the recording fakes, with the real session over a fake HTTP layer (its log-in
// method comes from the stored token) and the real image service over the built-in collections.
class OverlayServiceTest : public ::testing::Test {
protected:
    // The collections are made once for the fixture, from the catalog that the asset system also
    // holds. Start passes the result to each image service it makes, so a restart within a test
    // does not build them again.
    OverlayServiceTest() {
        assets.AddCatalog(catalog);
        collections = Framework::DefaultAssetCollections::Build(*catalog);
    }
    // Config is static, so a value changed by a test, such as IsFacebookSyncEnabled, would carry
    // over into the next test of the process without the reset. Stop comes first so that the
    // services end while the settings and the fakes they use are still as the test left them.
    ~OverlayServiceTest() override {
        Stop();
        Framework::Config::ResetToDefaults();
    }

    // Disposes what a start made, the overlay first.
    void Stop() {
        // The order of this list is the order of disposal. The overlay was given the image service
        // and usually the session, so it has to end before either of them.
        for (Framework::ADisposableService* service :
             std::initializer_list<Framework::ADisposableService*>{overlay.get(), images.get(), api.get()}) {
            // The pointers are null before the first Start, which calls Stop itself, and again
            // after a Stop. The check therefore makes a second call harmless, as when the
            // destructor follows a test that never started anything.
            if (service != nullptr) {
                service->Dispose();
            }
        }
        // The fixture lets go of its pointers only once the loop has disposed all three services,
        // so none of them loses its owner here while another is still shutting down.
        overlay.reset();
        images.reset();
        api.reset();
    }

    // Makes the next Start find a player who logged in by the given method. The token is stored
    // under the key of default SessionSettings, and Start builds the session with default settings
    // too, so the two keys agree; custom settings there would need the same key here. Call it
    // before Start, which is where the session is made over this storage.
    void LoggedInWith(Net::LogInMethod method) {
        Net::TokenData token;
        token.Token = "token";
        token.LoggedInWith = method;
        storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
    }

    // Over the real session, or over the one given.
    void Start(std::shared_ptr<Net::IApplicationApiService> session = nullptr) {
        // Starting again within a test is allowed: the former services are disposed and new ones
        // are made over the same fakes, so the stored token and the recordings stay.
        Stop();
        Net::SessionCollaborators collaborators;
        collaborators.facebook = facebook;
        // The real session is made and initialized even when another one is passed in. The overlay
        // then uses the one passed in, so a test of that kind must not read the result from api.
        api = std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{},
                                                           driver.Clock(), collaborators);
        api->Initialize();
        images = std::make_shared<Framework::ImageService>(http, facebook, collections,
                                                           Framework::ImageServiceSettings{data.Path()});
        images->Initialize();
        // A session passed by the test takes the place of the real one in the overlay alone; the
        // rest of the arguments are the fixture's own members.
        overlay = std::make_shared<OverlayService>(
            audio, session != nullptr ? session : api, showApi, push, online, store, offers, rewards, moments,
            bingoHall, images, player, overlayPopUps, tutorial, dailyBonus, postTutorial, collectionsService,
            unlockables, facebook, eventStatus, playerViewModel);
        // The pop-ups, the application and both loading screens are not constructor arguments.
        // They are handed over before Initialize because the loading phase needs them: a failing
        // load, for example, shows its error through popUps and restarts through application.
        overlay->Inject(popUps);
        overlay->Init(application, transparent, loading);
        overlay->Initialize();
        // The frames let work queued on the test loop run, so a test can check the end of the
        // loading phase as soon as Start returns.
        driver.StepFrames(3);
    }

    // Has to stay above the members that take its loop. Members are initialized in the order of
    // declaration and destroyed in reverse, so the loop exists before the asset system and
    // outlives it.
    Core::TestDriver driver;
    Core::TempDirectory data;
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    // Filled in the constructor's body, so it is ready before a test can call Start.
    Framework::ApplicationAssetCollection collections;
    // Gathers the log and analytics lines of every start in a test. Tests that look for the lines
    // of one action clear it just before that action.
    Testing::AppLogCapture log;

    // The fakes are shared with the services while the fixture keeps its own hold on them. A test
    // can thus set answers before a start and still read the recordings after the services are
    // gone.
    std::shared_ptr<Framework::FakeHttpApiRequestService> http =
        std::make_shared<Framework::FakeHttpApiRequestService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    // The session and the image service, like the overlay at the end of the list, are null until
    // Start runs and are replaced by each further Start.
    std::shared_ptr<Net::ApplicationApiService> api;
    std::shared_ptr<Framework::ImageService> images;
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<FakeShowApiService> showApi = std::make_shared<FakeShowApiService>();
    std::shared_ptr<Framework::FakePushNotificationService> push =
        std::make_shared<Framework::FakePushNotificationService>();
    std::shared_ptr<FakeOnlineServicesService> online = std::make_shared<FakeOnlineServicesService>();
    std::shared_ptr<FakeStoreService> store = std::make_shared<FakeStoreService>();
    std::shared_ptr<FakeSpecialOfferViewModel> offers = std::make_shared<FakeSpecialOfferViewModel>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<FakeMomentsViewModel> moments = std::make_shared<FakeMomentsViewModel>();
    std::shared_ptr<FakeBingoHallViewModel> bingoHall = std::make_shared<FakeBingoHallViewModel>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<FakePlayerViewModel> playerViewModel = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<FakeShellPopUps> overlayPopUps = std::make_shared<FakeShellPopUps>();
    std::shared_ptr<FakeTutorialViewModel> tutorial = std::make_shared<FakeTutorialViewModel>();
    std::shared_ptr<FakeDailyBonusService> dailyBonus = std::make_shared<FakeDailyBonusService>();
    std::shared_ptr<FakePostTutorialService> postTutorial = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<FakeCollectionsService> collectionsService = std::make_shared<FakeCollectionsService>();
    std::shared_ptr<Framework::FakeUnlockablesService> unlockables =
        std::make_shared<Framework::FakeUnlockablesService>();
    // One fake serves the session's collaborators, the image service and the overlay, so a value
    // set here, such as friendsPermission, is the same for all three.
    std::shared_ptr<Framework::FakeFacebookService> facebook =
        std::make_shared<Framework::FakeFacebookService>();
    std::shared_ptr<Testing::FakeEventStatusService> eventStatus =
        std::make_shared<Testing::FakeEventStatusService>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenService> transparent =
        std::make_shared<Framework::FakeTransparentLoadingScreenService>();
    std::shared_ptr<Framework::FakeLoadingScreenService> loading =
        std::make_shared<Framework::FakeLoadingScreenService>();
    std::shared_ptr<OverlayService> overlay;
};

// One start with its expected outcome. The flag finished is the tutorial's own status and ftue
// comes from the funnel of the post-tutorial service. Both lists are compared whole, so an extra
// call fails the row just as a missing one does.
struct TutorialCase {
    const char* name;
    bool finished;
    bool ftue;
    std::vector<std::string> applicationCalls;
    std::vector<std::string> tutorialCalls;
};

// The finished status is decisive: the first row has ftue set as well and still goes straight to
// the lobby. Only for an unfinished player does ftue choose, between playing the tutorial and
// skipping it; a skipped one ends in FinishLoading, as for a finished player.
TEST_F(OverlayServiceTest, TheLoadingPhaseOpensTheLobbyOrTheTutorialAsTheTutorialStatusSays) {
    const std::vector<TutorialCase> cases{
        {"finished", true, true, {"FinishLoading"}, {}},
        {"new player", false, true, {"PlayTutorial"}, {"PlayTutorial"}},
        {"new player without the scripted tutorial", false, false, {"FinishLoading"}, {"SkipTutorial"}},
    };
    for (const TutorialCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Only these two lists are emptied for each row. The other recordings add up over the
        // three starts and are checked after the loop.
        application->calls.clear();
        tutorial->calls.clear();
        // Both flags must be set before Start, because the loading phase has already made its
        // choice when Start returns.
        tutorial->isTutorialFinished = row.finished;
        postTutorial->funnel.set_ftue(row.ftue);
        Start();
        EXPECT_EQ(application->calls, row.applicationCalls);
        EXPECT_EQ(tutorial->calls, row.tutorialCalls);
    }
    // Every load of the batch was started, the store chain in its order.
    EXPECT_EQ(online->starts, 3);
    // Three starts give three pairs. The strict alternation shows that the catalog is asked for
    // before the store is initialized in each start, and that no start does either step twice.
    EXPECT_EQ(store->calls,
              (std::vector<std::string>{"GetCatalogItems", "InitializeStore", "GetCatalogItems",
                                        "InitializeStore", "GetCatalogItems", "InitializeStore"}));
    // Here and for the daily bonus only the newest call is compared, so the number of calls before
    // it is left open.
    EXPECT_EQ(offers->calls->back(), "SetOffer(com.tovak.starterpack.1)");
    EXPECT_EQ(dailyBonus->calls.back(), "GetDailyBonusInfo");
    // One call for each of the three starts: a load that was left out or ran twice in some row
    // would change the count.
    EXPECT_EQ(moments->calls->size(), 3u);
    EXPECT_EQ(bingoHall->calls.size(), 3u);
    // A failing load is logged with this word, as the next test shows, so its absence means that
    // no row took the failure path.
    EXPECT_FALSE(log.HasLineContaining("failed"));
}

// One failing load is enough to end the loading phase. The application records the restart alone,
// so neither FinishLoading nor PlayTutorial was called on the way.
TEST_F(OverlayServiceTest, AFailingLoadShowsConnectionLostAndRestartsInsteadOfHanging) {
    // The failure has to be in place before Start, since the moments status is loaded while Start
    // runs.
    moments->updateFailure = std::make_exception_ptr(std::runtime_error("moments are down"));
    Start();
    EXPECT_TRUE(log.HasLineContaining("Loading phase: moments status failed"));
    EXPECT_EQ(popUps->errorIds, std::vector<GenericErrorPopupId>{GenericErrorPopupId::ConnectionLost});
    EXPECT_EQ(application->calls, std::vector<std::string>{"RestartApplication"});
    // The full loading screen is raised for the restart while the transparent one is taken down.
    // Each screen gets exactly one call, so nothing lowers the full screen again before the
    // restart.
    EXPECT_EQ(loading->calls, std::vector<bool>{true});
    EXPECT_EQ(transparent->loadingCalls, std::vector<bool>{false});
}

// The first four fields are the input and relogIn is the expected outcome. The forced log-out
// needs three things at once: a Facebook log-in, sync switched on and the friends permission
// missing. Each row after the first breaks exactly one of them.
struct FacebookCase {
    const char* name;
    Net::LogInMethod method;
    bool syncEnabled;
    bool friendsPermission;
    bool relogIn;
};

TEST_F(OverlayServiceTest, AFacebookPlayerWithoutTheFriendsPermissionIsLoggedOutQuietlyAndRestartedOnce) {
    const std::vector<FacebookCase> cases{
        {"no friends permission", Net::LogInMethod::Facebook, true, false, true},
        {"with the permission", Net::LogInMethod::Facebook, true, true, false},
        {"sync off", Net::LogInMethod::Facebook, false, false, false},
        {"guest", Net::LogInMethod::Device, true, false, false},
    };
    for (const FacebookCase& row : cases) {
        SCOPED_TRACE(row.name);
        application->calls.clear();
        player->calls.clear();
        overlayPopUps->record->shown.clear();
        // The flag lives in the fake and survives a restart. Left at true by the first row, it
        // would fail the second one, which expects false.
        facebook->forceLogInScheduled = false;
        LoggedInWith(row.method);
        // A static setting, which is why the fixture's destructor resets it. It is set before
        // Start because the check of the permission happens during the start.
        Framework::Config::IsFacebookSyncEnabled = row.syncEnabled;
        facebook->friendsPermission = row.friendsPermission;
        Start();
        // The loading phase still ends normally for the player who is logged out: FinishLoading
        // comes first and the restart follows it. A second restart would make the list longer and
        // fail the row.
        const std::vector<std::string> expected =
            row.relogIn ? std::vector<std::string>{"FinishLoading", "RestartApplication"}
                        : std::vector<std::string>{"FinishLoading"};
        EXPECT_EQ(application->calls, expected);
        EXPECT_EQ(facebook->forceLogInScheduled, row.relogIn);
        // Logging out empties the session's log-in method. It is thus missing only in the row that
        // logs in again, while the guest keeps Device and the other two keep Facebook.
        EXPECT_EQ(api->LoggedInWith().has_value(), !row.relogIn);
        // This is the quiet part: unlike LogOut(false) in the next test, the forced log-out shows
        // no pop-up about the lost Facebook connection.
        EXPECT_TRUE(overlayPopUps->record->shown.empty());
    }
}

// The method of the running session chooses the pop-up. Google and Google Play Games share one,
// and a guest has no provider to be disconnected from, so the list for Device is empty while the
// rest of the log-out is the same.
TEST_F(OverlayServiceTest, LoggingOutShowsTheProvidersDisconnectedPopUpUnlessAskedNotToThenRestarts) {
    const std::vector<std::pair<Net::LogInMethod, std::vector<std::string>>> cases{
        {Net::LogInMethod::Device, {}},
        {Net::LogInMethod::Facebook, {"DisconnectedFromFacebook"}},
        {Net::LogInMethod::Google, {"DisconnectedFromGoogle"}},
        {Net::LogInMethod::GooglePlayGames, {"DisconnectedFromGoogle"}},
    };
    for (const auto& [method, popUpsShown] : cases) {
        SCOPED_TRACE(static_cast<int>(method));
        LoggedInWith(method);
        Start();
        // Emptied after Start and not before it, because the start records calls of its own. What
        // the lists hold afterwards comes from LogOut alone.
        application->calls.clear();
        player->calls.clear();
        overlayPopUps->record->shown.clear();
        // The argument false lets the pop-up appear.
        overlay->LogOut(false);
        EXPECT_EQ(overlayPopUps->record->shown, popUpsShown);
        // The real player service reports the length of the game session on this call. A restart
        // follows the log-out, so the session has to be closed here for that time to be reported.
        EXPECT_EQ(player->calls, std::vector<std::string>{"SetGameSessionState(false)"});
        EXPECT_EQ(application->calls, std::vector<std::string>{"RestartApplication"});
        EXPECT_FALSE(api->LoggedInWith().has_value());
    }
}

// No room has been entered, so PlayGame falls back on the head of showGames. The second call gives
// "first" again, which shows that playing does not move the choice on to the next room.
TEST_F(OverlayServiceTest, TheMenuNavigatesWithTheLoadingScreenAndPlaysTheFirstListedRoomWithoutACurrentOne) {
    Framework::ShowGameModel first;
    first.GameId = "first";
    Framework::ShowGameModel second;
    second.GameId = "second";
    showApi->showGames = {first, second};
    Start();
    application->calls.clear();
    std::vector<bool> topHud;
    // Connected after Start, so topHud holds only the signals of the four calls below.
    auto connection = overlay->TopHudSetActive().Connect([&](bool show) { topHud.push_back(show); });
    overlay->PlayGame();
    overlay->PlayGame();
    overlay->PlayHostGameMode(second);
    overlay->BackToLobby();
    EXPECT_EQ(application->calls, (std::vector<std::string>{"PlayGame first", "PlayGame first",
                                                            "PlayHostGameMode second", "BackToLobby"}));
    // One entry for each navigation, and none of them lowers the screen again. The list was not
    // emptied after Start, so it also shows that this start left the full loading screen alone.
    EXPECT_EQ(loading->calls, (std::vector<bool>{true, true, true, true}));
    // Only the third call, into the host game mode, hides the top HUD; going back to the lobby
    // shows it again.
    EXPECT_EQ(topHud, (std::vector<bool>{true, true, false, true}));
    // Only the newest event is compared, so those of the earlier navigations are left unchecked.
    EXPECT_EQ(log.Analytics().back(), "loading_start, [[game_place: lobby]]");
}

TEST_F(OverlayServiceTest, TheSoundSwitchesAndTheSideMenuGoWhereTheyBelong) {
    Start();
    std::vector<bool> menu;
    // The expected list begins with the first SetMenuActive, so subscribing must not deliver a
    // current value: that would put an extra entry in front. The two toggles in between must not
    // touch the menu either.
    auto subscription = overlay->MenuStateChanged().Subscribe([&](bool open) { menu.push_back(open); });
    overlay->SetMenuActive(true);
    overlay->ToggleMusic(false);
    overlay->ToggleHideGifts(true);
    overlay->SetMenuActive(false);
    EXPECT_EQ(menu, (std::vector<bool>{true, false}));
    // Searched for in the whole list, as the audio service may have been called for other reasons
    // too. The check of the gifts is stricter and wants its call to be the player service's last.
    EXPECT_NE(std::find(audio->calls.begin(), audio->calls.end(), "EnableMusic(false)"), audio->calls.end());
    EXPECT_EQ(player->calls.back(), "HideGifts(true)");
    // The observer writes into a local vector, while the overlay lives until the fixture is
    // destroyed, so the subscription ends before the vector does.
    subscription.Dispose();
}

TEST_F(OverlayServiceTest, AFacebookLinkEndsQuietlyWhenTheDialogIsCancelledAndOtherwiseWithTheFailurePopUp) {
    // Both rows make the Facebook log-in fail, and only the type of the exception differs. A
    // cancelled operation is the player's own choice and needs no message; another error has to be
    // told.
    const std::vector<std::pair<std::exception_ptr, std::vector<std::string>>> cases{
        {std::make_exception_ptr(Tasks::OperationCanceledException()), {}},
        {std::make_exception_ptr(std::runtime_error("The SDK failed")), {"LogInFail"}},
    };
    for (const auto& [failure, shown] : cases) {
        // A restart for each row gives a new overlay, so the second link does not meet anything
        // left over from the first. The recordings are emptied after it for the same reason as in
        // the log-out test.
        Start();
        popUps->shown.clear();
        transparent->loadingCalls.clear();
        application->calls.clear();
        // An observable that ends in the given error stands for the dialog's outcome. It can be
        // set after Start, because the log-in is first asked for in LinkFacebook.
        facebook->logInResult = Rx::Observable<>::Throw(failure);
        overlay->LinkFacebook();
        driver.StepFrames(2);
        // The transparent screen goes up for the dialog and must come down on both failure paths,
        // otherwise it would stay over the lobby.
        EXPECT_EQ(transparent->loadingCalls, (std::vector<bool>{true, false}));
        EXPECT_EQ(popUps->shown, shown);
        // A successful link may restart the application, but a failed one must leave it running.
        EXPECT_TRUE(application->calls.empty());
    }
}

// A player who came with a referral code reports it once the Facebook link has logged in; a Google link
// does not.
TEST_F(OverlayServiceTest, AFacebookLinkOfAReferredPlayerSendsTheReferralInvite) {
    for (const auto method : {Net::LogInMethod::Facebook, Net::LogInMethod::Google}) {
        // A new fake session for each provider, so the second link starts without the first one's
        // log-in. Its default answer is enough for the Facebook link to succeed.
        auto session = std::make_shared<Net::Testing::FakeApplicationApiService>();
        Start(session);
        // Set after Start, so the test passes only if the code is read when the link happens and
        // is not remembered from the start.
        playerViewModel->usedRefCode = "FRIEND7";
        log.Clear();
        if (method == Net::LogInMethod::Facebook) {
            overlay->LinkFacebook();
        } else {
            overlay->LogInWithGoogle();
        }
        driver.StepFrames(2);
        const auto events = log.AnalyticsEvents();
        // The event's text holds its data; "user_id" travels as a context key, filled in by the sinks.
        const bool sent =
            std::any_of(events.begin(), events.end(), [](const Framework::AnalyticsEvent& event) {
                const auto& keys = event.ContextKeys;
                return event.ToString() == "referral_invite, [[referral_code: FRIEND7]]" &&
                       std::find(keys.begin(), keys.end(), "user_id") != keys.end();
            });
        // The same check serves both ways: the event must be there for Facebook and must be
        // missing for Google.
        EXPECT_EQ(sent, method == Net::LogInMethod::Facebook) << static_cast<int>(method);
    }
}

// A Google Play Games link that the player cancelled ends quietly with a line; another failure of the
// service is logged with its status and ends with the log-in failure pop-up.
TEST_F(OverlayServiceTest, AGooglePlayGamesLinkFailureIsToldByItsSignInStatus) {
    // The expected line begins with its level, so the severity is checked together with the text:
    // a cancelled log-in is only INFO, while an internal error is ERROR and names its status.
    struct Case {
        SignInStatus status;
        const char* line;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{SignInStatus::Canceled, "INFO|GooglePlayGames login cancelled", {}},
                          Case{SignInStatus::InternalError,
                               "ERROR|GooglePlayGames login error: signInStatus=InternalError",
                               {"LogInFail"}}}) {
        auto session = std::make_shared<Net::Testing::FakeApplicationApiService>();
        // This link fails inside the session's log-in, whereas the Facebook link above fails
        // already in the provider's dialog. That is why the error is set on a fake session here
        // and not on the facebook fake.
        session->logInResult = Rx::Observable<>::Throw<Rx::Unit>(
            std::make_exception_ptr(GooglePlayGamesSignInException(c.status)));
        Start(session);
        popUps->shown.clear();
        transparent->loadingCalls.clear();
        log.Clear();
        overlay->LogInWithGooglePlayGames();
        driver.StepFrames(2);
        EXPECT_TRUE(log.HasLineContaining(c.line)) << c.line;
        // As for Facebook, the transparent screen is raised once and lowered once, whichever way
        // the log-in fails.
        EXPECT_EQ(transparent->loadingCalls, (std::vector<bool>{true, false}));
        EXPECT_EQ(popUps->shown, c.shown);
    }
}

}  // namespace
}  // namespace Tovak::Application
