/*
 * Runs the daily bonus, its premium boost with a streak, and the log-in rewards. Held::State
 * builds the announced bonus from the clock and the stored times, and a collection pays exactly
 * that list before moving the next bonus a day on. A validated purchase of the boost's product
 * starts the boost, and a full streak queues an extra reward in the reward area. The route
 * handlers take no lock and use the reward area's Locked call, while the public setters and
 * getters lock the state's mutex themselves.
 */
#include "backend/areas/DailyBonusArea.h"

#include <chrono>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/FeatureEvent.h"
#include "backend/areas/RewardArea.h"
#include "protocol/api/AndroidPurchaseRequest.pb.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/PayRules.pb.h"

namespace Tovak::Backend {
namespace {

void AddItem(google::protobuf::RepeatedPtrField<Api::RewardItem>& items, Api::ItemId item, int amount) {
    Api::RewardItem& added = *items.Add();
    added.set_item_id(item);
    added.set_amount(amount);
}

}  // namespace

// Times are in Unix seconds and come from the replaceable clock now. A boost counts as active only
// while premiumRunning is set and premiumEnd lies ahead; the flag is not cleared when the time
// runs out.
struct DailyBonusArea::Held {
    std::function<std::int64_t()> now = WallClockSeconds;
    // The next bonus's time: 0 until the first collection (ready), then a day after the last one.
    std::int64_t nextBonus = 0;
    bool premiumOffered = true;
    bool premiumRunning = false;
    std::int64_t premiumEnd = 0;
    int streak = 0;
    int fetches = 0;
    int collections = 0;

    std::int64_t NextBonus() const { return nextBonus; }
    // The bonus is ready from the very second of nextBonus.
    bool CanCollect() const { return now() >= NextBonus(); }

