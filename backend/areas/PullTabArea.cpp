/*
 * Runs a pull tab event: tokens earned in rounds buy cards, and opening a card's rows pays rewards
 * and earns milestone points. A purchase puts the drawn cards into the held event; a reveal finds
 * the card there, opens one row, queues what it won and drops the card once it is used up.
 * Scripted failures act at the start of a request, before anything changes, while held replies
 * come at the end, when everything has been done. The handlers take no lock themselves; the script
 * and record methods take `state_.mutex`.
 */
#include "backend/areas/PullTabArea.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/FeatureEvent.h"
#include "backend/areas/RewardArea.h"
#include "framework/api/ApiServerError.h"
#include "liveops/contracts/PullTabRules.h"
#include "liveops/pulltab/simulation/PullTabPartyRules.h"
#include "platform/core/Random.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::Backend {
namespace {

using Net::Testing::ScriptStep;
namespace Rules = Mock::PullTabPartyRules;

constexpr int TokenLimit = Rules::TokenLimit;

// A refusal whose error body carries a detail too, as the server's reveal refusals do.
ScriptStep Refusal(int code, const std::string& detail) {
    // `ordered_json` writes the fields in the order given here, where plain `json` would sort them
    // by name.
    return ScriptStep::Answer(Net::Testing::ScriptedReply::Json(
        400, nlohmann::ordered_json{{"status", 400}, {"title", detail}, {"detail", detail}, {"code", code}}
                 .dump()));
}

// Uses up one status per request, in order: {500, 503} fails the first request with 500 and the
// second with 503, and the third is served normally.
std::optional<int> TakeFailure(std::vector<int>& statuses) {
    if (statuses.empty()) {
        return std::nullopt;
    }
    const int status = statuses.front();
    statuses.erase(statuses.begin());
    return status;
}

}  // namespace

struct PullTabArea::Held {
    explicit Held(std::uint64_t seed) : random(seed) {}

    FeatureEventTime time;
    // The area's own draws, so that the other areas' answers do not move them.
    Core::Random random;
    // Empty until `StartEvent`, and kept after the time runs out. Code that needs a live event
    // asks `Running`; code that only needs the data tests this.
    std::optional<Api::PullTabEventResponse> event;
    // The milestones already queued, or skipped by `SetPoints`, so that none pays twice in one
    // event.
    std::set<int> milestonesReached;
    std::vector<int> failPurchases;
    std::vector<int> failReveals;
    bool holdPurchase = false;
    bool holdReveal = false;
    std::optional<std::pair<int, std::string>> refuseReveal;
    int cardsDealt = 0;
    int rowsOpened = 0;

    bool Running() const { return event.has_value() && time.Running(); }

    // The end date lives in `time`, so it is written into a copy for each reply. Needs an event.
    Api::PullTabEventResponse Reply() const {
        Api::PullTabEventResponse reply = *event;
        reply.set_end_date(time.EndText());
        return reply;
    }

    // The pointer leads into the event's own list, so changes through it last, and it is dead once
    // `DropIfOpened` removes that card. Null when no card has the id.
    Api::PullTabCard* FindCard(const std::string& id) {
        for (Api::PullTabCard& card : *event->mutable_cards()) {
            if (card.card_id() == id) {
                return &card;
            }
        }
        return nullptr;
    }

    // The card leaves the event's list once its rows are all open.
    void DropIfOpened(const std::string& id) {
        auto& cards = *event->mutable_cards();
        for (int index = 0; index < cards.size(); ++index) {
            const Api::PullTabCard& card = cards[index];
            // Compared with the row total for the card's rarity, not with the number of rows
            // present in the message.
            const int open =
                static_cast<int>(std::count_if(card.rows().begin(), card.rows().end(),
                                               [](const Api::PullTabRow& row) { return row.is_open(); }));
            if (card.card_id() == id && open >= Application::PullTabRules::TotalRows(card.card_rarity())) {
                // Deleting shifts the later cards down, so the loop must not go on with this
                // index.
                cards.DeleteSubrange(index, 1);
                return;
            }
        }
    }

