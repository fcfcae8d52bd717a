// The seven-day log-in bonus pop-up and the calendar gift pop-up from the templates the economy registers,
// filled from the log-in's pay rules, on a manual clock; the day-3 look is shot into screenshots/economy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/views/daily/LogInBonusPopUpViews.h"
#include "economy/views/daily/LogInBonusTemplates.h"
#include "economy/views/tests/RewardViewsFixture.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/PayRules.pb.h"

namespace Tovak::Application::Views {
namespace {

using Testing::Item;

// Seven days paying 500 coins a day more, and gifts at the days 5, 10, 20 and 30; sent in the given order.
Api::PayRules Rules(bool reversed) {
    Api::PayRules rules;
    for (int i = 1; i <= 7; ++i) {
        // Reversed, i = 1 gives day 7 and i = 7 gives day 1. The payout is worked out from day and
        // not from i, so each day keeps its own content in either order.
        const int day = reversed ? 8 - i : i;
        Api::SevenDaysPayRule& rule = *rules.add_seven_days();
        rule.set_day(day);
        *rule.add_payout() = Item(Api::Coins, 500 * day);
        // Only day 7 carries a second item, so its tile is the one whose item views are read at
        // index 1 below.
        if (day == 7) {
            *rule.add_payout() = Item(Api::AutoDaubBooster24, 24);
        }
    }
    // The gifts are added in ascending order whatever the flag says; reversed touches only the
    // seven days.
    for (const int day : {5, 10, 20, 30}) {
        Api::CalendarRewardPayRule& rule = *rules.add_calendar_reward();
        rule.set_day(day);
        *rule.add_payout() = Item(Api::Coins, 1000 * day);
        *rule.add_payout() = Item(Api::BingoCredits, day);
        // Day 20 is the only gift with three items: 20,000 coins, 20 credits and 2 boosters. The
        // tooltip test clicks this gift and counts those three.
        if (day == 20) {
            *rule.add_payout() = Item(Api::DoubleDaubBooster, 2);
        }
    }
    return rules;
}

// Builds the pop-up, fills it, opens it and lets two frames pass, so a test starts with an open
// view on which almost no time has run. Tests that need today's tile unlocked must run the clock
// further themselves.
struct LogInBonus {
    explicit LogInBonus(int day, int calendarDay, bool reversed = false, bool withNextTime = true) {
        view = &f.Make<LogInBonusPopUpView>(
            Testing::RewardViewsFixture::Registered(LogInBonusTemplates::LogInBonusPopUp));
        Api::SevenDaysRewardData reward;
        reward.set_day(day);
        reward.set_calendar_day(calendarDay);
        // Left unset, the reward carries no next time, which is the case the idle timer test
        // needs.
        if (withNextTime) {
            // The due time is counted from the fixture's manual clock and not from the machine's,
            // so the countdown text is the same on every run.
            reward.set_next_reward_time(Framework::DateTimeUtils::GetIsoFromDateTime(
                f.tokens.driver.Clock().UtcNow() + Core::TimeSpan::FromHours(20)));
        }
        const Api::PayRules rules = Rules(reversed);
        view->SetPayout(reward, {rules.seven_days().begin(), rules.seven_days().end()},
                        {rules.calendar_reward().begin(), rules.calendar_reward().end()});
        view->Open();
        f.Frames(2);
    }
    // Reads the tiles in view order, day 1 first. In the states expected below, -1 stands for a
    // day already claimed, 0 for a locked one and 1 for today's once it has unlocked.
    std::vector<int> States() const {
        std::vector<int> states;
        for (const auto& tile : view->_rewardViews) {
            states.push_back(tile->CurrentState());
        }
        return states;
    }
    LogInBonusProgressView& Progress() const { return *view->_progressView; }

