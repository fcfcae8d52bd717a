/*
 * Checks the badge that shows the daub-hint time left and opens the store to buy more. The tests
 * push a level, a remaining time or a lucky-daub flag into the fixture's values and read back the
 * badge's state, text and button. No time is run between a push and its check, so the badge has to
 * react to each change at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/views/tests/BoostersFixture.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;
using TimerState = AutoDaubView::TimerState;

struct AutoDaubViewTests : ::testing::Test, Testing::BoostersFixture {
    // Only the panel starts here; each test starts the badge itself, so it can set the levels
    // first.
    AutoDaubViewTests() { StartPanel(1); }
    void Left(TimeSpan span) { autoDaub->autoDaubTimeToExpire.SetValue(span); }
    std::string Text() const { return badge->_text->Text(); }
};

TEST_F(AutoDaubViewTests, BelowTheFreeLevelShowsTheHintAndAtItStartsTheTimer) {
    inventory->freeAutoDaubLevel = 5;
    inventory->freeAutoDaubHintHidden = false;
    inventory->level.SetValue(4);
    StartBadge();
    EXPECT_EQ(badge->State(), TimerState::ShowFree);
    EXPECT_EQ(badge->_freeTillLevelText->Text(), "Free till level 5");
    EXPECT_FALSE(badge->_buyButton->IsInteractable());
    badge->_buyButton->Press();
    EXPECT_TRUE(store->openings.empty());

    // This time is kept although nothing shows: reaching level 5 below displays 45m 0s without
    // another push.
    Left(TimeSpan::FromMinutes(45));
    EXPECT_EQ(Text(), "") << "no timer below the free level";
    inventory->level.SetValue(5);
    EXPECT_TRUE(badge->_animator->GetCurrentAnimatorStateInfo(0).IsName("BuyAutoDaub Entry"));
    EXPECT_TRUE(badge->_buyButton->IsInteractable());
    EXPECT_EQ(badge->State(), TimerState::ShowCounter);
    EXPECT_EQ(Text(), "45m 0s");
}

TEST_F(AutoDaubViewTests, ShowsTheShortTimeLeftAndMovesOneStateAnUpdate) {
    StartBadge();
    EXPECT_EQ(badge->State(), TimerState::ShowBuyButton) << "nothing left at the start";
    struct Case {
        TimeSpan left;
        const char* text;
        TimerState state;
    };
    // The rows run in order on one badge, so each starts from the state the last one left. Ten
    // minutes is the limit and counts as timeout: 600 s gives ShowTimeout, 601 s ShowCounter. Zero
    // leaves the old text standing and returns to the buy button. From there 9m 59s reaches only
    // ShowCounter, and the next push moves on to ShowTimeout.
    for (const Case& c :
         {Case{TimeSpan::FromHours(2) + TimeSpan::FromMinutes(5), "2h 5m", TimerState::ShowCounter},
          Case{TimeSpan::FromDays(1) + TimeSpan::FromHours(3), "1d 3h", TimerState::ShowCounter},
          Case{TimeSpan::FromMinutes(9) + TimeSpan::FromSeconds(59), "9m 59s", TimerState::ShowTimeout},
          Case{TimeSpan::FromMinutes(40), "40m 0s", TimerState::ShowCounter},
          Case{TimeSpan::FromSeconds(600), "10m 0s", TimerState::ShowTimeout},
          Case{TimeSpan::FromSeconds(601), "10m 1s", TimerState::ShowCounter},
          Case{TimeSpan(), "10m 1s", TimerState::ShowBuyButton},
          Case{TimeSpan::FromMinutes(9) + TimeSpan::FromSeconds(59), "9m 59s", TimerState::ShowCounter},
          Case{TimeSpan::FromMinutes(9) + TimeSpan::FromSeconds(58), "9m 58s", TimerState::ShowTimeout}}) {
        Left(c.left);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(badge->State(), c.state) << c.text;
    }
}

TEST_F(AutoDaubViewTests, ATapBuysOnlyFromThePromptsAndTheOfferHidesTheBadge) {
    StartBadge();
    // An hour is above the ten-minute limit, so this is the plain counter; the five minutes pushed
    // later fall below it and bring up the prompt.
    Left(TimeSpan::FromHours(1));
    ASSERT_EQ(badge->State(), TimerState::ShowCounter);
    badge->_buyButton->Press();
    EXPECT_TRUE(store->openings.empty()) << "the plain counter buys nothing";

    Left(TimeSpan::FromMinutes(5));
    ASSERT_EQ(badge->State(), TimerState::ShowTimeout);
    badge->_buyButton->Press();
    ASSERT_EQ(store->openings.size(), 1u);
    EXPECT_EQ(store->openings[0].first, Framework::StoreType::AutoDaubs);
    EXPECT_FALSE(store->openings[0].second);
    // The press also records where the store was opened from in the logging context.
    EXPECT_EQ(Logging::GlobalContext::Get("game_place"), Logging::PropertyValue(std::string("daub_hint")));
    // The button stays locked while the store is open, so a second tap cannot open it again; the
    // closing callback below unlocks it.
    EXPECT_FALSE(badge->_buyButton->IsInteractable());
    store->closings[0](true);
    EXPECT_TRUE(badge->_buyButton->IsInteractable()) << "whatever the store answers";

    // The flag hides the badge's whole object, and clearing it brings the badge back.
    lucky->isLuckyDaubRoutineInProgress.SetValue(true);
    EXPECT_FALSE(badge->Object().ActiveSelf());
    lucky->isLuckyDaubRoutineInProgress.SetValue(false);
    EXPECT_TRUE(badge->Object().ActiveSelf());
}

}  // namespace
}  // namespace Tovak::BingoClient
