/*
 * Drives a payout roll through simulated time and checks what it reports to the host. The host's
 * call list mixes many RollPayout increments with the few calls that start and finalise a roll, so
 * Reported sums the first kind and NotReports keeps the second. A roll goes through Begin with the
 * payout, then Roll with a duration; Finalize may cut it short or be called again after its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "platform/engine/testing/SceneFixture.h"
#include "platform/tasks/Task.h"
#include "slots/contracts/testing/FakeSlotGameContainerService.h"
#include "slots/solo/SlotPayoutRoll.h"

namespace Tovak::Slots {
namespace {

// The component that the roll belongs to; it needs no behaviour of its own.
class Owner final : public Engine::Component {};

struct RollFixture {
    RollFixture() { host->calls = calls; }

    // The sum of the reported increments.
    int Reported() const {
        int sum = 0;
        for (const std::string& call : *calls) {
            if (call.starts_with("RollPayout(")) {
                // The prefix has 11 characters, so "RollPayout(25)" leaves "25)", and stoi stops
                // at the bracket.
                sum += std::stoi(call.substr(11));
            }
        }
        return sum;
    }
    std::vector<std::string> NotReports() const {
        std::vector<std::string> rest;
        for (const std::string& call : *calls) {
            if (!call.starts_with("RollPayout(")) {
                rest.push_back(call);
            }
        }
        return rest;
    }
    void Run(double seconds) { scene.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }

    Engine::Testing::SceneFixture scene;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeSlotGameContainerService> host = std::make_shared<FakeSlotGameContainerService>();
    // Members are initialised in the order declared, so the owner has to follow the scene and come
    // before the roll that uses it.
    Owner& owner = scene.scene.CreateObject("Game").AddComponent<Owner>();
    SlotPayoutRoll roll{owner, host, 0.2F};
};

TEST(SlotPayoutRollTest, RollsUpReportingIncrementsAndCreditsThePayoutOnce) {
    RollFixture f;
    f.roll.Begin(500);  // a bet per line of 100, outcomes of 2 and 3
    Tasks::Task<> rolling = f.roll.Roll(2, {});
    f.Run(1);
    EXPECT_FALSE(rolling.IsCompleted());
    EXPECT_GT(f.roll.Rolling().Value(), 0);
    const int reportsAtHalf = f.Reported();
    EXPECT_GT(reportsAtHalf, 0);
    // 2.1 seconds in total, just past the duration of 2.
    f.Run(1.1);
    EXPECT_TRUE(rolling.IsCompletedSuccessfully());
    EXPECT_EQ(f.NotReports(), (std::vector<std::string>{"StartPayoutRoll", "FinalizePayoutRoll(500)"}));
    // The increments need not add up to the payout but must not exceed it; the final call names
    // the full 500.
    EXPECT_LE(f.Reported(), 500);
    EXPECT_EQ(f.roll.Rolling().Value(), 500);
    // Finishing again credits nothing more.
    f.roll.Finalize();
    EXPECT_EQ(f.NotReports().size(), 2U);
}

TEST(SlotPayoutRollTest, ACutShortSkippedOrEmptyRollCreditsAtMostOnce) {
    struct Case {
        const char* name;
        int payout;
        float duration;
        bool cutShort;
        std::vector<std::string> calls;
    };
    // Without a duration the start call is left out but the payout is still credited; with nothing
    // won neither call is made.
    const std::vector<Case> cases{
        {"cut short", 300, 2, true, {"StartPayoutRoll", "FinalizePayoutRoll(300)"}},
        {"no duration", 300, 0, false, {"FinalizePayoutRoll(300)"}},
        {"nothing won", 0, 2, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RollFixture f;
        f.roll.Begin(c.payout);
        Tasks::Task<> rolling = f.roll.Roll(c.duration, {});
        f.Run(0.5);
        if (c.cutShort) {
            f.roll.Finalize();
        }
        EXPECT_TRUE(rolling.IsCompleted());
        // A repeated Finalize and two more seconds give a second credit the chance to show up.
        f.roll.Finalize();
        f.Run(2);
        EXPECT_EQ(f.NotReports(), c.calls);
        EXPECT_EQ(f.roll.Rolling().Value(), c.payout);
    }
}

TEST(SlotPayoutRollTest, ARollGoneMidwayLeavesNoTweenBehind) {
    RollFixture f;
    auto roll = std::make_unique<SlotPayoutRoll>(f.owner, f.host, 0.2F);
    roll->Begin(400);
    Tasks::Task<> rolling = roll->Roll(2, {});
    f.Run(0.5);
    roll->Finalize();  // what the owner does on disposal
    roll.reset();
    f.Run(2);
    EXPECT_EQ(f.NotReports(), (std::vector<std::string>{"StartPayoutRoll", "FinalizePayoutRoll(400)"}));

    auto unfinished = std::make_unique<SlotPayoutRoll>(f.owner, f.host, 0.2F);
    unfinished->Begin(400);
    Tasks::Task<> cut = unfinished->Roll(2, {});
    f.Run(0.5);
    unfinished.reset();  // its tween must not step into freed memory
    f.Run(2);
    // Two calls from the first roll plus the StartPayoutRoll of the second: destroying a roll that
    // was not finalised credits nothing.
    EXPECT_EQ(f.NotReports().size(), 3U);
}

}  // namespace
}  // namespace Tovak::Slots