    Testing::RewardViewsFixture f;
    LogInBonusPopUpView* view = nullptr;
};

TEST(LogInBonusPopUpViewTests, TodaysTileUnlocksAfterHalfASecondBetweenClaimedAndLockedDays) {
    LogInBonus b(3, 9);
    // With day 3, the tiles at 0 and 1 are past. Today's tile at index 2 still reads 0, like the
    // days to come, because only two frames have run.
    EXPECT_EQ(b.States(), (std::vector<int>{-1, -1, 0, 0, 0, 0, 0}));
    b.f.Run(0.5);
    EXPECT_EQ(b.States(), (std::vector<int>{-1, -1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(b.view->_rewardViews[2]->_claimButton->Interactable());
    EXPECT_THAT(b.f.tokens.audio->calls, ::testing::Contains("PlaySound(LogInGiftUnlock, 1, 1)"));
    // Tiles are indexed from zero, so day 3 is at index 2.
    EXPECT_EQ(b.view->CurrentRewardView(), b.view->_rewardViews[2].Get());
}

TEST(LogInBonusPopUpViewTests, DaysShowInTheirOrderWhateverTheServersOrder) {
    LogInBonus b(3, 9, true);
    // The rules came in as days 7 to 1, yet tile 0 must show 500 and tile 6 must show 3,500. A
    // view that kept the incoming order would show 3,500 first.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(b.view->_rewardViews[static_cast<std::size_t>(i)]->_rewardItemViews[0]->Amount(),
                  500 * (i + 1));
    }
    // Day 7's auto-daub of 24 boosters of a day reads in hours; 2,500 coins show the largest pile.
    LogInBonusItemView& autoDaub = *b.view->_rewardViews[6]->_rewardItemViews[1];
    EXPECT_EQ(autoDaub._amountLabel->Text(), "576h");
    LogInBonusItemView& day5 = *b.view->_rewardViews[4]->_rewardItemViews[0];
    // Stops the test here if no pile was made, since the next line goes through the pointer.
    ASSERT_NE(day5._currentRewardItemView.Get(), nullptr);
    EXPECT_TRUE(day5._currentRewardItemView->_variants[2]->ActiveSelf());
}

TEST(LogInBonusPopUpViewTests, TheCalendarBarShowsTheGiftsReachedAndCollectingMovesItADay) {
    struct Row {
        int calendarDay;
        float bar;
        std::vector<bool> opened;
        float barAfter;
        std::vector<bool> openedAfter;
    };
    // The bar is the calendar day over 30: day 9 gives 0.3, and collecting moves it to 10/30. That
    // step reaches the gift of day 10, so a second gift opens. From day 3 to 4 nothing opens, as
    // the first gift waits at day 5.
    const Row rows[] = {
        {9, 0.3f, {true, false, false, false}, 10.0f / 30, {true, true, false, false}},
        {3, 0.1f, {false, false, false, false}, 4.0f / 30, {false, false, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("calendar day " + std::to_string(row.calendarDay));
        // Each row gets a pop-up of its own, because collecting changes the bar and the gifts.
        LogInBonus b(3, row.calendarDay);
        // Reads the gifts afresh on each call, so the same helper serves before and after the
        // collecting.
        const auto opened = [&b] {
            std::vector<bool> gifts;
            for (const auto& gift : b.Progress()._gifts) {
                gifts.push_back(gift->IsOpened());
            }
            return gifts;
        };
        EXPECT_NEAR(b.Progress()._progressSlider->Value(), row.bar, 1e-4);
        EXPECT_EQ(opened(), row.opened);
        // The check marks are compared with the state before collecting: a checkpoint is marked
        // exactly where its gift is already open.
        for (std::size_t i = 0; i < 4; ++i) {
            const bool reached = row.opened[i];
            EXPECT_EQ(b.Progress()._checkPoints[i]->_checkMark->ActiveSelf(), reached);
            EXPECT_EQ(b.Progress()._checkPoints[i]->_dayText->Text(),
                      std::to_string(std::vector<int>{5, 10, 20, 30}[i]));
        }
        // Today's tile unlocks at half a second, so 0.6 s puts the confirmation after the unlock.
        b.f.Run(0.6);
        b.view->Confirm();
        // The tile's items fly, then a quarter second, then the token flies and the bar fills in a second,
        // the gift opening as it ends.
        b.f.Run(4);
        EXPECT_EQ(opened(), row.openedAfter);
        EXPECT_NEAR(b.Progress()._progressSlider->Value(), row.barAfter, 1e-3);
    }
}

TEST(LogInBonusPopUpViewTests, AGiftsTooltipListsItsContents) {
    LogInBonus b(3, 9);
    b.f.Run(0.6);
    // Index 2 is the gift of day 20, the third of 5, 10, 20 and 30, and so the third of the four
    // tips has to show.
    b.Progress()._gifts[2]->Clicked().RaiseSafe();
    LogInBonusTooltipView& tooltip = *b.Progress()._tooltipView;
    EXPECT_TRUE(tooltip.IsOpen());
    EXPECT_EQ(tooltip._titleText->Text(), "20TH DAY REWARD");
    std::vector<bool> tips;
    for (const auto& tip : tooltip._tips) {
        tips.push_back(tip->ActiveSelf());
    }
    EXPECT_EQ(tips, (std::vector<bool>{false, false, true, false}));
    int shown = 0;
    // Counts the active item views and not the length of the list, so views that are present but
    // hidden do not add to the three expected.
    for (const auto& item : tooltip._rewardItemViews) {
        shown += item->Object().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 3);
    b.f.Run(0.3);
    b.f.Shoot("log-in-bonus-day-3-tooltip");
    tooltip._closeButton->OnClick().Raise();
    EXPECT_FALSE(tooltip.IsOpen());
    // The ending follows the last digit, as in 1ST, 21ST and 23RD, but 12 takes TH although it
    // ends in 2.
    for (const auto& [day, title] : std::vector<std::pair<int, std::string>>{{1, "1ST DAY REWARD"},
                                                                             {21, "21ST DAY REWARD"},
                                                                             {12, "12TH DAY REWARD"},
                                                                             {23, "23RD DAY REWARD"}}) {
        // Opened directly with gift index 0 and no contents, which shows that the title comes from
        // the day passed in and not from the gift's place.
        tooltip.Open(0, day, {});
        EXPECT_EQ(tooltip._titleText->Text(), title);
    }
    // The tooltip is closed and given 0.3 s before the shot, so that the picture shows the pop-up
    // without it.
    tooltip.Close();
    b.f.Run(0.3);
    b.f.Shoot("log-in-bonus-day-3");
}

TEST(LogInBonusPopUpViewTests, AnEmptyNextTimeCountsNothing) {
    LogInBonus b(3, 9, false, false);
    EXPECT_EQ(b.view->_timerView->_timerText->Text(), "0m 0s");
    EXPECT_FALSE(b.view->_timerView->IsCounting());

    LogInBonus later(3, 9);
    // Two frames have passed since the 20 hours were set, so slightly less than 20 hours is left.
    // The text drops the unfinished minute and reads 19h 59m.
    EXPECT_EQ(later.view->_timerView->_timerText->Text(), "19h 59m");
    EXPECT_TRUE(later.view->_timerView->IsCounting());
}

TEST(LogInBonusRewardPopUpViewTests, ShowsTheGiftsPayout) {
    Testing::RewardViewsFixture f;
    auto& view = f.Make<LogInBonusRewardPopUpView>(
        Testing::RewardViewsFixture::Registered(LogInBonusTemplates::LogInBonusRewardPopUp));
    Api::BonusReward reward;
    reward.set_type(Api::calendar_reward);
    reward.mutable_calendar_reward_data()->set_day(10);
    *reward.add_payout() = Item(Api::Coins, 10000);
    *reward.add_payout() = Item(Api::BingoCredits, 10);
    view.SetData(reward);
    view.Open();
    f.Run(0.5);
    // Two payout entries of different kinds make two active rewards.
    EXPECT_EQ(view._rewardView->ActiveRewardsCount, 2);
    f.Shoot("log-in-bonus-calendar-gift");
}

}  // namespace
}  // namespace Tovak::Application::Views
