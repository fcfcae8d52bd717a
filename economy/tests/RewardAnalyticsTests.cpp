/*
 * Checks reward analytics by what reaches the log: rewards are built by hand, passed to
 * RewardAnalytics, and the captured lines at the ANALYTICS level are compared with the expected
 * events. The first test runs a table of bonus rewards and looks at the event names and at parts
 * of their text; the second counts the events of whole rounds. Each test uses a single log capture
 * for all its cases, so the capture has to be cleared before each of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/FakeEventStatusService.h"
#include "economy/rewards/RewardAnalytics.h"
#include "economy/tests/EconomyTestSupport.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/RoundReward.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Strings = std::vector<std::string>;

// Appends an entry each time and merges nothing, so two calls for one item leave two entries in
// the payout.
void Pay(google::protobuf::RepeatedPtrField<Api::RewardItem>& payout, Api::ItemId item, int amount) {
    Api::RewardItem& added = *payout.Add();
    added.set_item_id(item);
    added.set_amount(amount);
}

// Each collected reward: the events it sends (analytics lines, hook first) and what they must, and must not,
// hold.
struct Case {
    std::string name;
    std::function<void(Api::BonusReward&)> fill;
    // The names of the expected events, in order and complete; an empty list means that the reward
    // must send nothing. The two lists below are checked against the first event only, so they
    // have to stay empty when this one is.
    Strings hooks;
    Strings holds;
    Strings lacks;
};

TEST(RewardAnalyticsTests, EachRewardTypeReportsItsEvent) {
    const std::vector<Case> cases = {
        {"hours of daub hint",
         [](Api::BonusReward& r) {
             r.set_type(Api::wheel_game);
             // The two boosters are added up in hours: 2 of 24 hours and 1 of a single hour make 2
             // * 24 + 1 = 49, reported as one amount.
             Pay(*r.mutable_payout(), Api::AutoDaubBooster24, 2);
             Pay(*r.mutable_payout(), Api::AutoDaubBooster, 1);
         },
         {"wheel_game_reward"},
         {"auto_daub_booster_amount: 49"},
         {}},
        {"a milestone past the last",
         [](Api::BonusReward& r) {
             r.set_type(Api::partners_milestone);
             // The reported milestone is kept within 1 to 5, so an index of 7 is sent as
             // milestone_5, and the -1 of the next case as milestone_1.
             r.mutable_partners_milestone_reward_data()->set_milestone_index(7);
         },
         {"partner_reward"},
         {"type: milestone_5"},
         {}},
        {"a milestone before the first",
         [](Api::BonusReward& r) {
             r.set_type(Api::partners_milestone);
             r.mutable_partners_milestone_reward_data()->set_milestone_index(-1);
         },
         {"partner_reward"},
         {"type: milestone_1"},
         {}},
        {"a daily bonus without tokens",
         [](Api::BonusReward& r) { r.set_type(Api::daily_bonus); },
         {},
         {},
         {}},
        {"a daily bonus with partners tokens",
         [](Api::BonusReward& r) {
             r.set_type(Api::daily_bonus);
             // The amount, 10, comes from this payout, while the balance, 33, is read from the
             // cached events status set up below; the two are not added together.
             Pay(*r.mutable_payout(), Api::PartnersTokens, 10);
         },
         {"partner_token_earned"},
         {"trigger: daily_bonus", "partner_token_amount: 10", "current_token_balance: 33"},
         {}},
        {"a refund of no category",
         [](Api::BonusReward& r) {
             r.set_type(Api::round_refund);
             // Without a category the event leaves the type field out altogether, rather than
             // sending it empty.
             Pay(*r.mutable_payout(), Api::GoldenBallTokens, 2);
         },
         {"custom_reward_claimed"},
         {"golden_balls_amount: 2"},
         {"type:"}},
        {"a web-shop purchase of two bundles",
         [](Api::BonusReward& r) {
             r.set_type(Api::webstore);
             // Two bundles make one event. Its price is 1.99 and it names no store item, whereas
             // the single bundle of the next case is reported with its id.
             for (const float price : {1.99F, 0.0F}) {
                 Api::WebStoreRewardBundleData& bundle = *r.mutable_web_store_reward_data()->add_bundles();
                 bundle.set_store_item_id("web.1");
                 bundle.set_price(price);
             }
         },
         {"webstore_reward_claimed"},
         {"price: 1.99"},
         {"store_item_id"}},
        {"a web-shop bundle priced 0",
         [](Api::BonusReward& r) {
             r.set_type(Api::webstore);
             // The price is left unset and so reads as 0, for which the event has no price field
             // at all.
             r.mutable_web_store_reward_data()->add_bundles()->set_store_item_id("web.2");
         },
         {"webstore_reward_claimed"},
         {"store_item_id: web.2"},
         {"price"}},
        {"an invitee reward without its code",
         [](Api::BonusReward& r) { r.set_type(Api::ref_code_invitee); },
         {"ref_invitee_reward"},
         {"referral_code: FROM-LOG"},
         {}},
        {"a level-up", [](Api::BonusReward& r) { r.set_type(Api::level_up_reward); }, {}, {}, {}},
    };
    Core::TestDriver driver;
    LogCapture log(driver.Clock());
    auto status = std::make_shared<FakeEventStatusService>();
    auto cached = std::make_shared<Api::EventsStatusResponse>();
    // The balance that the partners tokens case expects to find in its event.
    cached->mutable_partners_event_status()->set_tokens_balance(33);
    status->status = cached;
    // The invitee case carries no referral code, and its event takes this one from the logging
    // context instead. The context is global, so the entry is removed at the end of the test to
    // keep it out of later ones.
    Logging::GlobalContext::Set("referral_code", std::string("FROM-LOG"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Api::BonusReward reward;
        c.fill(reward);
        RewardAnalytics::SendBonusRewardAnalytics(reward, status);
        Strings events;
        for (const std::string& line : log.Lines()) {
            if (line.starts_with("ANALYTICS|")) {
                // Cuts off the 10 characters of "ANALYTICS|", so that the event's text starts with
                // its name.
                events.push_back(line.substr(10));
            }
        }
        // Stops the test on a mismatch, because the loops below index the hooks by event and read
        // the first event. The message looks for a first event only where there is one.
        ASSERT_EQ(events.size(), c.hooks.size()) << (events.empty() ? "" : events.front());
        for (std::size_t i = 0; i < events.size(); ++i) {
            // The comma closes the name: without it, a longer event name that merely begins with
            // the hook would pass too.
            EXPECT_TRUE(events[i].starts_with(c.hooks[i] + ",")) << events[i];
        }
        for (const std::string& text : c.holds) {
            EXPECT_NE(events.front().find(text), std::string::npos) << text << " in " << events.front();
        }
        for (const std::string& text : c.lacks) {
            EXPECT_EQ(events.front().find(text), std::string::npos) << text << " in " << events.front();
        }
    }
    Logging::GlobalContext::Remove("referral_code");
}

// Four cards won in a regular round with a configured multiplier line: a line event each, then the
// four-card win; three wins send no four-card win; a speed-bingo round needs eight.
TEST(RewardAnalyticsTests, TheFourCardWinNeedsEveryCardOfTheRound) {
    struct Round {
        int wins;
        Api::GameType type;
        bool fourCardWin;
    };
    Core::TestDriver driver;
    LogCapture log(driver.Clock());
    for (const Round& round :
         {Round{4, Api::game_type_regular, true}, Round{3, Api::game_type_regular, false},
          Round{4, Api::game_type_speed_bingo, false}, Round{8, Api::game_type_speed_bingo, true}}) {
        log.Clear();
        Api::RoundReward reward;
        reward.set_round_id("round-7");
        reward.set_multiplier(1);
        reward.set_game_type(round.type);
        for (int place = 1; place <= round.wins; ++place) {
            Api::RoundRewardItem& line = *reward.add_round_reward_items();
            line.set_type(Api::parimutuel);
            line.set_place(place);
            Pay(*line.mutable_payout(), Api::BingoCredits, 10);
        }
        // Every round gets this line, whatever its number of wins, so the multiplier is never the
        // reason for a missing four-card win; only the wins and the game type vary.
        Api::RoundRewardItem& multiplied = *reward.add_round_reward_items();
        multiplied.set_type(Api::multiplier);
        Pay(*multiplied.mutable_payout(), Api::BingoCredits, 5);
        RewardAnalytics::SendRoundRewardAnalytics(reward, nullptr);
        // Equal to the number of wins, which also shows that the multiplier line sends no
        // bingo_reward of its own.
        EXPECT_EQ(log.Count("ANALYTICS|bingo_reward,"), round.wins);
        // Four wins are enough in a regular round but not in speed bingo, where the same event
        // comes with eight; it is sent once for the round, not once per card.
        EXPECT_EQ(log.Count("ANALYTICS|multiplier_4_cards_win,"), round.fourCardWin ? 1 : 0)
            << round.wins << " wins";
    }
}

}  // namespace
}  // namespace Tovak::Application::Testing
