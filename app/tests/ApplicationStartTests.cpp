/*
 * Starts the whole application over faked outside layers and checks which scenes load, which
 * classes stand behind the contracts, and what becomes of shared state once the project ends. A
 * test sets fixture flags and composition callbacks first, calls Start with true for the
 * production branch or false for the mock branch, then steps frames through the driver and reads
 * scenes, containers and the captured log. Tests that need the player's session settle in LogIn,
 * call LogInSuccessful and settle again, because the Overlay scene that carries the session is
 * loaded by that step. Framework::Config is static and outlives a single test, so the test class
 * puts its defaults back at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationService.h"
#include "app/ads/AdvertisementApiService.h"
#include "app/ads/RewardedVideoService.h"
#include "app/analytics/AppsFlyerAnalyticsAppender.h"
#include "app/analytics/AwsAnalyticsAppender.h"
#include "app/analytics/FirebaseAnalyticsAppender.h"
#include "app/attribution/AppsFlyerService.h"
#include "app/contracts/testing/FakeSupportService.h"
#include "app/crash/CrashlyticsService.h"
#include "app/crash/OnlineServicesService.h"
#include "app/deeplinks/DeepLinkService.h"
#include "app/inventory/InventoryService.h"
#include "app/loading/LoadingScreenService.h"
#include "app/loading/TransparentLoadingScreenViewModelDecorator.h"
#include "app/login/LogInService.h"
#include "app/native/NativeBackButtonService.h"
#include "app/native/NativeShareService.h"
#include "app/notifications/NotificationsService.h"
#include "app/overlay/OverlayService.h"
#include "app/overlaypopups/OverlayPopUpService.h"
#include "app/overlaypopups/OverlayPopUpTemplates.h"
#include "app/player/PlayerProfileService.h"
#include "app/player/PlayerService.h"
#include "app/popups/GenericPopUpService.h"
#include "app/signin/FacebookService.h"
#include "app/signin/GoogleSignInService.h"
#include "app/support/ZendeskMain.h"
#include "app/support/ZendeskSupportService.h"
#include "app/testing/AppLogCapture.h"
#include "app/testing/ApplicationFixture.h"
#include "app/testing/TestFeatures.h"
#include "app/unlockables/UnlockablesService.h"
#include "economy/contracts/NullEconomyServices.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "framework/logging/Log.h"
#include "framework/popups/GenericPopUpView.h"
#include "net/testing/FakeApplicationApiService.h"
#include "onboarding/contracts/testing/FakeTutorialViewModel.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/Repository.h"
#include "platform/support/testing/FakeSupportDeskSdk.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "room/contracts/NullRoomServices.h"

namespace Tovak::Application {
namespace {

using Framework::ApplicationState;

class ApplicationStartTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the defaults return while app and log
    // still exist. Without it, a player id or an addressable scene set by one test would still be
    // there for the next.
    ~ApplicationStartTest() override { Framework::Config::ResetToDefaults(); }

    // Runs frames until the navigator reads the state with nothing left to load.
    bool RunUntilSettledIn(ApplicationState state) {
        // The context is read right below, so the start gets one step before the null check.
        app.driver.Step();
        // A refused start leaves the context null, and Container() would then have nothing to
        // stand on. The captured log goes into the failure because it holds the reason.
        if (app.project->Context() == nullptr) {
            ADD_FAILURE() << "No app-wide context; the log has:\n" << ::testing::PrintToString(log.Lines());
            return false;
        }
        auto application = app.Container().Resolve<Framework::IApplicationService>();
        // The limit of 600 turns a state that never comes into a failed test instead of an endless
        // loop.
        const bool reached = app.driver.RunUntil([&] { return application->State() == state; }, 600);
        // Ten more frames pass and the state is read a second time, so a navigator that only
        // passes through the wanted state on its way to another one does not count as settled.
        app.driver.StepFrames(10);
        const bool settled = reached && application->State() == state;
        // ADD_FAILURE records the failure but does not leave the function. The result is therefore
        // returned as well, and callers wrap the call in ASSERT_TRUE to stop before they touch
        // scenes that did not load.
        if (!settled) {
            ADD_FAILURE() << "In state " << Framework::ToString(application->State()) << " with "
                          << ::testing::PrintToString(app.LoadedScenes()) << "; the log has:\n"
                          << ::testing::PrintToString(log.Lines());
        }
        return settled;
    }
    // Looks the service up in the app-wide container at each call, so it needs a started
    // production branch: the mock branch has no binding for this contract.
    std::shared_ptr<Framework::IApplicationService> Navigator() {
        return app.Container().Resolve<Framework::IApplicationService>();
    }

    // Declared before app, so it is constructed first and destroyed last: it is in place while the
    // fixture is built and still there while the fixture is torn down.
    Testing::AppLogCapture log;
    Testing::ApplicationFixture app;
};

// Follows the main path once and checks the context chain on the way. LogIn hangs directly under
// the project, while Lobby hangs under Overlay, which hangs under the project; a wrong parent
// would leave the lobby outside the session that Overlay carries.
TEST_F(ApplicationStartTest, TheProductionBranchReachesLogInAloneThenTheLobbyOverTheOverlayAfterALogIn) {
    app.Start(true);
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::LogIn));
    EXPECT_EQ(app.LoadedScenes(), std::vector<std::string>{"LogIn"});
    EXPECT_EQ(app.world.ActiveScene().Name(), "LogIn");
    EXPECT_EQ(app.application.TargetFrameRate(), 60);
    EXPECT_EQ(app.application.SleepTimeout(), Engine::Application::NeverSleep);
    EXPECT_TRUE(Logging::GlobalContext::Get("client_version").has_value());
    EXPECT_TRUE(Logging::GlobalContext::Get("os").has_value());
    EXPECT_EQ(app.ParentOf("LogIn"), app.project->Context());

    Navigator()->LogInSuccessful();
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::Lobby));
    // The vectors compare in order, so Overlay has to be listed before Lobby. The active scene is
    // still Lobby, the later of the two.
    EXPECT_EQ(app.LoadedScenes(), (std::vector<std::string>{"Overlay", "Lobby"}));
    EXPECT_EQ(app.world.ActiveScene().Name(), "Lobby");
    EXPECT_EQ(app.ParentOf("Overlay"), app.project->Context());
    Engine::Scene* overlay = app.project->Scenes().GetSceneByName("Overlay");
    EXPECT_EQ(app.ParentOf("Lobby"), app.project->Scenes().ContextOf(*overlay));
}

// Config is static while the preferences belong to one project, so the test checks both ends of
// that link: writes reach the store while the project lives and stop reaching it afterwards.
TEST_F(ApplicationStartTest, ThePlayerIdIsKeptInTheGamesPreferencesWhileTheProjectLives) {
    std::shared_ptr<Engine::PreferencesStore> preferences;
    // Keeping a shared pointer to the store lets the test read it after the project has been
    // destroyed.
    app.Start(true, [&](ApplicationComposition& composition) { preferences = composition.preferences; });
    Framework::Config::SetPlayerId("player-7");
    EXPECT_EQ(preferences->GetString("_playerId"), "player-7");
    EXPECT_FALSE(log.HasLineContaining("PlayerId set before the preferences are given"));

    // Once the project is gone, the new id must not reach its store: the stored value stays
    // "player-7" although Config was given "player-8".
    app.project.reset();
    Framework::Config::SetPlayerId("player-8");
    EXPECT_EQ(preferences->GetString("_playerId"), "player-7");
}

// An event sent a limited number of times counts its sends in the game's preferences while the project
// lives; after it, nothing is sent or counted.
TEST_F(ApplicationStartTest, LimitedAnalyticsCountInTheGamesPreferencesWhileTheProjectLives) {
    std::shared_ptr<Engine::PreferencesStore> preferences;
    app.Start(true, [&](ApplicationComposition& composition) { preferences = composition.preferences; });
    // Two sends under a limit of 50 bring the stored count to 2. The count is kept under the
    // hook's own name, so renaming a hook would start its count afresh.
    Framework::AnalyticsEvent::SendLimited(50, Framework::AnalyticsHook::chat_message_sent, std::nullopt);
    Framework::AnalyticsEvent::SendLimited(50, Framework::AnalyticsHook::chat_message_sent, std::nullopt);
    EXPECT_EQ(preferences->GetInt("chat_message_sent"), 2);
    EXPECT_FALSE(log.HasLineContaining("SendLimited before the preferences are given"));

    app.project.reset();
    Framework::AnalyticsEvent::SendLimited(50, Framework::AnalyticsHook::chat_message_sent, std::nullopt);
    EXPECT_EQ(preferences->GetInt("chat_message_sent"), 2);
}

// The second half guards the restart. LogIn is loaded once by the start and again by
// RestartApplication, so an event system created with each load would be counted twice at the end.
TEST_F(ApplicationStartTest, TheProductionBranchBindsItsClassPerContractAndOneSurvivingEventSystem) {
    app.Start(true);
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::LogIn));
    Di::Container& container = app.Container();
    EXPECT_NE(
        std::dynamic_pointer_cast<ApplicationService>(container.Resolve<Framework::IApplicationService>()),
        nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LoadingScreenService>(
                  container.Resolve<Framework::ILoadingScreenService>()),
              nullptr);
    // One decorator class has to answer both the service contract and the view-model contract of
    // the transparent loading screen, so both are resolved and cast.
    EXPECT_NE(std::dynamic_pointer_cast<TransparentLoadingScreenViewModelDecorator>(
                  container.Resolve<Framework::ITransparentLoadingScreenService>()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TransparentLoadingScreenViewModelDecorator>(
                  container.Resolve<Framework::ITransparentLoadingScreenViewModel>()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ZendeskSupportService>(container.Resolve<ISupportService>()),
              nullptr);
    EXPECT_EQ(app.world.FindObjectsOfType<Engine::EventSystem>(true).size(), 1u);

    Navigator()->LogInSuccessful();
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::Lobby));
    // The restart is made from the lobby, with Overlay and Lobby loaded, so the final scene list
    // also shows that both were unloaded.
    Navigator()->RestartApplication();
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::LogIn));
    EXPECT_EQ(app.world.FindObjectsOfType<Engine::EventSystem>(true).size(), 1u);
    EXPECT_EQ(app.LoadedScenes(), std::vector<std::string>{"LogIn"});
}

// Resolves the contract and tells whether the object behind it is a Real or derives from it; the
// dynamic cast gives null for another class, such as a null object or a fake. Contract cannot be
// deduced from the argument, so calls name both types.
template <class Real, class Contract>
bool BoundTo(Di::Container& container) {
    return std::dynamic_pointer_cast<Real>(container.Resolve<Contract>()) != nullptr;
}

// Each service of the production branch that stands on an outside layer is its real class over the layer's
// fake; error reporting starts once, before the services.
TEST_F(ApplicationStartTest, TheProductionBranchStandsItsServicesOnTheOutsideLayers) {
    app.Start(true);
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::LogIn));
    EXPECT_EQ(app.crashReporter->InitCount(), 1);
    EXPECT_TRUE(app.analyticsSdk->IsCollectionEnabled());
    Di::Container& container = app.Container();
    // The inner parentheses are needed: without them the preprocessor would split the macro
    // argument at the comma between the template arguments.
    EXPECT_TRUE((BoundTo<GenericPopUpService, Framework::IGenericPopUpViewModel>(container)));
    EXPECT_TRUE((BoundTo<NativeBackButtonService, Framework::IClosableManagerViewModel>(container)));
    EXPECT_TRUE((BoundTo<FacebookService, Framework::IFacebookService>(container)));
    EXPECT_TRUE((BoundTo<AppsFlyerService, Framework::IAppsFlyerService>(container)));
    EXPECT_TRUE((BoundTo<GoogleSignInService, Framework::IGoogleSignInService>(container)));
    EXPECT_TRUE((BoundTo<CrashlyticsService, Framework::ICrashlyticsService>(container)));
    EXPECT_TRUE((BoundTo<OnlineServicesService, IOnlineServicesService>(container)));
    EXPECT_TRUE((BoundTo<InventoryService, Framework::IInventoryViewModel>(container)));
    EXPECT_TRUE((BoundTo<PlayerService, Framework::IPlayerService>(container)));
    EXPECT_TRUE((BoundTo<PlayerService, IPlayerViewModel>(container)));
    EXPECT_TRUE((BoundTo<UnlockablesService, Framework::IUnlockablesService>(container)));

    // The generic pop-ups show over the log-in scene.
    auto shown = container.Resolve<Framework::IGenericPopUpViewModel>()
                     ->ShowErrorPopUp(Framework::GenericErrorPopupId::ConnectionLost, {})
                     .Subscribe();
    // Subscribing asks for the pop-up, and a short run of frames lets its view appear before the
    // views are counted.
    app.driver.RunFor(Core::TimeSpan::FromSeconds(0.1));
    EXPECT_EQ(app.world.FindObjectsOfType<Framework::GenericPopUpView>(false).size(), 1u);
    // The subscription is held while the view is counted and ended before the navigation goes on
    // to the lobby.
    shown.Dispose();

    Navigator()->LogInSuccessful();
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::Lobby));
    // The services below belong to the player's session, so they are resolved from the Overlay
    // scene's context and not from the app-wide container used above.
    Engine::Scene* overlay = app.project->Scenes().GetSceneByName("Overlay");
    Di::Container& session = app.project->Scenes().ContextOf(*overlay)->Container();
    EXPECT_TRUE((BoundTo<NativeShareService, IShareService>(session)));
    EXPECT_TRUE((BoundTo<NotificationsService, Framework::IPushNotificationService>(session)));
    EXPECT_TRUE((BoundTo<NotificationsService, Framework::ILocalNotificationService>(session)));
    EXPECT_TRUE((BoundTo<PlayerProfileService, IPlayerProfileViewModel>(session)));
    EXPECT_TRUE((BoundTo<DeepLinkService, IDeepLinkService>(session)));
    EXPECT_TRUE((BoundTo<AdvertisementApiService, IAdvertisementApiService>(session)));
    EXPECT_TRUE((BoundTo<RewardedVideoService, IRewardedVideoService>(session)));
    EXPECT_TRUE((BoundTo<OverlayPopUpService, Framework::IOverlayPopUpViewModel>(session)));
    // No feature was handed to Start, so this contract resolves to its null object: code that asks
    // for it gets an object whether or not the feature is there.
    EXPECT_TRUE((BoundTo<NullCrmTriggerService, ICrmTriggerService>(session)));
    // The ads layer was started for the session.
    EXPECT_EQ(app.rewardedAds->InitializeCount(), 1);
}

// The log-in scene runs its service: the start sends its first analytics and activates the social SDK.
TEST_F(ApplicationStartTest, TheLogInSceneBindsItsServiceForTheLogInScreen) {
    // Set before Start, because the log-in scene is loaded from then on and the choice would come
    // too late afterwards.
    app.logInService = true;
    app.Start(true);
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::LogIn));
    Engine::Scene* logIn = app.project->Scenes().GetSceneByName("LogIn");
    // A fatal check, since the scene pointer is dereferenced on the next line.
    ASSERT_NE(logIn, nullptr);
    Di::Container& scene = app.project->Scenes().ContextOf(*logIn)->Container();
    EXPECT_TRUE((BoundTo<LogInService, ILogInViewModel>(scene)));
    // At least one activation is asked for, not exactly one, so a repeated call does not fail the
    // test.
    EXPECT_GE(app.facebookSdk->InitCount(), 1);
    EXPECT_TRUE(log.HasLineContaining("first_splash_shown"));
}

// The shipped release configuration hangs the three analytics sinks on the "analytics" logger.
TEST_F(ApplicationStartTest, TheReleaseLoggingSendsAnalyticsToTheThreeSinks) {
    // The shipped logging configuration is applied on request; the other tests here leave this
    // flag alone.
    app.Start(true, [](ApplicationComposition& composition) { composition.configureLogging = true; });
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::LogIn));
    // The sinks belong to the logging repository and not to the container, so they are found by
    // appender name and then cast to tell the class behind each name.
    auto repository = Logging::Repository::Find(Framework::Log::RepositoryName);
    ASSERT_NE(repository, nullptr);
    EXPECT_NE(
        std::dynamic_pointer_cast<AppsFlyerAnalyticsAppender>(repository->FindAppender("AppsFlyerAnalytics")),
        nullptr);
    EXPECT_NE(
        std::dynamic_pointer_cast<FirebaseAnalyticsAppender>(repository->FindAppender("FirebaseAnalytics")),
        nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AwsAnalyticsAppender>(repository->FindAppender("AwsAnalytics")),
              nullptr);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::first_splash_shown);
    EXPECT_FALSE(app.analyticsSdk->Events().empty());
}

// In this branch the composition's mock callbacks do the binding. The test hands in two of them
// and checks that the container returns those same objects, while the navigator, the loading
// screen and the event system stay absent.
TEST_F(ApplicationStartTest, TheMockBranchBindsOnlyTheHandedInMockServices) {
    auto support = std::make_shared<FakeSupportService>();
    auto facebook = std::make_shared<Framework::FakeFacebookService>();
    app.Start(false, [&](ApplicationComposition& composition) {
        composition.mockSupportDesk = [support](Di::Container& container) {
            // The cast gives the contract's own pointer type, so the instance is bound as the
            // contract. The test keeps its own pointer to compare identity later.
            container.Bind<ISupportService>().FromInstance(
                std::static_pointer_cast<ISupportService>(support));
        };
        composition.mockFacebook = [facebook](Di::Container& container) {
            container.Bind<Framework::IFacebookService>().FromInstance(
                std::static_pointer_cast<Framework::IFacebookService>(facebook));
        };
    });
    // Frames are stepped by hand because RunUntilSettledIn resolves the navigator, which has no
    // binding here.
    app.driver.StepFrames(5);
    ASSERT_NE(app.project->Context(), nullptr);
    Di::Container& container = app.Container();
    EXPECT_EQ(container.Resolve<ISupportService>(), support);
    EXPECT_EQ(container.Resolve<Framework::IFacebookService>(), facebook);
    EXPECT_FALSE(container.HasBinding<Framework::IApplicationService>());
    EXPECT_FALSE(container.HasBinding<Framework::ILoadingScreenService>());
    EXPECT_TRUE(app.world.FindObjectsOfType<Engine::EventSystem>(true).empty());
    // With no navigator to move on, the Start scene is still the loaded one.
    EXPECT_EQ(app.LoadedScenes(), std::vector<std::string>{"Start"});
}

// The refusal has to stop the start before an app-wide context exists and has to be logged.
// RunUntilSettledIn cannot be used, as it reports a null context as a failure.
TEST_F(ApplicationStartTest, AReleaseBuildRefusesTheMockBranchWithALoggedError) {
    app.Start(false, [](ApplicationComposition& composition) { composition.releaseBuild = true; });
    app.driver.StepFrames(5);
    EXPECT_EQ(app.project->Context(), nullptr);
    EXPECT_TRUE(log.HasLineContaining("A release build cannot run the mock services"));
    EXPECT_TRUE(log.HasLineContaining("The application could not start"));
}

TEST_F(ApplicationStartTest, AfterALogInWithTheNewLobbyTheLobbyAndTheSlotSceneLoadByAddress) {
    app.Start(true);
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::LogIn));
    // Maps the name the navigator uses to the address that is loaded, so asking for "Lobby" gives
    // the scene "Lobby_v4". The mapping has to be there before LogInSuccessful, which starts the
    // lobby load.
    Framework::Config::AddAddressableScene("Lobby", "Lobby_v4");
    Framework::Config::AddAddressableScene("Game_Slot", "Game_Slot");
    Navigator()->LogInSuccessful();
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::Lobby));
    EXPECT_EQ(app.LoadedScenes(), (std::vector<std::string>{"Overlay", "Lobby_v4"}));

    Framework::ShowGameModel slot;
    slot.GameId = "slot";
    // The game type leads to the "Game_Slot" scene registered above. The game takes the lobby's
    // place while Overlay stays, and BackToLobby has to find the lobby by its address again.
    slot.GameType = Api::game_type_slot;
    Navigator()->PlayGame(slot);
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::Game));
    EXPECT_EQ(app.LoadedScenes(), (std::vector<std::string>{"Overlay", "Game_Slot"}));
    Navigator()->BackToLobby();
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::Lobby));
    EXPECT_EQ(app.LoadedScenes(), (std::vector<std::string>{"Overlay", "Lobby_v4"}));
}

TEST_F(ApplicationStartTest, AFeatureHandedInReplacesItsNullObjectAndANewPlayerReachesTheTutorial) {
    auto tutorial = std::make_shared<FakeTutorialViewModel>();
    // This is what sends the player to the tutorial: with an unfinished tutorial the log-in leads
    // to the Tutorial state, while the tests that hand in no tutorial feature reach Lobby.
    tutorial->isTutorialFinished = false;
    Features features{Testing::SessionFeature("tutorial", [tutorial](Di::Container& container) {
        container.Bind<ITutorialViewModel>().FromInstance(
            std::static_pointer_cast<ITutorialViewModel>(tutorial));
    })};
    // The empty second argument leaves the composition as the fixture made it; only the features
    // differ.
    app.Start(true, {}, features);
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::LogIn));
    Navigator()->LogInSuccessful();
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::Tutorial));
    EXPECT_EQ(app.LoadedScenes(), (std::vector<std::string>{"Overlay", "Tutorial"}));
    // The vector holds every recorded call, so a second PlayTutorial would fail as well as a
    // missing one.
    EXPECT_EQ(tutorial->calls, std::vector<std::string>{"PlayTutorial"});
    // The tutorial can restart the application: the overlay goes with the single load of the log-in.
    Navigator()->RestartApplication();
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::LogIn));
    EXPECT_EQ(app.LoadedScenes(), std::vector<std::string>{"LogIn"});
}

// The session's deep links show the overlay's expired-link pop-up when the server calls a link expired
// (error 24). The session's own server fake refuses every link so.
class ExpiredLinks final : public Net::Testing::FakeApplicationApiService {
public:
    // The refusal travels as an error in the returned observable and is not thrown by the call
    // itself, so it reaches the caller the way a server reply does. Status 400 alone does not say
    // why the link was refused; the code in the body does.
    Net::ApiReply<Api::DeepLinkResponse> SendDeepLinkToServer(const std::string& id) override {
        Framework::ApiServerError body;
        body.code = Api::deeplink_expired;
        return Rx::Observable<>::Throw<std::shared_ptr<Api::DeepLinkResponse>>(
            Framework::HttpApiErrorException("The link was refused: " + id, 400, body));
    }
};

TEST_F(ApplicationStartTest, AnExpiredLinkShowsTheOverlaysExpiredLinkPopUp) {
    // The pop-up is created from a template in the catalog, so the templates are added before the
    // application starts.
    OverlayPopUpTemplates::Add(*app.catalog);
    Features features{Testing::SessionFeature("expired links", [](Di::Container& container) {
        container.Bind<Net::IApplicationApiService>().FromInstance(
            std::static_pointer_cast<Net::IApplicationApiService>(std::make_shared<ExpiredLinks>()));
    })};
    app.Start(true, {}, features);
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::LogIn));
    Navigator()->LogInSuccessful();
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::Lobby));
    Engine::Scene* overlay = app.project->Scenes().GetSceneByName("Overlay");
    Di::Container& session = app.project->Scenes().ContextOf(*overlay)->Container();
    // The service comes from the session container, whose API service the feature above has
    // replaced with the refusing fake.
    session.Resolve<IDeepLinkService>()->ActivateDeepLink("vandrel://old");
    app.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    // A closed pop-up may still be found in the world, so only views that are not closed are
    // gathered. Comparing the whole list also shows that no other pop-up is open beside the
    // expected one.
    std::vector<std::string> open;
    for (Framework::APopUpView* view : app.world.FindObjectsOfType<Framework::APopUpView>(false)) {
        if (!view->IsClosed()) {
            open.push_back(view->Object().Name());
        }
    }
    EXPECT_EQ(open, std::vector<std::string>{"DeepLinkExpiredPopUp"});
}

// The canned errors that offer support open the support desk of the production branch on confirm.
TEST_F(ApplicationStartTest, TheErrorsThatOfferSupportOpenTheSupportDesk) {
    // Collects each fake desk as it is made, so the test can look at the newest one and count them
    // all at the end.
    std::vector<std::shared_ptr<Support::FakeSupportDeskSdk>> desks;
    app.Start(true, [&desks](ApplicationComposition& composition) {
        composition.resources->Add<Engine::SceneTemplate>(
            "Zendesk", Engine::SceneTemplate::Build("Zendesk", [&desks](Engine::SceneObject& root) {
                // Replaces the component's SDK factory when the template is built. The fake is
                // already Initialised when it is handed over, so the support request does not wait
                // for a start that nothing here would complete.
                root.AddComponent<ZendeskMain>().makeSdk = [&desks] {
                    desks.push_back(std::make_shared<Support::FakeSupportDeskSdk>());
                    desks.back()->SetStatus(Support::InitialisationStatus::Initialised);
                    return desks.back();
                };
            }));
    });
    ASSERT_TRUE(RunUntilSettledIn(ApplicationState::LogIn));
    auto popUps = app.Container().Resolve<Framework::IGenericPopUpViewModel>();
    // Both error ids run through the same steps in one application, so each round also needs the
    // pop-up of the round before to be gone: the size check would otherwise find two views.
    for (Framework::GenericErrorPopupId id : {Framework::GenericErrorPopupId::StorePurchaseValidationError,
                                              Framework::GenericErrorPopupId::StoreAdditionalRewardError}) {
        SCOPED_TRACE(static_cast<int>(id));
        auto shown = popUps->ShowErrorPopUp(id, {}).Subscribe();
        app.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
        const auto open = app.world.FindObjectsOfType<Framework::GenericPopUpView>(false);
        ASSERT_EQ(open.size(), 1u);
        open.front()->Confirm();
        app.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(desks.empty());
        EXPECT_EQ(desks.back()->CreateRequests(), std::vector<std::string>{""});
        shown.Dispose();
    }
    // Two errors give two desks, which means that each opening builds its own SDK and does not
    // reuse the last one.
    EXPECT_EQ(desks.size(), 2u);
}

}  // namespace
}  // namespace Tovak::Application
