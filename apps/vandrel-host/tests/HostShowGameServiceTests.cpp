// The host scene's live-show games: built as the host scene builds them, injected from a context of fakes and
// the hosts' mocks, driven frame by frame on the manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "apps/vandrel-host/HostShowGameService.h"
#include "apps/vandrel-host/HostShowGames.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "framework/images/NullImageViewModel.h"
#include "host/contracts/testing/FakeHostApplicationViewModel.h"
#include "mocks/MockBingoStatisticsService.h"
#include "mocks/MockFeaturesUnlockService.h"
#include "mocks/MockPostTutorialService.h"
#include "mocks/MockTutorialService.h"
#include "mocks/MockWaitingFlowsService.h"
#include "net/testing/FakeShowGameApiService.h"
#include "platform/di/Context.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "protocol/common/RewardWinner.pb.h"
#include "room/contracts/IChatService.h"
#include "room/views/showgames/AShowGameView.h"
#include "room/views/showgames/TriviaGameView.h"

namespace Tovak::HostApplication::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Satisfies the chat binding without a panel in the scene: its calls change nothing but two
// counters.
class QuietChat final : public Application::IChatService {
public:
    void ShowChatPanel() override { ++shown; }
    void HideChatPanel() override { ++hidden; }
    void SetGameConfig(const Net::ChatGameConfig&) override {}
    int shown = 0;
    int hidden = 0;
};

// A show-game view that writes "+name" into the journal when made and "-name" when destroyed.
class MarkedView final : public Application::Views::AShowGameView {
public:
    // Both fields have to be filled before OnCreate runs, because it writes to the journal without
    // a null check. Marked sets them on the template from which the views are made.
    std::string name;
    std::shared_ptr<std::vector<std::string>> journal;

protected:
    void OnCreate() override {
        AShowGameView::OnCreate();
        journal->push_back("+" + name);
    }
    void OnDestroy() override {
        // Written before the base class cleans up, the mirror of OnCreate, where the base comes
        // first.
        journal->push_back("-" + name);
        AShowGameView::OnDestroy();
    }
};

// All the templates of a test write into one shared journal, so it shows the order of events
// across different views and not just within one.
std::shared_ptr<Engine::SceneTemplate> Marked(const std::string& name,
                                              const std::shared_ptr<std::vector<std::string>>& journal) {
    return Engine::SceneTemplate::Build(name, [&](Engine::SceneObject& root) {
        auto& view = root.AddComponent<MarkedView>();
        view.name = name;
        view.journal = journal;
    });
}

struct HostShowGameTest : ::testing::Test {
    Engine::Testing::SceneFixture f;
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Net::Testing::FakeShowGameApiService> api =
        std::make_shared<Net::Testing::FakeShowGameApiService>();
    std::shared_ptr<FakeHostApplicationViewModel> host = std::make_shared<FakeHostApplicationViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("HostShowGames");
    // Not owned: it points into the scene that the fixture holds, and it is null until Start has
    // run.
    HostShowGameService* service = nullptr;
    std::vector<Core::EventConnection> watched;

    // The host scene's show games; with marked views in place of the real ones unless told otherwise.
    void Start(bool realViews = false) {
        f.world.SetScreenSize(1080, 1920);
        HostShowGames::Add(f.scene);
        service = HostShowGames::Find(f.scene);
        // A failed ASSERT leaves only Start and not the test that called it.
        ASSERT_NE(service, nullptr);
        if (!realViews) {
            // Replaced before the scene is injected and started, so the service meets only these
            // views. The names given here are what the tests expect in the journal after "+" and
            // "-".
            service->_showGameSettings = {
                {Api::trivia, true, false, Marked("trivia", journal), Marked("trivia winners", journal)},
                {Api::show_game_wheel, false, false, Marked("wheel", journal),
                 Marked("wheel winners", journal)}};
        }
        Di::Container& c = context->Container();
        Bind<Net::IShowGameApiService>(api);
        Bind<Framework::IMiniGameContainerService>(
            std::make_shared<Framework::FakeMiniGameContainerService>());
        Bind<Application::IFeaturesUnlockService>(std::make_shared<Mock::MockFeaturesUnlockService>());
        Bind<Application::IPostTutorialService>(std::make_shared<Mock::MockPostTutorialService>());
        Bind<Application::ITutorialViewModel>(std::make_shared<Mock::MockTutorialService>());
        Bind<Application::IWaitingFlowsService>(std::make_shared<Mock::MockWaitingFlowsService>());
        Bind<Application::IChatService>(std::make_shared<QuietChat>());
        Bind<Application::IPlayerViewModel>(std::make_shared<Application::FakePlayerViewModel>());
        Bind<BingoClient::IBingoStatisticsViewModel>(std::make_shared<Mock::MockBingoStatisticsService>());
        Bind<Framework::IImageViewModel>(std::make_shared<Framework::NullImageViewModel>());
        Bind<IHostApplicationViewModel>(host);
        Bind<Framework::IAudioService>(audio);
        HostShowGames::Bind(c);
        // The context is started only when all the bindings are in the container and the scene has
        // been handed over for injection.
        Engine::InjectOnStart(*context, f.scene);
        context->Start();
        // The service's events go into the same journal as the views, so one comparison checks
        // both what happened and in what order, such as "+trivia winners" before "Rewarded".
        watched.push_back(
            service->ShowGameRewarded().Connect([this](const auto&) { journal->push_back("Rewarded"); }));
        watched.push_back(service->HideGame().Connect([this] { journal->push_back("Hide"); }));
        // One frame passes here, so each test begins with a scene that has already run.
        f.driver.Step();
    }
    // Disposes the context while the fixture's scene still exists: the destructor's body runs
    // before the members go, and `f`, declared first, goes last.
    ~HostShowGameTest() override { context->Dispose(); }

