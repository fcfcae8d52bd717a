/*
 * Runs a golden ball event on the server's side. A drop takes tokens from the balance and is given
 * a transaction id; the client later reports where the balls landed under that id, and the report
 * is checked, applied once and its answer kept for repeats. Points, bumper completions and
 * milestones follow from the reports, and their prizes are queued in the reward area. Tokens come
 * back in through store purchases and daubed card cells. All of it works on one held state under
 * the back end's mutex, and an event must be started before drops are granted.
 */
#include "backend/areas/GoldenBallArea.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/FeatureEvent.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/StoreArea.h"
#include "liveops/contracts/GoldenBallCannedEvent.h"
#include "platform/core/Random.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/GoldenBallDropRequest.pb.h"
#include "protocol/api/GoldenBallDropResponse.pb.h"
#include "protocol/api/GoldenBallEventResponse.pb.h"
#include "protocol/api/GoldenBallResultRequest.pb.h"
#include "protocol/api/GoldenBallResultResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/RoundRules.pb.h"
#include "protocol/common/StoreItem.pb.h"

namespace Tovak::Backend {
namespace {

using Net::Testing::ScriptStep;

void SetItem(Api::RewardItem& item, Api::ItemId id, int amount) {
    item.set_item_id(id);
    item.set_amount(amount);
}

// A whole number from low to high, both included.
int Draw(Core::Random& random, int low, int high) {
    // `Next` is given one past `high`, so a draw from 1 to 3 asks for 1 to 4. `high` must stay
    // below the largest int, or the sum overflows.
    return random.Next(low, high + 1);
}

}  // namespace

// The area's whole changing state. Its methods take no lock, and apart from `Running` and `Make`
// they read `event` without testing it, so the caller must know that an event is held.
struct GoldenBallArea::Held {
    explicit Held(std::uint64_t seed) : random(seed) {}

    // A granted drop and, once reported, the reply it was given.
    struct Drop {
        int multiplier = 0;
        // Empty until the drop's report is accepted; once set, it marks the drop as settled.
        std::optional<Api::GoldenBallResultResponse> answer;
    };

    FeatureEventTime time;
    // The area's own draws, so that the other areas' answers do not move them.
    Core::Random random;
    std::optional<Api::GoldenBallEventResponse> event;
    // Keyed by transaction id. Settled drops stay in the map until the next event starts, so that
    // a repeated report still finds its answer.
    std::map<std::string, Drop> drops;
    // The milestones already queued as rewards.
    std::set<int> milestonesReached;
    // Card cells whose golden ball was collected, as "card:cell".
    std::set<std::string> collected;
    std::vector<int> failDrops;
    // Used from the front, one for each request. A 0 here means that the reply is held instead of
    // a status being sent.
    std::vector<int> failResults;
    bool holdDrop = false;
    bool holdResult = false;
    // Not reset by a new event, so an id from an earlier event cannot match a drop of the current
    // one.
    int nextTransaction = 1;
    int results = 0;

    // An ended event is still held: `event` is set while this is false. Late reports and the
    // status answer rely on that difference.
    bool Running() const { return event.has_value() && time.Running(); }

    Api::GoldenBallEventResponse Make() {
        Api::GoldenBallEventResponse made;
        made.set_event_id(EventId);
        // The draws are passed in as a function so that they come from this area's generator. The
        // balls per drop are set after the fill, so that this value stands.
        Application::GoldenBallCannedEvent::Fill(
            made, [this](int low, int high) { return Draw(random, low, high); });
        made.mutable_game_config()->set_balls_per_drop(BallsPerDrop);
        return made;
    }

    // The event as a reply shows it: its end on the area's clock.
    Api::GoldenBallEventResponse Reply() const {
        // Only the copy gets the end date, so the text follows the stored end each time, even
        // after the event was stopped.
        Api::GoldenBallEventResponse reply = *event;
        reply.set_end_date(time.EndText());
        return reply;
    }