    // The `insert` both tests and marks, and runs only when the points suffice; tried first, it
    // would mark milestones not yet reached. If milestones stood at 5, 10 and 20, a first call at
    // 12 points would queue two and a second call none.
    void QueueMilestones(RewardArea& rewards) {
        for (const Api::PullTabMilestone& milestone : event->milestones()) {
            if (event->milestone_points() < milestone.required_points() ||
                !milestonesReached.insert(milestone.milestone_index()).second) {
                continue;
            }
            Api::BonusReward reward;
            reward.set_type(Api::pull_tab_milestone);
            *reward.mutable_payout() = milestone.payout();
            Api::PullTabMilestoneRewardData& data = *reward.mutable_pull_tab_milestone_reward_data();
            data.set_event_id(event->event_id());
            data.set_milestone_index(milestone.milestone_index());
            rewards.AddBonusRewardLocked(reward);
            event->set_milestone_index(milestone.milestone_index());
        }
    }

    void AddTokens(int tokens) { event->set_tokens_balance(event->tokens_balance() + tokens); }
};

// The draws start from the back end's seed, so the same seed and the same order of purchases deal
// the same cards.
PullTabArea::PullTabArea(BackendState& state, RewardArea& rewards)
    : state_(state), rewards_(rewards), held_(std::make_unique<Held>(state.options.seed)) {}

PullTabArea::~PullTabArea() = default;