    // Builds the reply afresh from the current fields and changes none of them, so a handler can
    // call it before and after a change and compare.
    Api::DailyBonusResponse State() const {
        Api::DailyBonusResponse state;
        state.set_can_collect(CanCollect());
        if (!CanCollect()) {
            state.set_next_reward_time(IsoOfUnixSeconds(NextBonus()));
        }
        AddItem(*state.mutable_reward(), Api::Coins, DailyCoins);
        AddItem(*state.mutable_reward(), Api::BingoCredits, DailyCredits);
        if (premiumOffered) {
            Api::PremiumDailyBonusBoostData& boost = *state.mutable_premium_boost_data();
            const bool running = premiumRunning && now() < premiumEnd;
            boost.set_is_active(running);
            boost.set_product_id(PremiumProductId);
            // The boosted bonus is bigger in every item than the plain one.
            AddItem(*boost.mutable_payout(), Api::Coins, 2 * DailyCoins);
            AddItem(*boost.mutable_payout(), Api::BingoCredits, 2 * DailyCredits);
            boost.set_progress(streak);
            boost.set_max_progress(StreakLength);
            if (premiumRunning) {
                boost.set_end_time(IsoOfUnixSeconds(premiumEnd));
            }
            // A running boost's payout is part of the bonus a collection pays, so the bonus announced is
            // the bonus paid.
            if (running) {
                // The boost's items are added beside the plain ones, not in their place: a running
                // boost gives three times DailyCoins, listed as one entry of one share and one of
                // two.
                for (const Api::RewardItem& item : boost.payout()) {
                    *state.add_reward() = item;
                }
            }
        }
        return state;
    }
};

DailyBonusArea::DailyBonusArea(BackendState& state, RewardArea& rewards)
    : state_(state), rewards_(rewards), held_(std::make_unique<Held>()) {}

DailyBonusArea::~DailyBonusArea() = default;

// Coins grow by 500 a day: day 1 pays 500, day 6 pays 3000 with 30 credits as an even day, and day
// 7 pays 3500 with a booster.
Api::PayRules DailyBonusArea::LogInBonusPayRules() {
    Api::PayRules rules;
    for (int day = 1; day <= 7; ++day) {
        Api::SevenDaysPayRule& rule = *rules.add_seven_days();
        rule.set_day(day);
        AddItem(*rule.mutable_payout(), Api::Coins, 500 * day);
        if (day % 2 == 0) {
            AddItem(*rule.mutable_payout(), Api::BingoCredits, 5 * day);
        }
        if (day == 7) {
            AddItem(*rule.mutable_payout(), Api::AutoDaubBooster24, 1);
        }
    }
    // Day 5 pays 5000 coins and 5 credits. The integer division gives 2 boosters on day 20 and 3
    // on day 30.
    for (const int day : {5, 10, 20, 30}) {
        Api::CalendarRewardPayRule& rule = *rules.add_calendar_reward();
        rule.set_day(day);
        AddItem(*rule.mutable_payout(), Api::Coins, 1000 * day);
        AddItem(*rule.mutable_payout(), Api::BingoCredits, day);
        if (day >= 20) {
            AddItem(*rule.mutable_payout(), Api::DoubleDaubBooster, day / 10);
        }
    }
    return rules;
}

void DailyBonusArea::Install(BackendRoutes& routes) {
    routes.Answer("/rewards/daily-bonus/", [this](const BackendRequest& request) {
        if (request.recorded.method != "POST") {
            ++held_->fetches;
            return Reply(held_->State());
        }
        // Counts attempts, so a refused collection is included.
        ++held_->collections;
        Held& held = *held_;
        if (!held.CanCollect()) {
            // Collected for today already: nothing paid.
            Api::DailyBonusResponse refused = held.State();
            refused.clear_reward();
            return Reply(refused);
        }
        // Taken before the streak and the next time change, since State would otherwise describe
        // the bonus after this collection.
        Api::DailyBonusResponse paid = held.State();
        if (paid.premium_boost_data().is_active()) {
            // The step that brings the streak to StreakLength earns the mega reward; the
            // collection after that starts again at 1.
            held.streak = held.streak >= StreakLength ? 1 : held.streak + 1;
            if (held.streak >= StreakLength) {
                Api::BonusReward mega;
                mega.set_type(Api::premium_daily_bonus_mega_reward);
                mega.mutable_premium_daily_bonus_mega_reward_data()->set_progress(held.streak);
                mega.mutable_premium_daily_bonus_mega_reward_data()->set_multiplier(3);
                AddItem(*mega.mutable_payout(), Api::Coins, 25000);
                AddItem(*mega.mutable_payout(), Api::BingoCredits, 50);
                rewards_.AddBonusRewardLocked(mega);
            }
        }
        for (const Api::RewardItem& item : paid.reward()) {
            state_.player.Grant(item.item_id(), item.amount());
        }
        held.nextBonus = held.now() + Day;
        // A second State, now with the new time and streak, supplies the reply's next time and
        // boost data, while the reward list stays the one just paid.
        const Api::DailyBonusResponse after = held.State();
        paid.set_can_collect(false);
        paid.set_next_reward_time(after.next_reward_time());
        *paid.mutable_premium_boost_data() = after.premium_boost_data();
        // The assignment above creates the boost field even when after has none, so it is cleared
        // again if the boost is not offered.
        if (!after.has_premium_boost_data()) {
            paid.clear_premium_boost_data();
        }
        return Reply(paid);
    });
    // A validated purchase of the boost's product starts it.
    routes.Complete("/store/validate-android-purchase/", [this](const BackendRequest& request,
                                                                Net::Testing::ScriptStep& step) {
        // Only a purchase the store route answered with 200 goes on; this hook leaves the answer
        // itself alone.
        if (step.reply.status != 200) {
            return;
        }
        Api::AndroidPurchaseRequest asked;
        if (!asked.ParseFromString(request.recorded.body)) {
            return;
        }
        // With exceptions turned off, a malformed receipt gives a discarded value, which is_object
        // then rejects before value is called.
        const nlohmann::json receipt = nlohmann::json::parse(asked.receipt_json(), nullptr, false);
        if (receipt.is_object() && receipt.value("productId", std::string()) == PremiumProductId) {
            held_->premiumRunning = true;
            // Buying again while the boost runs sets the end to 30 days from now instead of adding
            // to the time left, and restarts the streak.
            held_->premiumEnd = held_->now() + 30 * Day;
            held_->streak = 0;
        }
    });
}

// The function must not be empty, as it is called without a check.
void DailyBonusArea::SetClock(std::function<std::int64_t()> nowUnixSeconds) {
    const std::lock_guard lock(state_.mutex);
    held_->now = std::move(nowUnixSeconds);
}

// Zero or less makes the bonus ready at once by storing 0, as before the first collection.
void DailyBonusArea::SetNextBonusIn(std::int64_t seconds) {
    const std::lock_guard lock(state_.mutex);
    held_->nextBonus = seconds <= 0 ? 0 : held_->now() + seconds;
}

// Pays the plain amounts only: a running boost adds nothing here, and the streak and the
// collection count stay as they are.
void DailyBonusArea::SetCollectedToday() {
    const std::lock_guard lock(state_.mutex);
    state_.player.Grant(Api::Coins, DailyCoins);
    state_.player.Grant(Api::BingoCredits, DailyCredits);
    held_->nextBonus = held_->now() + Day;
}

void DailyBonusArea::SetPremiumBoost(bool offered, bool running, int progress) {
    const std::lock_guard lock(state_.mutex);
    held_->premiumOffered = offered;
    held_->premiumRunning = running;
    held_->premiumEnd = running ? held_->now() + 30 * Day : 0;
    held_->streak = progress;
}

// Queues the week day's reward and, when one is due, a calendar gift. A day outside 1 to 7 matches
// no rule and is queued with an empty payout.
void DailyBonusArea::AddLogInBonusRewards(int day, int calendarDay) {
    const Api::PayRules rules = LogInBonusPayRules();
    Api::BonusReward today;
    today.set_type(Api::seven_days);
    today.mutable_seven_days_reward_data()->set_day(day);
    today.mutable_seven_days_reward_data()->set_calendar_day(calendarDay);
    for (const Api::SevenDaysPayRule& rule : rules.seven_days()) {
        if (rule.day() == day) {
            *today.mutable_payout() = rule.payout();
        }
    }
    {
        // The lock covers only the clock reading and is released before AddBonusReward, the
        // counterpart of the Locked call used in the handler.
        const std::lock_guard lock(state_.mutex);
        today.mutable_seven_days_reward_data()->set_next_reward_time(IsoOfUnixSeconds(held_->now() + Day));
    }
    rewards_.AddBonusReward(today);
    for (const Api::CalendarRewardPayRule& rule : rules.calendar_reward()) {
        // The calendar day is taken as one behind the rule's day: calendarDay 4 gives the gift of
        // day 5, and 5 gives none.
        if (rule.day() == calendarDay + 1) {
            Api::BonusReward gift;
            gift.set_type(Api::calendar_reward);
            gift.mutable_calendar_reward_data()->set_day(rule.day());
            *gift.mutable_payout() = rule.payout();
            rewards_.AddBonusReward(gift);
        }
    }
}

int DailyBonusArea::Fetches() const {
    const std::lock_guard lock(state_.mutex);
    return held_->fetches;
}

int DailyBonusArea::Collections() const {
    const std::lock_guard lock(state_.mutex);
    return held_->collections;
}

}  // namespace Tovak::Backend
