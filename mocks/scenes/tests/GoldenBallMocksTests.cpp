// The golden ball drop's server-less back ends on the manual clock (the canned event and the statistics
// simulation), and its test scene on the program's mock composition.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "liveops/views/goldenball/GameField.h"
#include "liveops/views/goldenball/GoldenBallDropPopupView.h"
#include "mocks/NotSupportedException.h"
#include "mocks/scenes/goldenball/GoldenBallDropSimulationService.h"
#include "mocks/scenes/goldenball/GoldenBallDropTester.h"
#include "mocks/scenes/goldenball/GoldenBallScene.h"
#include "mocks/scenes/goldenball/MockGoldenBallDropService.h"
#include "mocks/scenes/tests/MockSceneFixture.h"
#include "platform/core/Random.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/ui/Label.h"
#include "protocol/api/GoldenBallEventResponse.pb.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;
using Bumper = Application::IGoldenBallDropViewModel::Bumper;

// A back end started on the manual clock, its canned event loaded.
template <class Service>
struct Started {
    // The members are built before this body runs, so the service is constructed ahead of the
    // reseed, and what it draws from here on is the same in each run. Initialize alone leaves the
    // event unloaded: the one frame stepped here brings the load in, so a test can read the event
    // at once.
    Started() {
        Core::Random::Shared().Reseed(7);
        service->Initialize();
        driver.Step();
    }
    // Runs before any member is destroyed, so the service is disposed while the driver's clock,
    // the log capture and the subscriptions still exist.
    ~Started() { service->Dispose(); }

    // Matches the bumper's own index, not its place in the list: the mock puts the bumper with
    // index 1 first. Returns null when no bumper has the index. The result is the service's own
    // object, so points set through it count at the next hit.
    Bumper BumperAt(int index) {
        for (const Bumper& bumper : service->GetBumpers(3)) {
            if (bumper->index() == index) {
                return bumper;
            }
        }
        return nullptr;
    }
    // The value of the only drop answer, once it came; -1 before.
    int Drop() {
        // Cleared first, so the answer of an earlier drop can't pass for this one's. All drops
        // share this field: with several in flight it holds whichever answer came last.
        answer = -1;
        // The handle is kept because the answer may come after this call returns. A service that
        // answers during Subscribe makes Drop return 1 or 0 directly; one that answers later
        // leaves -1, and the test reads the field after running the clock.
        subscriptions.push_back(
            service->Drop().Subscribe([this](bool granted) { answer = granted ? 1 : 0; }));
        return answer;
    }

    // Declared first, so it is built before the service and destroyed after it.
    Core::TestDriver driver;
    Application::Testing::AppLogCapture log;
    std::shared_ptr<Service> service = std::make_shared<Service>();
    std::vector<Rx::Disposable> subscriptions;
    int answer = -1;
};

TEST(MockGoldenBallDropServiceTest, BeforeItsFirstLoadNothingIsKnownAndADisposedServiceNeverLoads) {
    Core::TestDriver driver;
    // Built directly instead of through Started, whose constructor would already have loaded the
    // event.
    MockGoldenBallDropService mock;
    int loads = 0;
    const Core::EventConnection loaded = mock.EventConfigChanged().Connect([&loads] { ++loads; });
    EXPECT_EQ(mock.EventId(), "");
    EXPECT_EQ(mock.GoldenBallsAmount(), 0);
    EXPECT_EQ(mock.Multiplier(), 1);
    EXPECT_FALSE(mock.IsCompleted()) << "nothing to complete before the load";
    EXPECT_FALSE(mock.IsEnabled());
    EXPECT_TRUE(mock.Baskets().empty());
    EXPECT_GT(mock.GetEndTime(), driver.Clock().UtcNow()) << "the canned event runs a day";
    mock.Initialize();
    // No frame runs between Initialize and Dispose, so the load is still pending here. The second
    // run afterwards would be ample for it to arrive if Dispose had left it scheduled.
    mock.Dispose();
    driver.RunFor(TimeSpan::FromSeconds(1), 10);
    EXPECT_EQ(loads, 0) << "the first load ends with the service";
}