    // Searches by the bumper's own index, not its place in the list, and answers null when there
    // is none. The pointer leads into the held event, so changes through it are kept.
    Api::GoldenBallBumper* FindBumper(int index) {
        for (Api::GoldenBallBumper& bumper : *event->mutable_bumpers()) {
            if (bumper.index() == index) {
                return &bumper;
            }
        }
        return nullptr;
    }
    const Api::GoldenBallBumper* FindBumper(int index) const {
        // The cast only lets the const form share the search; nothing is written through it.
        return const_cast<Held&>(*this).FindBumper(index);
    }

    // A reported score already includes the multiplier: a hole worth 50 in a drop with multiplier
    // 3 is reported as 150.
    bool IsBasketValue(int score, int multiplier) const {
        const auto& holes = event->game_config().holes_points();
        return std::any_of(holes.begin(), holes.end(),
                           [&](int points) { return points * multiplier == score; });
    }

    // The report checked against the drop; the refusal's text, or none when it holds.
    std::optional<std::string> Check(const Api::GoldenBallResultRequest& report, const Drop& drop) const {
        // Comes first because the scores below are judged by the drop's multiplier.
        if (report.multiplier() != drop.multiplier) {
            return "the multiplier is not the drop's";
        }
        int landed = 0;
        std::set<int> scores;
        for (const Api::GoldenBallWinFieldCounter& counter : report.win_field_counter()) {
            // A score may appear only once, so landings in two holes of equal value must be added
            // up in one counter.
            if (counter.counter() < 0 || !IsBasketValue(counter.score(), drop.multiplier) ||
                !scores.insert(counter.score()).second) {
                return "a basket value no basket has";
            }
            landed += counter.counter();
        }
        // Fewer landings than balls are accepted, an empty report included.
        if (landed > event->game_config().balls_per_drop()) {
            return "more landings than balls";
        }
        std::set<int> indices;
        for (const Api::GoldenBallBumper& reported : report.bumpers()) {
            const Api::GoldenBallBumper* held = FindBumper(reported.index());
            // The points are progress towards the next completion, so they must stay below what
            // the bumper requires; a full bumper shows in its completed counter instead.
            if (held == nullptr || !indices.insert(reported.index()).second || reported.points() < 0 ||
                reported.points() >= held->required_points()) {
                return "a bumper the event does not hold";
            }
        }
        return std::nullopt;
    }