void PullTabArea::Install(BackendRoutes& routes) {
    routes.Answer("/pull-tab/event-data",
                  [this](const BackendRequest&) { return Reply(EventReplyOf(*held_)); });
    routes.Answer("/pull-tab/purchase-cards", [this](const BackendRequest& request) {
        Held& held = *held_;
        if (const std::optional<int> status = TakeFailure(held.failPurchases)) {
            return ScriptStep::Answer(*status);
        }
        Api::PullTabCardPurchaseRequest asked;
        if (!asked.ParseFromString(request.recorded.body)) {
            return Error(400, Api::validation_error, "not a purchase");
        }
        // `Running` comes first because it also proves that there is an event to compare the id
        // with.
        if (!held.Running() || asked.event_id() != held.event->event_id()) {
            return Error(400, Api::validation_error, "No such pull tab event");
        }
        if (const std::optional<std::string> refused =
                Rules::CheckPurchase(asked.rarity(), asked.quantity(), held.event->tokens_balance())) {
            // `CheckPurchase` gives only a text, so the code is worked out from the request: a
            // known rarity with a quantity of 0 or more can only have failed on the balance, while
            // a quantity of -1 is a validation error.
            const bool short_ = Rules::IsKnownRarity(asked.rarity()) && asked.quantity() >= 0;
            return Error(400, short_ ? Api::not_enough_money : Api::validation_error, *refused);
        }
        held.AddTokens(-asked.quantity() * Rules::Price(asked.rarity()));
        Api::PullTabCardPurchaseResponse reply;
        for (int dealt = 0; dealt < asked.quantity(); ++dealt) {
            // The card and then its id are drawn from the same random source, so swapping the two
            // or adding a draw changes the cards a seed gives. The dereference relies on the
            // rarity having passed `CheckPurchase`.
            Api::PullTabCard card = *Rules::DrawCard(asked.rarity(), held.random);
            card.set_card_id(Rules::CardId(held.random));
            *held.event->add_cards() = card;
            *reply.add_cards() = card;
            ++held.cardsDealt;
        }
        reply.set_tokens_balance(held.event->tokens_balance());
        // The tokens are gone and the cards dealt by now, so the client misses a purchase that did
        // happen. `exchange` clears the flag for the next one; a purchase refused earlier leaves
        // it set.
        if (std::exchange(held.holdPurchase, false)) {
            return ScriptStep::Hold();
        }
        return Reply(reply);
    });
    routes.Answer("/pull-tab/reveal-card-row", [this](const BackendRequest& request) {
        Held& held = *held_;
        if (const std::optional<int> status = TakeFailure(held.failReveals)) {
            return ScriptStep::Answer(*status);
        }
        // Comes after the queued failures, so a failed request leaves this refusal waiting for the
        // next one.
        if (held.refuseReveal) {
            const auto [code, detail] = *std::exchange(held.refuseReveal, std::nullopt);
            return Refusal(code, detail);
        }
        Api::PullTabRowRevealRequest asked;
        if (!asked.ParseFromString(request.recorded.body)) {
            return Error(400, Api::validation_error, "not a reveal");
        }
        // Asks for an event but not a running one, unlike the purchase, so cards already bought
        // can still be opened after the end.
        if (!held.event || asked.event_id() != held.event->event_id()) {
            return Error(400, Api::validation_error, "No such pull tab event");
        }
        Api::PullTabCard* card = held.FindCard(asked.card_id());
        if (const std::optional<std::string> refused =
                Rules::CheckReveal(card, asked.card_id(), asked.row_index())) {
            // Recognised by the wording of `CheckReveal`: if "already revealed" left that text,
            // the client would get a plain validation error instead of the code for an opened row.
            const bool open = card != nullptr && refused->find("already revealed") != std::string::npos;
            return open ? Refusal(Framework::ApiErrorCodes::PullTabRowAlreadyRevealed,
                                  "Pull tab row already revealed")
                        : Error(400, Api::validation_error, *refused);
        }
        // Neither the card nor the search result is tested here; both rely on `CheckReveal` having
        // refused an unknown card or row. The reference leads into the held event, so the row
        // stays open there.
        Api::PullTabRow& row =
            *std::find_if(card->mutable_rows()->begin(), card->mutable_rows()->end(),
                          [&](const Api::PullTabRow& r) { return r.row_index() == asked.row_index(); });
        row.set_is_open(true);
        const bool pays =
            Application::PullTabRules::IsWinningCombination({row.symbols().begin(), row.symbols().end()});
        // Set before the row is copied into the reply, so that the reply and the held event agree.
        row.set_is_payout(pays);
        Api::PullTabRowRevealResponse reply;
        *reply.mutable_row() = row;
        if (pays) {
            *reply.mutable_payout() = row.symbols();
            Api::BonusReward reward;
            reward.set_type(Api::pull_tab_row_reveal);
            *reward.mutable_payout() = row.symbols();
            rewards_.AddBonusRewardLocked(reward);
        }
        ++held.rowsOpened;
        // Each opened row is worth one point, whether it pays or not. The point must be added
        // before the milestones are checked, or one reached by this row would wait for the next
        // reveal.
        held.event->set_milestone_points(held.event->milestone_points() + 1);
        held.QueueMilestones(rewards_);
        // Kept after the last use of `card` and `row`, which may point to a deleted card from here
        // on.
        held.DropIfOpened(asked.card_id());
        // The row is open and its rewards are queued although no reply goes out, so a client that
        // repeats the request does not open it a second time.
        if (std::exchange(held.holdReveal, false)) {
            return ScriptStep::Hold();
        }
        return Reply(reply);
    });
    CompleteEventsStatus(routes, [this](Api::EventsStatusResponse& reply) {
        // An event whose time is up is still reported, with its status off; without any event the
        // reply is left alone.
        if (!held_->event) {
            return false;
        }
        Api::PullTabEventStatus& status = *reply.mutable_pull_tab_event_status();
        status.set_event_id(held_->event->event_id());
        status.set_status(held_->Running());
        status.set_tokens_balance(held_->event->tokens_balance());
        return true;
    });
    // The log-in's table says what a card gives: a table of one entry, so that the multiplier feature stays
    // as it was, carrying the client's default x1 entry with its pull tokens.
    routes.Complete("/authorization/v2", [this](const BackendRequest&, ScriptStep& step) {
        Api::AuthorizationResponseV2 reply;
        // Log-ins that already carry multipliers are left as they are, as are failed ones and
        // those outside a running event.
        if (!held_->Running() || step.reply.status != 200 || !reply.ParseFromString(step.reply.body) ||
            !reply.has_authorization_response() ||
            reply.authorization_response().configs().multipliers_size() > 0) {
            return;
        }
        Api::MultiplierConfigItem& item =
            *reply.mutable_authorization_response()->mutable_configs()->add_multipliers();
        item.set_multiplier(1);
        item.set_name("x1");
        item.set_daub_xp(2);
        item.set_xp_multiplier(1);
        item.set_unlock_level(0);
        item.set_win_type(Api::multiplier_win_type_normal);
        item.set_lucky_rocket_price(2);
        // Taken from the same rule that credits a round's card below, so the number promised
        // matches the one given.
        item.set_pull_tokens_reward(Rules::TokensForMultiplier(1));
        step = Reply(reply);
    });
    // Of the three callbacks only the card one acts. A multiplier left unset reads as 0 and is
    // raised to 1, so such a card earns the x1 tokens.
    state_.AddRoundPart([](const std::string&, Api::RoundRules&) {},
                        [this](Api::Card& card) {
                            if (held_->Running()) {
                                held_->AddTokens(Rules::TokensForMultiplier(std::max(1, card.multiplier())));
                            }
                        },
                        [](const Api::Card&, int, const std::vector<int>&) {});
}