TEST(MockGoldenBallDropServiceTest, TheCannedEventLoadsAFrameLaterWithItsMultipliersFromFive) {
    Started<MockGoldenBallDropService> s;
    MockGoldenBallDropService& mock = *s.service;
    EXPECT_EQ(mock.EventId(), "test_event");
    EXPECT_TRUE(mock.IsActive());
    EXPECT_EQ(mock.Baskets(), (std::vector<int>{1, 2, 3, 4, 3, 2, 1}));
    ASSERT_EQ(mock.Milestones().size(), 5u);
    EXPECT_EQ(mock.Milestones().back().required_points(), 1600);
    // The starting balance is drawn, so its range is checked and not one number; tests that need
    // the balance read it first and compare against that.
    EXPECT_GE(mock.GoldenBallsAmount(), 50);
    EXPECT_LE(mock.GoldenBallsAmount(), 249);
    std::vector<int> stepped{mock.Multiplier()};
    // Six presses go once round the six multipliers: from 5 up to 25, back to 1, and on to 5
    // again.
    for (int press = 0; press < 6; ++press) {
        mock.IncreaseMultiplier();
        stepped.push_back(mock.Multiplier());
    }
    EXPECT_EQ(stepped, (std::vector<int>{5, 10, 25, 1, 2, 3, 5}));

    // The charged bumper first, then the free ones; more than the event holds is logged.
    const std::vector<Bumper> three = mock.GetBumpers(3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0]->index(), 1);
    EXPECT_EQ(mock.GetBumpers(5).size(), 3u);
    EXPECT_EQ(s.log.Count("GoldenBallDropView requests 5 bumpers, but model has only 3"), 1);
    EXPECT_THROW(mock.ClaimCardPrize("card", Api::CellPrize()), NotSupportedException);
    EXPECT_THROW(mock.TrySendCachedResult(), NotSupportedException);
}

TEST(MockGoldenBallDropServiceTest, ADropCostsTheMultiplierHalfASecondLaterAndARefusalCostsNothing) {
    Started<MockGoldenBallDropService> s;
    MockGoldenBallDropService& mock = *s.service;
    const int balance = mock.GoldenBallsAmount();
    EXPECT_EQ(s.Drop(), -1) << "answered after half a second";
    // Stops just short of the half second; the next 0.1 seconds carry the clock to 0.55, past the
    // answer. The balance is unchanged until then, so the cost is taken with the answer and not at
    // the request.
    s.driver.RunFor(TimeSpan::FromSeconds(0.45), 10);
    EXPECT_EQ(mock.GoldenBallsAmount(), balance);
    s.driver.RunFor(TimeSpan::FromSeconds(0.1), 10);
    EXPECT_EQ(s.answer, 1);
    EXPECT_EQ(mock.GoldenBallsAmount(), balance - 5);

    // At x25 the balance runs out; the refusal says what was asked, spends nothing, and x1 drops again.
    mock.IncreaseMultiplier();
    mock.IncreaseMultiplier();
    // Ends with 0 to 24 balls left, too few for a drop at x25. From the highest possible start,
    // 249 - 5 = 244, nine drops cost 225 and leave 19.
    while (mock.GoldenBallsAmount() >= 25) {
        s.Drop();
        // Waits out each answer before the balance is read again, since the cost is not taken
        // earlier. The assertion after it ends the test on a refusal, which would otherwise leave
        // the balance unchanged and the loop endless.
        s.driver.RunFor(TimeSpan::FromSeconds(0.6), 10);
        ASSERT_EQ(s.answer, 1);
    }
    const int left = mock.GoldenBallsAmount();
    // Unlike a granted drop, a refusal arrives inside Subscribe, so Drop returns 0 and not -1 with
    // no time run.
    EXPECT_EQ(s.Drop(), 0) << "refused at once";
    EXPECT_EQ(mock.GoldenBallsAmount(), left);
    EXPECT_EQ(s.log.Count("Not enough golden balls. Required: 25, Available: " + std::to_string(left)), 1);
    // 25 is the last multiplier, so one press wraps to 1.
    mock.IncreaseMultiplier();
    EXPECT_EQ(mock.Multiplier(), 1);
    // When the balance came out an exact multiple of 25 nothing is left, and even x1 could not be
    // paid.
    if (left > 0) {
        s.Drop();
        s.driver.RunFor(TimeSpan::FromSeconds(0.6), 10);
        EXPECT_EQ(s.answer, 1);
        EXPECT_EQ(mock.GoldenBallsAmount(), left - 1);
    }
}

