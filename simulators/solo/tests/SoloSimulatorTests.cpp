/*
 * Runs the offline slot hosts in a test scene whose driver advances game time by hand, so the
 * one-second answer needs no real waiting. A fixture adds a simulator, spins it and sums its
 * outcomes. The tests cover where a spin's result comes from, Sunqueen's scripted story, the
 * auto-spin limit, a destroyed simulator and the scene installer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/rx/testing/Recorder.h"
#include "simulators/solo/MockGoldvaleContainerService.h"
#include "simulators/solo/MockSlotGameContainerMonoInstaller.h"
#include "simulators/solo/MockSunqueenContainerService.h"

namespace Tovak::Slots {
namespace {

// Holds one simulator in its own scene. The pointer does not own it and names the last one added,
// so a test that destroys the simulator itself must clear the pointer.
struct SimulatorFixture {
    template <class T>
    T& Add() {
        T& made = scene.scene.CreateObject("Simulator").AddComponent<T>();
        made.Initialize();
        simulator = &made;
        return made;
    }
    // The body runs before the members are destroyed, so the scene and its simulator still exist
    // when Dispose is called.
    ~SimulatorFixture() {
        if (simulator != nullptr) {
            simulator->Dispose();
        }
    }
    // Spins and runs the frames of the second the answer takes; the number of answers heard.
    int SpinAndWait(int betIndex = 0) {
        // The callback holds this local by reference while its subscription outlives the call, so
        // the answer has to arrive within the 1.1 s run below.
        int answers = 0;
        subscriptions.push_back(
            simulator->Spin(betIndex).Subscribe([&answers](const Rx::Unit&) { ++answers; }));
        // Stopping at 0.9 s and then at 1.1 s brackets the one-second answer without relying on a
        // frame that falls exactly on it.
        scene.driver.RunFor(Core::TimeSpan::FromSeconds(0.9));
        EXPECT_EQ(answers, 0) << "the answer takes a second";
        scene.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
        return answers;
    }
    int Multipliers() const {
        int sum = 0;
        for (const auto& outcome : simulator->Outcomes()) {
            sum += outcome->Multiplier();
        }
        return sum;
    }

    Engine::Testing::SceneFixture scene;
    AMockSlotGameContainerService* simulator = nullptr;
    std::vector<Rx::Disposable> subscriptions;
};

TEST(SoloSimulatorTest, SceneStopsAndOutcomesWinOverTheGeneratorAndCheatStopsLastOneSpin) {
    struct Case {
        const char* name;
        std::vector<int> reelStops;
        std::vector<MockSlotOutcome> outcomes;
        std::vector<int> cheat;
        std::vector<int> first;
        int multipliers;
    };
    MockSlotOutcome five;
    five.multiplier = 5;
    // Cheat stops replace reel by reel: {-1, 5} over {12, 12, 12} keeps the first reel, sets the
    // second to 5 and leaves the third, which has no entry, giving {12, 5, 12}. Over {4, 4, 4},
    // {7, -1, 8, 9} gives {7, 4, 8}, the fourth entry having no reel. The outcomes stay as they
    // were, so the multipliers are still 20 and 0.
    const std::vector<Case> cases = {
        {"the generator", {}, {}, {}, {12, 12, 12}, 20},
        {"scene stops alone", {1, 2, 3}, {}, {}, {1, 2, 3}, 0},
        {"scene stops and outcomes", {1, 2, 3}, {five, five}, {}, {1, 2, 3}, 10},
        {"cheat stops on the generator", {}, {}, {-1, 5}, {12, 5, 12}, 20},
        {"cheat stops past the reels", {4, 4, 4}, {}, {7, -1, 8, 9}, {7, 4, 8}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatorFixture f;
        auto& goldvale = f.Add<MockGoldvaleContainerService>();
        goldvale._reelStops = c.reelStops;
        goldvale._slotOutcomes = c.outcomes;
        goldvale._cheatReelStops = c.cheat;
        goldvale._freeSpinsLeft = 3;
        EXPECT_EQ(f.SpinAndWait(), 1);
        EXPECT_EQ(goldvale.ReelStops(), c.first);
        EXPECT_EQ(f.Multipliers(), c.multipliers);
        // The scene's 3 is set in each case but shows only with scene stops; a generated spin
        // brings its own count, 0.
        EXPECT_EQ(goldvale.FreeSpinsLeft(), c.reelStops.empty() ? 0 : 3)
            << "the scene's counters go with its stops";
        EXPECT_TRUE(goldvale._cheatReelStops.empty());
        f.SpinAndWait();
        // With the cheat cleared, the second spin shows the plain stops of the same source.
        const std::vector<int> next = c.reelStops.empty() ? std::vector<int>{12, 12, 12} : c.reelStops;
        EXPECT_EQ(goldvale.ReelStops(), next) << "the next spin is unaffected";
    }
}

TEST(SoloSimulatorTest, SunqueensStoryPlaysOnceThroughTheSimulatorAndXpNotifiesEverySpin) {
    SimulatorFixture f;
    auto& sunqueen = f.Add<MockSunqueenContainerService>();
    // A fixed seed keeps the run repeatable; the checks below do not read the random stops.
    sunqueen.Seed(5);
    sunqueen._xp = 40;
    Rx::Testing::Recorder<int> xp;
    xp.Watch(sunqueen.XpReward());
    // The two arrays pair up by spin: on the third, for example, the free spins left rise from 1
    // to 2 and the multipliers add up to 10.
    const int left[] = {2, 1, 2, 1, 0, 0, 0};
    const int multipliers[] = {0, 10, 10, 0, 0, 8, 8};
    for (std::size_t spin = 0; spin < std::size(left); ++spin) {
        SCOPED_TRACE(spin);
        f.SpinAndWait();
        EXPECT_EQ(sunqueen.FreeSpinsLeft(), left[spin]);
        EXPECT_EQ(f.Multipliers(), multipliers[spin]);
    }
    EXPECT_EQ(sunqueen.FreeSpinsWinnings(), 0);
    EXPECT_EQ(sunqueen.FreeSpinIndex(), 7);
    // The first 0 is the value held when the recorder subscribes, followed by one 40 for each of
    // the seven spins.
    EXPECT_EQ(xp.values, (std::vector<int>{0, 40, 40, 40, 40, 40, 40, 40})) << "equal XP notified each spin";
    EXPECT_EQ(sunqueen.Reels().size(), 10u);
    // These are the outcomes of the seventh spin, three that together make the 8 checked in the
    // loop.
    const auto& trigger = sunqueen.Outcomes();
    EXPECT_EQ(trigger.size(), 3u);
}

TEST(SoloSimulatorTest, TheLimitCountsTwentyFiveSpinsAndTheForceEventsNeedAHandler) {
    SimulatorFixture f;
    auto& goldvale = f.Add<MockGoldvaleContainerService>();
    for (int spin = 0; spin < 25; ++spin) {
        EXPECT_TRUE(goldvale.AutoSpinAvailable());
        goldvale.AddSpinToCount();
    }
    // After 25 counted spins 25 < 25 is false. Counting goes on regardless, so the 26th leaves 25
    // − 26 = −1, and Reset clears the count but keeps the limit.
    EXPECT_FALSE(goldvale.AutoSpinAvailable());
    goldvale.AddSpinToCount();
    EXPECT_EQ(goldvale.AutoSpinLeft(), -1);
    goldvale.Reset();
    EXPECT_EQ(goldvale.AutoSpinLeft(), 25);
    EXPECT_TRUE(goldvale.PayForSpin(3000, false));

    goldvale.InvokeForceStop();  // no handler: nothing
    int closes = 0;
    auto handler = goldvale.ForceClose().Connect([&closes] { ++closes; });
    goldvale.InvokeForceClose();
    EXPECT_EQ(closes, 1);
}

TEST(SoloSimulatorTest, ASpinAskedOfASimulatorThatIsGoneNeverAnswers) {
    SimulatorFixture f;
    auto& goldvale = f.Add<MockGoldvaleContainerService>();
    // Spin only prepares the observable here; its work waits for Subscribe, which lets the
    // simulator go in between.
    Rx::Observable<Rx::Unit> spin = goldvale.Spin(0);
    goldvale.Dispose();
    // Cleared so that the fixture's destructor does not dispose a simulator that is already
    // destroyed.
    f.simulator = nullptr;
    Engine::Destroy(goldvale);
    f.scene.driver.Step();
    int answers = 0;
    const Rx::Disposable subscription = spin.Subscribe([&answers](const Rx::Unit&) { ++answers; });
    // Two seconds is twice the usual delay, so a late answer would be heard.
    f.scene.driver.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_EQ(answers, 0);
}

TEST(SoloSimulatorTest, TheInstallerBindsTheSceneSimulatorOrNothing) {
    SimulatorFixture f;
    auto& goldvale = f.Add<MockGoldvaleContainerService>();
    auto& installer =
        f.scene.scene.CreateObject("Installer").AddComponent<MockSlotGameContainerMonoInstaller>();
    {
        // This root context is separate from the one below, so the empty case and the bound one
        // cannot affect each other.
        std::unique_ptr<Di::Context> empty = Di::Context::CreateRoot("Empty");
        installer.InstallBindings(empty->Container());
        EXPECT_FALSE(empty->Container().HasBinding<ISlotGameContainerService>());
    }
    installer._slotGameContainerService = &goldvale;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Scene");
    installer.InstallBindings(context->Container());
    // Comparing addresses shows that both contracts lead to the scene's own component, not to a
    // copy or a second instance.
    EXPECT_EQ(context->Container().Resolve<ISlotGameContainerService>().get(), &goldvale);
    EXPECT_EQ(context->Container().Resolve<SlotClient::ISlotLimitService>().get(), &goldvale);
}

}  // namespace
}  // namespace Tovak::Slots