void PullTabArea::SetClock(std::function<std::int64_t()> nowUnixSeconds) {
    const std::lock_guard lock(state_.mutex);
    held_->time.SetClock(std::move(nowUnixSeconds));
}

// Replaces any earlier event, with its cards and points. The counts of cards and rows, the random
// source and the scripted failures carry on.
void PullTabArea::StartEvent(std::int64_t secondsLeft, int tokens) {
    const std::lock_guard lock(state_.mutex);
    Held& held = *held_;
    Api::PullTabEventResponse event;
    event.set_event_id(EventId);
    for (const Api::PullTabMilestone& milestone : Rules::Milestones()) {
        *event.add_milestones() = milestone;
    }
    for (const auto rarity :
         {Api::PullTabCardRarityCommon, Api::PullTabCardRarityRare, Api::PullTabCardRarityGold}) {
        Api::PullTabCardPrice& price = *event.add_card_prices();
        price.set_rarity(rarity);
        price.set_price_tokens(Rules::Price(rarity));
    }
    event.set_tokens_balance(tokens);
    event.set_tokens_balance_limit(TokenLimit);
    held.event = event;
    held.time.RunFor(secondsLeft);
    // Without this, milestones reached in an earlier event would count as paid in the new one.
    held.milestonesReached.clear();
}

void PullTabArea::SetTokens(int tokens) {
    const std::lock_guard lock(state_.mutex);
    if (held_->event) {
        held_->event->set_tokens_balance(tokens);
    }
}

// Milestones at or below the points are marked as reached without a reward. With milestones at 5
// and 10, setting 9 marks the first, and the next reveal makes 10 and queues only the second.
// Lowering the points later unmarks nothing.
void PullTabArea::SetPoints(int points) {
    const std::lock_guard lock(state_.mutex);
    if (!held_->event) {
        return;
    }
    held_->event->set_milestone_points(points);
    for (const Api::PullTabMilestone& milestone : held_->event->milestones()) {
        if (milestone.required_points() <= points) {
            held_->milestonesReached.insert(milestone.milestone_index());
        }
    }
}

void PullTabArea::SetTokensLimit(int limit) {
    const std::lock_guard lock(state_.mutex);
    if (held_->event) {
        held_->event->set_tokens_balance_limit(limit);
    }
}

// Replaces the statuses still waiting from an earlier call; an empty list cancels them.
void PullTabArea::FailNextPurchases(std::vector<int> statuses) {
    const std::lock_guard lock(state_.mutex);
    held_->failPurchases = std::move(statuses);
}

void PullTabArea::HoldNextPurchaseReply() {
    const std::lock_guard lock(state_.mutex);
    held_->holdPurchase = true;
}

void PullTabArea::FailNextReveals(std::vector<int> statuses) {
    const std::lock_guard lock(state_.mutex);
    held_->failReveals = std::move(statuses);
}

void PullTabArea::HoldNextRevealReply() {
    const std::lock_guard lock(state_.mutex);
    held_->holdReveal = true;
}

// Holds one refusal at a time: a second call before the next reveal replaces the first.
void PullTabArea::RefuseNextReveal(int code, std::string detail) {
    const std::lock_guard lock(state_.mutex);
    held_->refuseReveal = std::make_pair(code, std::move(detail));
}

Api::PullTabEventResponse PullTabArea::Event() const {
    const std::lock_guard lock(state_.mutex);
    return EventReplyOf(*held_);
}

// Gives 0 both for an empty balance and when no event was started.
int PullTabArea::Tokens() const {
    const std::lock_guard lock(state_.mutex);
    return held_->event ? held_->event->tokens_balance() : 0;
}

int PullTabArea::Points() const {
    const std::lock_guard lock(state_.mutex);
    return held_->event ? held_->event->milestone_points() : 0;
}

// Counted since the area was built, across events, and including purchases whose reply was held.
int PullTabArea::CardsDealt() const {
    const std::lock_guard lock(state_.mutex);
    return held_->cardsDealt;
}

int PullTabArea::RowsOpened() const {
    const std::lock_guard lock(state_.mutex);
    return held_->rowsOpened;
}

}  // namespace Tovak::Backend