    template <class Interface, class T>
    void Bind(const std::shared_ptr<T>& instance) {
        // The bound pointer shares ownership with the one the test keeps, so events raised on
        // `api` and calls recorded in `host` or `audio` are those of the very objects the service
        // uses.
        context->Container().Bind<Interface>().FromInstance(std::static_pointer_cast<Interface>(instance));
    }
    // Counted from the manual clock's time at the moment of the call; negative seconds give a time
    // in the past. A notification should be built right before it is raised, as each frame moves
    // the clock on.
    std::string At(double seconds) { return f.driver.Clock().UtcNow().AddSeconds(seconds).ToIsoString(); }
    bool CloseShown() const { return service->_closeButton->Object().ActiveSelf(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            f.driver.Step();
        }
    }

    std::shared_ptr<Api::LiveShowGameNotification> Game(Api::ShowGameId id, double start, double finish) {
        auto game = std::make_shared<Api::LiveShowGameNotification>();
        game->set_id(id);
        game->set_server_time(At(0));
        game->set_start_time(At(start));
        game->set_start_answer_time(At(start));
        game->set_finish_time(At(finish));
        return game;
    }
    std::shared_ptr<Api::LiveShowGameWinnersNotification> Winners(double start, double finish) {
        auto winners = std::make_shared<Api::LiveShowGameWinnersNotification>();
        // Always trivia, so the view expected for it is "trivia winners", whatever game a test
        // plays afterwards.
        winners->set_id(Api::trivia);
        winners->set_server_time(At(0));
        winners->set_start_time(At(start));
        winners->set_finish_time(At(finish));
        return winners;
    }
};

// At 60 frames a second: the winners' view comes after the start gap, the close button and the event one
// frame after the view; a window that has (almost) passed shows nothing but still clears the screen.
TEST_F(HostShowGameTest, WinnersShowAfterTheirStartGapWithTheCloseButtonOneFrameLater) {
    Start();
    struct Case {
        const char* name;
        double start;
        double finish;
        // 3 s at 60 frames a second are 180 frames. 0 means that the view is there as soon as the
        // event has been raised, with no frame in between.
        int framesToView;  // -1: never
    };
    for (const Case c : {Case{"3 s before the start", 3, 10, 180}, Case{"past the start", -2, 5, 0},
                         Case{"0.5 s before the finish", -5, 0.5, -1}}) {
        SCOPED_TRACE(c.name);
        // The last case's view goes at the end of the frame.
        service->DestroyShowGame();
        Frames(1);
        // Cleared only after the frame, so the "-trivia winners" of the case before is gone from
        // the journal and does not count in this one.
        journal->clear();
        host->calls.clear();
        api->showGameRewarded.Raise(Winners(c.start, c.finish));
        // Expected straight after the event and in all three cases, also in the one that never
        // shows a view.
        EXPECT_THAT(host->calls, ElementsAre("ResetRoundInfoData()"));
        if (c.framesToView < 0) {
            // 600 frames are 10 s, far past the finish at 0.5 s, so a view that was merely late
            // would be caught.
            Frames(600);
            EXPECT_THAT(*journal, IsEmpty());
            EXPECT_FALSE(CloseShown());
            continue;
        }
        if (c.framesToView > 0) {
            // Stops one frame short, at 179 of 180, and then takes the last one, which pins the
            // view to its exact frame.
            Frames(c.framesToView - 1);
            EXPECT_THAT(*journal, IsEmpty()) << "not before its start";
            Frames(1);
        }
        EXPECT_THAT(*journal, ElementsAre("+trivia winners"));
        EXPECT_FALSE(CloseShown());
        Frames(1);
        EXPECT_THAT(*journal, ElementsAre("+trivia winners", "Rewarded"));
        EXPECT_TRUE(CloseShown());
        // Unlike a player's, the host's winners stay past their finish time.
        Frames(900);
        EXPECT_NE(service->ActiveWinnerInstance(), nullptr);
    }
}