TEST(MockGoldenBallDropServiceTest, BumpersChargeByTheMultiplierAndALandingScoresItsShownValueOnce) {
    Started<MockGoldenBallDropService> s;
    MockGoldenBallDropService& mock = *s.service;
    std::vector<bool> resets;
    const Core::EventConnection reset =
        mock.OnGameReset().Connect([&resets](bool pending) { resets.push_back(pending); });
    const Bumper charged = s.BumperAt(1);
    ASSERT_NE(charged, nullptr);
    std::vector<int> shown;
    for (int hit = 0; hit < 4; ++hit) {
        // Each hit adds the multiplier, 5, and returns the total reached by it. The fourth returns
        // 25, the value to show, although completing the bumper has already put its stored points
        // back to 0.
        shown.push_back(mock.TriggerBumper(*charged));
    }
    EXPECT_EQ(shown, (std::vector<int>{10, 15, 20, 25}));
    EXPECT_EQ(charged->points(), 0);
    EXPECT_EQ(charged->completed_counter(), 1);
    EXPECT_EQ(s.log.Count("MockGoldenBallDropService::TriggerBumper(1): "), 4);

    // The basket of 4 hole points shows 20 at x5, and the landing adds 20.
    mock.TriggerHit(0, 3, 20, 0);
    EXPECT_EQ(mock.Points(), 20);
    // The points count at the landing itself, but the reset follows half a second later, so
    // nothing has been raised at 0.45 seconds.
    s.driver.RunFor(TimeSpan::FromSeconds(0.45), 10);
    EXPECT_TRUE(resets.empty());
    s.driver.RunFor(TimeSpan::FromSeconds(0.1), 10);
    // The flag tells whether a bumper was completed during the drop. Here one was, and the reset
    // also clears its completion count, which is why the next drop can report false.
    EXPECT_EQ(resets, std::vector<bool>{true});
    EXPECT_EQ(charged->completed_counter(), 0);

    // A single hit that leaves this bumper short of completion, so the landing after it resets
    // with false.
    mock.TriggerBumper(*s.BumperAt(0));
    mock.TriggerHit(1, 0, 5, 0);
    s.driver.RunFor(TimeSpan::FromSeconds(0.6), 10);
    EXPECT_EQ(resets, (std::vector<bool>{true, false})) << "no bumper completed in the second drop";
    EXPECT_EQ(mock.Points(), 25);

    EXPECT_FALSE(mock.IsCompleted());
    // 25 points are already scored, and 25 + 1575 = 1600 is exactly the last milestone: reaching
    // it is enough, and it also ends the active state.
    mock.TriggerHit(1, 3, 1575, 0);
    EXPECT_TRUE(mock.IsCompleted()) << "1600 points reach the last milestone";
    EXPECT_FALSE(mock.IsActive());
}