    // Applies a checked report: the landings' sum, the bumpers' state (an older state left out), their new
    // completions and the milestones reached queued as rewards.
    Api::GoldenBallResultResponse Apply(const Api::GoldenBallResultRequest& report, RewardArea& rewards) {
        // The multiplier is already in each score and must not be applied again: two balls at 150
        // and one at 300 give 600.
        int gained = 0;
        for (const Api::GoldenBallWinFieldCounter& counter : report.win_field_counter()) {
            gained += counter.score() * counter.counter();
        }
        event->set_points(event->points() + gained);
        for (const Api::GoldenBallBumper& reported : report.bumpers()) {
            // Read without a null test: `Check` has already refused any index the event does not
            // hold, so it must run before this.
            Api::GoldenBallBumper& held = *FindBumper(reported.index());
            // Reports can arrive in another order than their drops. An equal counter passes, and
            // then only the points are replaced.
            if (reported.completed_counter() < held.completed_counter()) {
                continue;  // an older drop's state, reported after a later one
            }
            // One reward for each completion not yet paid: with 2 held and 5 reported, three are
            // queued. The held counter is raised only afterwards, as it is the loop's start.
            for (int completion = held.completed_counter(); completion < reported.completed_counter();
                 ++completion) {
                Api::BonusReward reward;
                reward.set_type(Api::golden_ball_bumper);
                *reward.add_payout() = held.payout();
                rewards.AddBonusRewardLocked(reward);
            }
            held.set_completed_counter(reported.completed_counter());
            held.set_points(reported.points());
        }
        int reachedIndex = -1;
        for (const Api::GoldenBallMilestone& milestone : event->milestones()) {
            // Stopping at the first milestone out of reach relies on the list being in rising
            // order of required points.
            if (event->points() < milestone.required_points()) {
                break;
            }
            reachedIndex = milestone.milestone_index();
            // The points stay above a passed milestone, so every later report meets it again; the
            // set lets its reward be queued once. The reached index is taken before this test, so
            // it counts old milestones too.
            if (!milestonesReached.insert(milestone.milestone_index()).second) {
                continue;
            }
            Api::BonusReward reward;
            reward.set_type(Api::golden_ball_milestone);
            *reward.mutable_payout() = milestone.payout();
            Api::GoldenBallMilestoneRewardData& data = *reward.mutable_golden_ball_milestone_reward_data();
            data.set_event_id(event->event_id());
            data.set_milestone_index(milestone.milestone_index());
            rewards.AddBonusRewardLocked(reward);
        }
        // The index is 0 while no milestone is reached, since -1 is never shown.
        event->set_milestone_index(std::max(0, reachedIndex));
        Api::GoldenBallResultResponse answer;
        answer.set_event_id(event->event_id());
        answer.set_points(event->points());
        answer.set_milestone_index(std::max(0, reachedIndex));
        return answer;
    }
};

GoldenBallArea::GoldenBallArea(BackendState& state, RewardArea& rewards, StoreArea& store)
    : state_(state), rewards_(rewards), held_(std::make_unique<Held>(state.options.seed)) {
    // A validated purchase of the store's golden ball tokens adds them to the running event's balance.
    store.AddItemGrant([this](const Api::StoreItem&, Api::ItemId item,
                              std::int64_t amount) -> std::optional<std::int64_t> {
        // Tests for a held event, not a running one, so tokens bought after the end are still
        // added.
        if (item != Api::GoldenBallTokens || !held_->event) {
            return std::nullopt;
        }
        // The sum is made in 64 bits and cut to what the 32-bit field can hold: 2147483600 plus
        // 100 gives 2147483647. The store gets the balance after the cut.
        const std::int64_t balance = std::clamp<std::int64_t>(
            held_->event->golden_ball_tokens_balance() + amount, 0, std::numeric_limits<std::int32_t>::max());
        held_->event->set_golden_ball_tokens_balance(static_cast<std::int32_t>(balance));
        return balance;
    });
}

// Stands here because `Held` is complete only in this file, and destroying it needs the full type.
GoldenBallArea::~GoldenBallArea() = default;

void GoldenBallArea::Install(BackendRoutes& routes) {
    routes.Answer("/golden-ball/event-data",
                  [this](const BackendRequest&) { return Reply(EventReplyOf(*held_)); });
    routes.Answer("/golden-ball/drop", [this](const BackendRequest& request) {
        Held& held = *held_;
        // A scripted failure answers before the request is read, so no tokens are taken and no
        // transaction is made.
        if (!held.failDrops.empty()) {
            const int status = held.failDrops.front();
            held.failDrops.erase(held.failDrops.begin());
            return ScriptStep::Answer(status);
        }
        Api::GoldenBallDropRequest asked;
        if (!asked.ParseFromString(request.recorded.body)) {
            return Error(400, Api::validation_error, "not a drop");
        }
        if (!held.Running() || asked.event_id() != held.event->event_id()) {
            return Error(400, Api::validation_error, "No such golden ball event");
        }
        const auto& multipliers = held.event->game_config().multipliers();
        if (std::find(multipliers.begin(), multipliers.end(), asked.multiplier()) == multipliers.end()) {
            return Error(400, Api::validation_error, "the multiplier is not offered");
        }
        // The price is one token for each ball and multiplier step: 5 balls at multiplier 3 cost
        // 15.
        const int cost = held.event->game_config().balls_per_drop() * asked.multiplier();
        if (held.event->golden_ball_tokens_balance() < cost) {
            return Error(400, Api::not_enough_money, "not enough golden balls");
        }
        // All refusals lie above, so a refused drop changes neither the balance nor the
        // transaction number.
        held.event->set_golden_ball_tokens_balance(held.event->golden_ball_tokens_balance() - cost);
        const std::string transaction = "gb-tx-" + std::to_string(held.nextTransaction++);
        held.drops[transaction].multiplier = asked.multiplier();
        Api::GoldenBallDropResponse reply;
        reply.set_event_id(held.event->event_id());
        reply.set_points(held.event->points());
        reply.set_golden_ball_tokens_balance(held.event->golden_ball_tokens_balance());
        reply.set_transaction_id(transaction);
        // The drop is paid for and recorded before its reply is held, so the client lacks the
        // transaction id while the tokens are gone. A refused drop leaves the flag for the next
        // granted one.
        if (held.holdDrop) {
            held.holdDrop = false;
            return ScriptStep::Hold();
        }
        return Reply(reply);
    });
    routes.Answer("/golden-ball/drop-result", [this](const BackendRequest& request) {
        Held& held = *held_;
        if (!held.failResults.empty()) {
            const int status = held.failResults.front();
            held.failResults.erase(held.failResults.begin());
            // This hold comes before the report is read, so a retry is applied as new.
            // `holdResult` below holds after applying, so a retry there gets the stored answer.
            return status == 0 ? ScriptStep::Hold() : ScriptStep::Answer(status);
        }
        Api::GoldenBallResultRequest report;
        if (!report.ParseFromString(request.recorded.body)) {
            return Error(400, Api::validation_error, "not a drop result");
        }
        // Unlike a drop, a report needs no running event: balls dropped before the end may still
        // be reported after it.
        if (!held.event || report.event_id() != held.event->event_id()) {
            return Error(400, Api::validation_error, "No such golden ball event");
        }
        const auto drop = held.drops.find(report.transaction_id());
        if (drop == held.drops.end()) {
            return Error(400, Api::validation_error, "the transaction was not granted");
        }
        // Stands before the check, so a repeat is not compared with the first report, and its
        // points and rewards are not given twice.
        if (drop->second.answer) {
            return Reply(*drop->second.answer);  // a repeat: answered as the first
        }
        if (const std::optional<std::string> refused = held.Check(report, drop->second)) {
            return Error(400, Api::validation_error, *refused);
        }
        drop->second.answer = held.Apply(report, rewards_);
        ++held.results;
        if (held.holdResult) {
            held.holdResult = false;
            return ScriptStep::Hold();
        }
        return Reply(*drop->second.answer);
    });
    CompleteEventsStatus(routes, [this](Api::EventsStatusResponse& reply) {
        // An ended event is still listed, with its status false and the tokens left.
        if (!held_->event) {
            return false;
        }
        Api::GoldenBallEventStatus& status = *reply.mutable_golden_ball_event_status();
        status.set_event_id(held_->event->event_id());
        status.set_status(held_->Running());
        status.set_tokens_balance(held_->event->golden_ball_tokens_balance());
        return true;
    });
    state_.AddRoundPart(
        [](const std::string&, Api::RoundRules&) {},
        [this](Api::Card& card) {
            // A card dealt outside the event's time gets no golden cell, and the daub below then
            // finds no prize on it.
            if (!held_->Running()) {
                return;
            }
            Api::CellPrize& prize = *card.mutable_card_features()->add_cell_prizes();
            prize.set_cell_index(CardPrizeCell);
            prize.set_item_id(Api::GoldenBall);
            SetItem(*prize.add_reward_items(), Api::GoldenBallTokens, CardPrizeTokens);
        },
        [this](const Api::Card& card, int cellIndex, const std::vector<int>& called) {
            // `Running` also ensures that an event is held for the balance change below. The cell
            // index is compared with the card's size before the cell is read.
            if (!held_->Running() || cellIndex != CardPrizeCell || cellIndex >= card.cells_size() ||
                std::find(called.begin(), called.end(), card.cells(cellIndex)) == called.end()) {
                return;
            }
            const bool golden = std::any_of(
                card.card_features().cell_prizes().begin(), card.card_features().cell_prizes().end(),
                [cellIndex](const Api::CellPrize& prize) {
                    return prize.cell_index() == cellIndex && prize.item_id() == Api::GoldenBall;
                });
            // The key is stored only for a golden cell, and its insert fails on a second daub:
            // cell 12 of card "c7" pays once as "c7:12".
            if (golden && held_->collected.insert(card.card_id() + ":" + std::to_string(cellIndex)).second) {
                held_->event->set_golden_ball_tokens_balance(held_->event->golden_ball_tokens_balance() +
                                                             CardPrizeTokens);
            }
        });
}

// The end is stored as a moment, not as time left, so changing the clock during an event moves how
// long it still runs.
void GoldenBallArea::SetClock(std::function<std::int64_t()> nowUnixSeconds) {
    const std::lock_guard lock(state_.mutex);
    held_->time.SetClock(std::move(nowUnixSeconds));
}

void GoldenBallArea::StartEvent(std::int64_t secondsLeft, int tokens) {
    const std::lock_guard lock(state_.mutex);
    Held& held = *held_;
    // A fresh event replaces the old one with its points, bumpers and any holes or multipliers set
    // by a test, so those setters must be called after this. Scripted failures, held replies and
    // the count of results carry over.
    held.event = held.Make();
    held.event->set_golden_ball_tokens_balance(tokens);
    held.time.RunFor(secondsLeft);
    held.drops.clear();
    held.milestonesReached.clear();
    held.collected.clear();
}

void GoldenBallArea::EndEvent() {
    Held& held = *held_;
    // The mutex is handed over unlocked, since `EndFeatureEvent` locks it and runs this function
    // under that lock. The event and its points stay held afterwards.
    EndFeatureEvent(state_.mutex, held, rewards_, [&held](Api::BonusReward& finish) {
        finish.set_type(Api::golden_ball_event_finish_reward);
        finish.mutable_golden_ball_event_finished_reward_data()->set_converted_points(held.event->points());
        SetItem(*finish.add_payout(), Api::Coins, held.event->points() * CoinsPerPoint);
    });
}

void GoldenBallArea::SetTokens(int tokens) {
    const std::lock_guard lock(state_.mutex);
    if (held_->event) {
        held_->event->set_golden_ball_tokens_balance(tokens);
    }
}

void GoldenBallArea::SetHolesPoints(const std::vector<int>& points) {
    const std::lock_guard lock(state_.mutex);
    // Reports are checked against the holes as they are then, so a change also affects drops
    // already granted but not yet reported.
    if (held_->event) {
        auto& holes = *held_->event->mutable_game_config()->mutable_holes_points();
        holes.Clear();
        holes.Add(points.begin(), points.end());
    }
}

void GoldenBallArea::SetMultipliers(const std::vector<int>& multipliers) {
    const std::lock_guard lock(state_.mutex);
    // Concerns new drops only: a granted drop keeps the multiplier it was paid with.
    if (held_->event) {
        auto& list = *held_->event->mutable_game_config()->mutable_multipliers();
        list.Clear();
        list.Add(multipliers.begin(), multipliers.end());
    }
}

void GoldenBallArea::FailNextDrops(std::vector<int> statuses) {
    const std::lock_guard lock(state_.mutex);
    // Replaces any statuses still waiting instead of adding to them.
    held_->failDrops = std::move(statuses);
}

void GoldenBallArea::HoldNextDropReply() {
    const std::lock_guard lock(state_.mutex);
    held_->holdDrop = true;
}

void GoldenBallArea::FailNextResults(std::vector<int> statuses) {
    const std::lock_guard lock(state_.mutex);
    held_->failResults = std::move(statuses);
}

void GoldenBallArea::HoldNextResultReply() {
    const std::lock_guard lock(state_.mutex);
    held_->holdResult = true;
}

Api::GoldenBallEventResponse GoldenBallArea::Event() const {
    const std::lock_guard lock(state_.mutex);
    return EventReplyOf(*held_);
}

int GoldenBallArea::Tokens() const {
    const std::lock_guard lock(state_.mutex);
    return held_->event ? held_->event->golden_ball_tokens_balance() : 0;
}

int GoldenBallArea::Points() const {
    const std::lock_guard lock(state_.mutex);
    return held_->event ? held_->event->points() : 0;
}

int GoldenBallArea::Drops() const {
    const std::lock_guard lock(state_.mutex);
    // Counts the drops granted since the last start, reported or not, including one whose reply
    // was held.
    return static_cast<int>(held_->drops.size());
}

int GoldenBallArea::Results() const {
    const std::lock_guard lock(state_.mutex);
    // Counts applied reports over all events; refused ones and repeats are left out.
    return held_->results;
}

}  // namespace Tovak::Backend