TEST_F(HostShowGameTest, TheHostClosesTheWinnersAndAnewerNotificationOrABallClearsThem) {
    Start();
    // With a start of 0 the view comes at once and the close button a frame later, so two frames
    // are enough for both.
    api->showGameRewarded.Raise(Winners(0, 10));
    Frames(2);
    ASSERT_TRUE(CloseShown());
    service->_closeButton->OnClick().Raise();
    EXPECT_THAT(audio->calls, ElementsAre("PlaySound(ButtonTap, 0, 1)"));
    // Checked without a frame in between: the click itself lets go of the view and hides the
    // button.
    EXPECT_EQ(service->ActiveWinnerInstance(), nullptr);
    EXPECT_FALSE(CloseShown());

    // A second winners notification while the first waits for its start replaces it.
    Frames(1);
    journal->clear();
    api->showGameRewarded.Raise(Winners(3, 10));
    Frames(60);
    api->showGameRewarded.Raise(Winners(1, 10));
    // The second notification comes at frame 60 and is due at frame 120; the first would have been
    // due at 180. Running on to frame 300 gives a first one that was not dropped the time to show
    // up as a second entry.
    Frames(240);
    EXPECT_THAT(*journal, ElementsAre("+trivia winners", "Rewarded")) << "once, for the second";

    // A ball of the room clears them, and the close button goes with them.
    api->ballCalled.Raise(std::make_shared<Api::BallCallNotification>());
    Frames(1);
    EXPECT_EQ(service->ActiveWinnerInstance(), nullptr);
    EXPECT_FALSE(CloseShown());
}

// The close button stood over the chat once the winners had gone by a road other than DestroyShowGame.
TEST_F(HostShowGameTest, TheCloseButtonGoesWithTheWinnersHoweverTheyGo) {
    Start();
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden at the wheel's finish" : "ended by the base's own clean-up");
        // Clears what the turn before left, so both turns start from an empty screen.
        service->DestroyShowGame();
        Frames(1);
        api->showGameRewarded.Raise(Winners(0, 10));
        Frames(2);
        ASSERT_TRUE(CloseShown());
        if (hidden) {
            service->WheelGameTriggeredFinishState();
        } else {
            // Destroys the view's object without telling the service, which has to notice by
            // itself that the winners are gone.
            service->ActiveWinnerInstance()->Object().Destroy();
        }
        Frames(2);
        EXPECT_FALSE(CloseShown());
    }
}

TEST_F(HostShowGameTest, AGameClearsTheScreenNeverAnswersAndTheWheelHidesAtItsFinish) {
    Start();
    api->showGameRewarded.Raise(Winners(0, 10));
    Frames(2);
    host->calls.clear();
    journal->clear();
    api->showGameTriggered.Raise(Game(Api::show_game_wheel, 0, 2));
    EXPECT_THAT(host->calls, ElementsAre("ResetRoundInfoData()"));
    EXPECT_FALSE(CloseShown());
    Frames(2);
    // The new view is made before the old one's destruction takes effect, hence "+wheel" first.
    ASSERT_THAT(*journal, ElementsAre("+wheel", "-trivia winners"));
    // Together with the two frames above these are 132, just past the wheel's finish at 2 s, or
    // 120 frames. There is no "-wheel" in the journal: the view is hidden by then but not
    // destroyed.
    Frames(130);
    EXPECT_THAT(*journal, ElementsAre("+wheel", "-trivia winners", "Hide")) << "at the wheel's finish";

    int answered = 0;
    // Disposed right after subscribing, so the answer counts only if it comes during Subscribe: a
    // host's answer completes at once, and the check below shows that the api was not called.
    service->SendAnswer(2).Subscribe([&](Rx::Unit) { ++answered; }).Dispose();
    EXPECT_EQ(answered, 1);
    EXPECT_THAT(*api->calls, IsEmpty()) << "nothing is sent";
}

TEST_F(HostShowGameTest, TheWinnersPanelWithItsCloseButtonLooksFinished) {
    // Uses the real views, since the picture is of them; the journal gets no view entries here.
    Start(true);
    auto winners = Winners(0, 10);
    const char* names[] = {"Mia", "Jonathan Appleseed", "Eve", "Sam", "Lou", "Kai"};
    // Six winners with levels 10 to 15 and places 1 to 6, one of them with a name much longer than
    // the rest, so the picture shows how the rows cope with it.
    for (int i = 0; i < 6; ++i) {
        Api::RewardWinner& winner = *winners->add_winners();
        winner.set_display_name(names[i]);
        winner.set_player_level(10 + i);
        winner.set_place(i + 1);
    }
    api->showGameRewarded.Raise(winners);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_NE(service->ActiveWinnerInstance(), nullptr);
    ASSERT_TRUE(CloseShown());
    const std::filesystem::path folder = VANDREL_HOST_SCREENSHOTS;
    std::filesystem::create_directories(folder);
    // The check covers only that the picture could be taken; how the panel looks has to be judged
    // from the file.
    EXPECT_TRUE(Engine::Testing::HeadlessScreen(f.world).Shoot(folder / "host-winners.png"));
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