TEST(GoldenBallDropSimulationServiceTest, EachBatchIsReportedWhenItsLastBallLandsAndThenStartsAgain) {
    Started<GoldenBallDropSimulationService> s;
    GoldenBallDropSimulationService& simulation = *s.service;
    int resets = 0;
    const Core::EventConnection reset = simulation.OnGameReset().Connect([&resets](bool pending) {
        EXPECT_FALSE(pending);
        ++resets;
    });
    EXPECT_EQ(simulation.Baskets(), (std::vector<int>{1, 10, 25, 75, 25, 10, 1}));
    // The simulation has no multiplier to step: the call is accepted and the value stays 1.
    simulation.IncreaseMultiplier();
    EXPECT_EQ(simulation.Multiplier(), 1);

    EXPECT_EQ(s.Drop(), 1) << "free and granted at once";
    // The arguments are tube, basket, points and bumper hits. The report numbers tubes from 1 and
    // baskets from 0, so tube 0 prints as Tube[1] while basket 3 stays Basket[3].
    simulation.TriggerHit(0, 3, 75, 2);
    EXPECT_EQ(s.log.Count("Simulation Results:\n"
                          "- Tube[1]: Balls = 1, Points = 75, AverageBumpersHits = 2.00\n"
                          "\n"
                          "- Basket[3]: Balls = 1, Points = 75, Chance = 100.00%\n"
                          "\n"
                          "- Total Balls = 1, Total Points = 75"),
              1);
    // With one ball dropped and one landed the batch is over at once, so the report and the reset
    // both come inside TriggerHit with no time run.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(simulation.Points(), 0);

    // Three balls in flight: one report, after the third, the groups in index order.
    for (int ball = 0; ball < 3; ++ball) {
        s.Drop();
    }
    // The tubes land out of order on purpose, to show that the report sorts its groups.
    simulation.TriggerHit(2, 3, 75, 0);
    simulation.TriggerHit(0, 2, 25, 1);
    EXPECT_EQ(resets, 1);
    simulation.TriggerHit(0, 3, 75, 0);
    EXPECT_EQ(resets, 2);
    // Tube 0 took two balls, 25 + 75 = 100 points and (1 + 0) / 2 = 0.50 hits on average. Basket 3
    // caught two of the three balls, 66.67%. The single ball of the first batch is not counted in.
    EXPECT_EQ(s.log.Count("- Tube[1]: Balls = 2, Points = 100, AverageBumpersHits = 0.50\n"
                          "- Tube[3]: Balls = 1, Points = 75, AverageBumpersHits = 0.00\n"
                          "\n"
                          "- Basket[2]: Balls = 1, Points = 25, Chance = 33.33%\n"
                          "- Basket[3]: Balls = 2, Points = 150, Chance = 66.67%\n"
                          "\n"
                          "- Total Balls = 3, Total Points = 175"),
              1);

    // A landing without its drop takes the balance below 0: no report until drops bring it back to 0.
    simulation.TriggerHit(0, 0, 1, 0);
    s.Drop();
    EXPECT_EQ(resets, 2);
    // Balls in flight go from -1 after the stray landing to 0 with the first drop, which reports
    // nothing since only a landing closes a batch. This drop makes it 1, and the landing below
    // brings it to 0 and reports.
    s.Drop();
    simulation.TriggerHit(0, 0, 1, 0);
    EXPECT_EQ(resets, 3);
}

TEST(GoldenBallDropSimulationServiceTest, BumpersChargeByOneAndTheirCompletionsEndWithTheBatch) {
    Started<GoldenBallDropSimulationService> s;
    GoldenBallDropSimulationService& simulation = *s.service;
    const Bumper bumper = s.BumperAt(0);
    ASSERT_NE(bumper, nullptr);
    EXPECT_EQ(simulation.TriggerBumper(*bumper), 1);
    EXPECT_EQ(s.log.Count("GoldenBallDropSimulationService::TriggerBumper"), 0)
        << "a hit below the requirement";
    bumper->set_points(9);
    EXPECT_EQ(simulation.TriggerBumper(*bumper), 10);
    EXPECT_EQ(bumper->points(), 0);
    EXPECT_EQ(bumper->completed_counter(), 1);
    EXPECT_EQ(s.log.Count("GoldenBallDropSimulationService::TriggerBumper(0): 0 / 10, 1"), 1);
    // One drop and its landing make a whole batch, and the end of the batch clears the completion
    // count.
    s.Drop();
    simulation.TriggerHit(1, 4, 25, 2);
    EXPECT_EQ(bumper->completed_counter(), 0);
    EXPECT_THROW((void)simulation.GetEndTime(), NotSupportedException);
    EXPECT_THROW(simulation.SetIntroSeen(), NotSupportedException);
}

// The scene's tester opens the pop-up at the first load; a drop from it costs the multiplier, its ball
// lands and scores, and the controls come back.
TEST(GoldenBallSceneTest, TheTesterOpensThePopUpOnTheCannedEventAndADropLandsAndScores) {
    // The ball leaves its tube at a drawn offset: a fixed seed keeps its path, and so the run, the same.
    // Besides 7, the seeds whose balls once stayed on the board and scored nothing.
    for (const unsigned seed : {7u, 28u, 47u, 105u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seeded before the scene opens, so the drawn starting balance is fixed along with the
        // ball's path.
        Core::Random::Shared().Reseed(seed);
        MockSceneFixture f;
        f.Open(GoldenBallSceneName);
        f.driver.RunFor(TimeSpan::FromSeconds(1));
        Di::Container& container = f.SceneContainer();
        const auto mock = container.Resolve<MockGoldenBallDropService>();
        ASSERT_EQ(container.Resolve<Application::IGoldenBallDropViewModel>(), mock);
        Views::GoldenBallDropPopupView* popUp = nullptr;
        // The pop-up need not be under the tester's own scene, so the roots of every scene are
        // searched and the first match is kept.
        for (const Engine::Scene* other : f.world.Scenes()) {
            for (Engine::SceneObject* root : other->Roots()) {
                popUp = popUp != nullptr ? popUp
                                         : root->GetComponentInChildren<Views::GoldenBallDropPopupView>(true);
            }
        }
        ASSERT_NE(popUp, nullptr) << ::testing::PrintToString(f.log->Texts());
        EXPECT_FALSE(popUp->IsClosed());
        EXPECT_EQ(popUp->_multiplierText->Text(), "x5");
        // Read before the drop, as the starting balance is drawn; the cost is checked against it
        // afterwards.
        const int balance = mock->GoldenBallsAmount();
        EXPECT_EQ(popUp->_balanceText->Text(), std::to_string(balance));
        // One picture is enough, so the other seeds only repeat the checks.
        if (seed == 7) {
            f.Shoot("golden-ball-scene.png");
        }

        popUp->_dropBallButtons[1]->OnClick().Raise();
        // Within the board's bound for a ball's time on it, at 60 frames a second.
        ASSERT_TRUE(f.driver.RunUntil([&] { return mock->Points() > 0; },
                                      static_cast<int>(Views::GameField::StuckSeconds * 60)))
            << "the ball lands";
        EXPECT_EQ(mock->GoldenBallsAmount(), balance - 5);
        EXPECT_EQ(popUp->_balanceText->Text(), std::to_string(balance - 5));
        // The reset comes half a second after the landing, so a full second is run before the
        // buttons are checked.
        f.driver.RunFor(TimeSpan::FromSeconds(1));
        EXPECT_TRUE(popUp->_dropBallButtons[1]->Interactable()) << "the reset frees the controls";
        // Which basket the ball reaches is left open. Each basket's hole points are multiplied by
        // 5, for example 4 to 20, so one landing gives a multiple of 5.
        EXPECT_EQ(mock->Points() % 5, 0) << "a basket's value at x5";
    }
}

TEST(GoldenBallSceneTest, TheSimulationSceneBindsTheSimulation) {
    MockSceneFixture f;
    f.Open(GoldenBallSimulationSceneName);
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    // Resolves by the interface that the views use and then checks the concrete type. The cast
    // gives null if the scene had bound some other back end.
    EXPECT_NE(std::dynamic_pointer_cast<GoldenBallDropSimulationService>(
                  f.SceneContainer().Resolve<Application::IGoldenBallDropViewModel>()),
              nullptr);
}

}  // namespace
}  // namespace Tovak::Mock
