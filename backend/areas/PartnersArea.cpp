/*
 * Plays the server's side of a partners event: partnerships formed from invites, wheel plays paid
 * with tokens, and the rewards both lead to. StartEvent fills the Held record, the routes read and
 * change it, and EndEvent turns the tokens left into coins. Accepting a partner, playing and
 * AddPartnerPoints all finish in QueueRewards, which passes newly reached milestones to the reward
 * area. The event, its players and the wheel draw from one seeded random, so the order of calls
 * decides the results.
 */
#include "backend/areas/PartnersArea.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/empty.pb.h>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/PlayerNames.h"
#include "backend/areas/FeatureEvent.h"
#include "backend/areas/RewardArea.h"
#include "partners/PartnersUtils.h"
#include "partners/simulation/PartnersSimulationRules.h"
#include "platform/core/Random.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnersPlayGameRequest.pb.h"
#include "protocol/api/PartnersPlayGameResponse.pb.h"
#include "protocol/api/PartnersSuggestionsRequest.pb.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesRequest.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"
#include "protocol/api/UpdatePartnersStatusRequest.pb.h"
#include "protocol/api/UpdatePartnersStatusResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Backend {
namespace {

namespace Rules = Mock::PartnersSimulationRules;
using Players = std::vector<Api::BasePlayerInfo>;

// The start of a page: the key is the index of its first entry; an empty key is the first page.
std::optional<std::size_t> PageStart(const std::string& key, std::size_t size) {
    // With ten entries, key "5" gives 5 and "10" gives 10, a valid but empty page, while "12" and
    // "1x" give no start.
    if (key.empty()) {
        return 0;
    }
    std::size_t start = 0;
    for (const char digit : key) {
        // Testing start against size before each further digit stops a long key early, so the
        // multiplication below cannot overflow on it.
        if (digit < '0' || digit > '9' || start > size) {
            return std::nullopt;
        }
        start = start * 10 + static_cast<std::size_t>(digit - '0');
    }
    return start <= size ? std::optional<std::size_t>(start) : std::nullopt;
}

// The key of the page after the one that starts at `start`; empty on the last page.
std::string NextKey(std::size_t start, std::size_t size) {
    // When the next start equals the size, this page was the last. The empty key means the end in
    // a reply but the first page in a request, so a client has to stop on it rather than send it
    // back.
    const std::size_t next = start + PartnersArea::PageSize;
    return next < size ? std::to_string(next) : std::string();
}

bool Contains(const Players& players, const std::string& id) {
    return std::any_of(players.begin(), players.end(),
                       [&id](const Api::BasePlayerInfo& player) { return player.player_id() == id; });
}

// Does nothing when the id is absent, so callers need not check first.
void Remove(Players& players, const std::string& id) {
    std::erase_if(players, [&id](const Api::BasePlayerInfo& player) { return player.player_id() == id; });
}

// Looks at the last milestone only, which stands for the whole row as long as ids are given in
// order. A partnership without milestones never counts as complete.
bool Complete(const Api::PartnersCollab& collab) {
    return collab.milestones_size() > 0 &&
           !collab.milestones(collab.milestones_size() - 1).reward_id().empty();
}

}  // namespace

// Everything the area remembers, kept out of the header. It takes no lock of its own; the area's
// public methods lock the state's mutex before they touch it.
struct PartnersArea::Held {
    explicit Held(std::uint64_t seed) : random(seed) {}

    FeatureEventTime time;
    // The area's own draws, so that the other areas' answers do not move them.
    Core::Random random;
    // Empty until StartEvent. FindCollab, IsPartner and QueueRewards dereference it unchecked, so
    // their callers make sure first that an event is there.
    std::optional<Api::PartnersEventResponse> event;
    int tokens = 0;
    bool showOnboarding = false;
    // QueueRewards runs after every change of points, and this flag keeps it from queuing the
    // grand prize again each time. StartEvent resets it.
    bool grandPrizeQueued = false;
    Players invites;
    Players suggestions;
    // The suggested players the player has invited.
    std::set<std::string> invited;
    // The script switches and counters from here on are not reset by StartEvent, so they carry
    // over from one event to the next.
    bool holdNextPlay = false;
    int failPlays = 0;
    int plays = 0;
    int seenOnboarding = 0;

    // Stricter than having an event: plays and relation updates need the time to be running too,
    // while the event data is answered as long as the event is held.
    bool Running() const { return event.has_value() && time.Running(); }

    // An empty id finds nothing, even if a partnership's own id is still empty. The pointer leads
    // into the held event and is valid only until that event is replaced.
    Api::PartnersCollab* FindCollab(const std::string& collabId) {
        for (Api::PartnersCollab& collab : *event->mutable_collabs()) {
            if (!collabId.empty() && collab.collab_id() == collabId) {
                return &collab;
            }
        }
        return nullptr;
    }

    // An empty id would match a slot whose partner is not set, so the caller rules that out first.
    bool IsPartner(const std::string& playerId) const {
        return std::any_of(event->collabs().begin(), event->collabs().end(),
                           [&playerId](const Api::PartnersCollab& collab) {
                               return collab.base_partner_info().player_id() == playerId;
                           });
    }

    // Queues in the reward area every milestone the rules have just given an id, and the grand prize once
    // all four partnerships are complete.
    void QueueRewards(RewardArea& rewards) {
        // The list holds just the ids granted by this call, so matching milestones against it
        // queues each one once and passes over those reached earlier.
        const std::vector<std::string> granted = Rules::CheckRewards(*event, random);
        for (const Api::PartnersCollab& collab : event->collabs()) {
            for (int index = 0; index < collab.milestones_size(); ++index) {
                const Api::PartnersMilestone& milestone = collab.milestones(index);
                if (std::find(granted.begin(), granted.end(), milestone.reward_id()) == granted.end()) {
                    continue;
                }
                Api::BonusReward reward;
                // The reward takes the milestone's own id, the same one that the play reply lists
                // in its reward ids.
                reward.set_reward_id(milestone.reward_id());
                reward.set_type(Api::partners_milestone);
                *reward.mutable_payout() = milestone.payout();
                Api::PartnersMilestoneRewardData& data = *reward.mutable_partners_milestone_reward_data();
                data.set_friend_id(collab.base_partner_info().player_id());
                data.set_event_id(event->event_id());
                data.set_milestone_index(index);
                data.set_position_index(collab.position_index());
                rewards.AddBonusRewardLocked(reward);
            }
        }
        // The size test is needed as well, because all_of is true for an empty list.
        if (!grandPrizeQueued && event->collabs_size() == 4 &&
            std::all_of(event->collabs().begin(), event->collabs().end(), &Complete)) {
            grandPrizeQueued = true;
            Api::BonusReward prize;
            prize.set_type(Api::partners_grand_prize);
            *prize.mutable_payout() = event->main_payout();
            prize.mutable_partners_grand_prize_reward_data()->set_event_id(event->event_id());
            rewards.AddBonusRewardLocked(prize);
        }
    }

    // Gives an empty status when there is no event. The red dot shows as long as an invite waits
    // for an answer.
    Api::PartnersEventStatusResponse Status() const {
        Api::PartnersEventStatusResponse status;
        if (!event) {
            return status;
        }
        status.set_end_time(time.EndText());
        status.set_tokens_balance(tokens);
        status.set_show_red_dot(!invites.empty());
        status.set_show_onboarding(showOnboarding);
        return status;
    }
};

// The same seed and the same sequence of calls give the same event, players and wheel results.
PartnersArea::PartnersArea(BackendState& state, RewardArea& rewards)
    : state_(state), rewards_(rewards), held_(std::make_unique<Held>(state.options.seed)) {}

// Held is a complete type only in this file, so its unique_ptr has to be destroyed here.
PartnersArea::~PartnersArea() = default;

void PartnersArea::Install(BackendRoutes& routes) {
    routes.Answer("/partners/event-data", [this](const BackendRequest&) {
        if (!held_->event) {
            return Error(400, NoEventCode, "No active partners event");
        }
        // The balance is kept apart from the event, so it is written into a copy for each answer.
        // Event() does the same.
        Api::PartnersEventResponse reply = *held_->event;
        reply.set_tokens_balance(held_->tokens);
        return Reply(reply);
    });
    routes.Answer("/partners/event-status", [this](const BackendRequest&) { return Reply(held_->Status()); });
    // Puts the same status into the combined events reply; the callback returns true only when it
    // has filled it in.
    CompleteEventsStatus(routes, [this](Api::EventsStatusResponse& reply) {
        if (!held_->event) {
            return false;
        }
        *reply.mutable_partners_event_status() = held_->Status();
        return true;
    });
    routes.Answer("/partners/invites", [this](const BackendRequest& request) {
        Api::PartnershipInvitesRequest asked;
        const Players& invites = held_->invites;
        // An unreadable body and a bad key both end as no start, and so in the same 400.
        const std::optional<std::size_t> start = asked.ParseFromString(request.recorded.body)
                                                     ? PageStart(asked.last_evaluated_key(), invites.size())
                                                     : std::nullopt;
        if (!start) {
            return Error(400, Api::validation_error, "not a page of the invites");
        }
        Api::PartnershipInvitesResponse page;
        // The upper bound cuts the last page short, and a start equal to the size adds no entries
        // at all.
        for (std::size_t index = *start; index < std::min(invites.size(), *start + PageSize); ++index) {
            *page.add_partnership_requests() = invites[index];
        }
        page.set_last_evaluated_key(NextKey(*start, invites.size()));
        return Reply(page);
    });
    routes.Answer("/partners/suggestions", [this](const BackendRequest& request) {
        Api::PartnersSuggestionsRequest asked;
        const Players& suggestions = held_->suggestions;
        const std::optional<std::size_t> start =
            asked.ParseFromString(request.recorded.body)
                ? PageStart(asked.last_evaluated_key(), suggestions.size())
                : std::nullopt;
        if (!start) {
            return Error(400, Api::validation_error, "not a page of the suggestions");
        }
        Api::PartnersSuggestionsResponse page;
        for (std::size_t index = *start; index < std::min(suggestions.size(), *start + PageSize); ++index) {
            *page.add_suggested_friends() = suggestions[index];
            // Invited players stay among the suggestions and are named as pending besides, but
            // only those on this page.
            if (held_->invited.count(suggestions[index].player_id()) > 0) {
                page.add_pending_player_ids(suggestions[index].player_id());
            }
        }
        page.set_last_evaluated_key(NextKey(*start, suggestions.size()));
        return Reply(page);
    });
    routes.Answer("/partners/update-relation-status", [this](const BackendRequest& request) {
        Api::UpdatePartnersStatusRequest asked;
        if (!asked.ParseFromString(request.recorded.body)) {
            return Error(400, Api::validation_error, "not a relation update");
        }
        Held& held = *held_;
        if (!held.Running()) {
            return Error(400, NoEventCode, "No active partners event");
        }
        const std::string& id = asked.player_id();
        // Accept and deny look the player up among the invites; the other operations look among
        // the suggestions.
        const bool fromRequest =
            asked.operation() == Api::accept_from_request || asked.operation() == Api::deny_from_request;
        // Has to come before the lookup below: accepting removes a player from both lists, so a
        // partner would otherwise be answered as not found. Deny and dismiss for a partner do get
        // that answer.
        if (!id.empty() && held.IsPartner(id) &&
            (asked.operation() == Api::accept_from_request ||
             asked.operation() == Api::invite_from_suggestion)) {
            return Error(400, AlreadyPartnersCode, "Players are already partners");
        }
        if (id.empty() || !Contains(fromRequest ? held.invites : held.suggestions, id)) {
            return Error(400, PlayerNotFoundCode, "Player not found");
        }
        switch (asked.operation()) {
            case Api::accept_from_request: {
                // Checked before anything changes, so a refused accept leaves the invite waiting.
                const std::optional<int> free = Rules::FirstFreeCollab(*held.event);
                if (!free) {
                    return Error(400, SlotsFullCode, "Player has already filled all 4 slots");
                }
                // The search cannot miss, as the player was found among the invites above. The
                // info is copied before Remove drops the invite it comes from.
                Api::PartnersCollab& collab = *held.event->mutable_collabs(*free);
                *collab.mutable_base_partner_info() = *std::find_if(
                    held.invites.begin(), held.invites.end(),
                    [&id](const Api::BasePlayerInfo& player) { return player.player_id() == id; });
                collab.set_collected_points(AcceptedPoints);
                collab.set_partner_collected_points(0);
                collab.set_position_index(*free);
                // The player's id serves as the partnership's id too, so for partnerships made
                // here a play sends the same value as collab_id and partner_id.
                collab.set_collab_id(id);
                // A partner must not be offered again, so the player leaves the invites, the
                // suggestions and the invited set together.
                Remove(held.invites, id);
                Remove(held.suggestions, id);
                held.invited.erase(id);
                // The points given on accepting count like any others, so the milestones are
                // checked at once.
                held.QueueRewards(rewards_);
                break;
            }
            case Api::invite_from_suggestion:
                // An invitation needs a free slot but does not take one. It is only noted in the
                // invited set, and a second one for the same player is refused.
                if (!Rules::FirstFreeCollab(*held.event)) {
                    return Error(400, SlotsFullCode, "Player has already filled all 4 slots");
                }
                if (!held.invited.insert(id).second) {
                    return Error(400, AlreadyInvitedCode, "Invitation already exist");
                }
                break;
            case Api::deny_from_request:
                Remove(held.invites, id);
                break;
            case Api::dismiss_from_suggestion:
                Remove(held.suggestions, id);
                // Without this the id would outlive its suggestion in the invited set.
                held.invited.erase(id);
                break;
            default:
                return Error(400, Api::validation_error, "not a relation operation");
        }
        return Reply(Api::UpdatePartnersStatusResponse());
    });
    routes.Answer("/partners/play", [this](const BackendRequest& request) {
        Held& held = *held_;
        // Comes before the request is even read, so any play request uses up one failure, and it
        // costs no tokens and moves no draw.
        if (held.failPlays > 0) {
            --held.failPlays;
            return Error(500, 1, "the play failed");
        }
        Api::PartnersPlayGameRequest asked;
        if (!asked.ParseFromString(request.recorded.body)) {
            return Error(400, Api::validation_error, "not a play");
        }
        if (!held.Running()) {
            return Error(400, NoEventCode, "No active partners event");
        }
        const Api::PartnerGameConfig& config = held.event->game_config();
        // Only bets from the event's config pass, which StartEvent fills with 1 and 5, so the bet
        // multiplied below is never zero or negative.
        if (std::find(config.bets().begin(), config.bets().end(), asked.bet()) == config.bets().end()) {
            return Error(400, Api::validation_error, "the bet is not offered");
        }
        Api::PartnersCollab* collab = held.FindCollab(asked.collab_id());
        // Both ids have to name the same partnership; a known collab_id with another partner's id
        // is refused.
        if (collab == nullptr || collab->base_partner_info().player_id() != asked.partner_id()) {
            return Error(400, Api::validation_error, "no such partnership");
        }
        // The bet scales cost and winnings alike: a bet of 5 costs five times the token price, and
        // a field of value 20 then adds 100 points.
        const int cost = asked.bet() * config.play_tokens_price();
        if (held.tokens < cost) {
            return Error(400, Api::not_enough_money, "not enough partners tokens");
        }
        const std::vector<Rules::WheelField> wheel = Rules::Wheel();
        // Drawn after the checks above, so a play they refuse does not shift later results. Tokens
        // are taken only once a field is known, so the failure below costs nothing.
        const std::optional<int> field = Rules::DrawField(wheel, held.random);
        if (!field) {
            return Error(500, 1, "the wheel has no field to draw");
        }
        held.tokens -= cost;
        ++held.plays;
        const int won = wheel[static_cast<std::size_t>(*field)].value * asked.bet();
        collab->set_collected_points(collab->collected_points() + won);
        // Has to run before the reply is filled, so that milestones reached by this play already
        // have the ids listed below.
        held.QueueRewards(rewards_);
        Api::PartnersPlayGameResponse reply;
        reply.set_field_index(*field);
        // This is the field's value times the bet, not the bare number on the wheel.
        reply.set_field_value(won);
        reply.set_collected_points(collab->collected_points());
        reply.set_partner_collected_points(collab->partner_collected_points());
        // Lists the reached milestones from the start of the row, those of earlier plays included,
        // and stops at the first without an id.
        for (const Api::PartnersMilestone& milestone : collab->milestones()) {
            if (milestone.reward_id().empty()) {
                break;
            }
            reply.add_reward_ids(milestone.reward_id());
        }
        // By now the play has taken full effect: tokens, points and rewards are changed and only
        // the answer is held back. A play refused earlier leaves the switch set for a later one.
        if (held.holdNextPlay) {
            held.holdNextPlay = false;
            return Net::Testing::ScriptStep::Hold();
        }
        return Reply(reply);
    });
    // Needs no event: the request is counted and the flag cleared either way.
    routes.Answer("/partners/seen-onboarding", [this](const BackendRequest&) {
        held_->showOnboarding = false;
        ++held_->seenOnboarding;
        return Reply(google::protobuf::Empty());
    });
}

void PartnersArea::SetClock(std::function<std::int64_t()> nowUnixSeconds) {
    const std::lock_guard lock(state_.mutex);
    held_->time.SetClock(std::move(nowUnixSeconds));
}

// Replaces any event still held, together with its players, tokens and invitations; what was left
// of the old one is not paid out here.
void PartnersArea::StartEvent(std::int64_t secondsLeft, int tokens, bool showOnboarding) {
    const std::lock_guard lock(state_.mutex);
    Held& held = *held_;
    // Drawn in the simulation's order: the event, its requests, its suggestions.
    held.event = Rules::MakeEvent(held.random);
    held.invites = Rules::MakePlayers(4, "PInv", held.random);
    held.suggestions = Rules::MakePlayers(10, "PSug", held.random);
    // The players a person reads go by players' names, not by their ids.
    std::size_t named = 0;
    // One counter runs through both lists, so the four invites take names 0 to 3 and the ten
    // suggestions 4 to 13.
    for (auto* players : {&held.invites, &held.suggestions}) {
        for (Api::BasePlayerInfo& player : *players) {
            player.set_display_name(PlayerName(named++));
        }
    }
    Api::PartnerGameConfig& config = *held.event->mutable_game_config();
    config.add_bets(1);
    config.add_bets(5);
    // The fields go in by the order of Rules::Wheel(), the list a play draws from, so the field
    // index in a play's reply points to the same entry here.
    for (const Rules::WheelField& field : Rules::Wheel()) {
        config.add_fields(field.value);
    }
    config.set_play_tokens_price(TokensPerBet);
    held.time.RunFor(secondsLeft);
    held.tokens = tokens;
    held.showOnboarding = showOnboarding;
    held.grandPrizeQueued = false;
    held.invited.clear();
}

// Takes no lock itself but hands the mutex to EndFeatureEvent along with the callback that fills
// the finish reward.
void PartnersArea::EndEvent() {
    Held& held = *held_;
    EndFeatureEvent(state_.mutex, held, rewards_, [&held](Api::BonusReward& finish) {
        finish.set_type(Api::partners_event_finish_reward);
        // The tokens are read twice before being set to zero: 7 left are reported as 7 converted
        // and paid as 7 times CoinsPerLeftToken.
        finish.mutable_partners_event_finished_reward_data()->set_converted_tokens(held.tokens);
        Api::RewardItem& coins = *finish.add_payout();
        coins.set_item_id(Api::Coins);
        coins.set_amount(held.tokens * CoinsPerLeftToken);
        held.tokens = 0;
    });
}

// Adds to the partner's share only, then has the rules look at the milestones again. Without an
// event, or with a position outside its partnerships, nothing happens.
void PartnersArea::AddPartnerPoints(int position, int points) {
    const std::lock_guard lock(state_.mutex);
    Held& held = *held_;
    if (!held.event || position < 0 || position >= held.event->collabs_size()) {
        return;
    }
    Api::PartnersCollab& collab = *held.event->mutable_collabs(position);
    collab.set_partner_collected_points(collab.partner_collected_points() + points);
    held.QueueRewards(rewards_);
}

// Sets the balance rather than adding to it, and the next StartEvent overwrites it.
void PartnersArea::SetTokens(int tokens) {
    const std::lock_guard lock(state_.mutex);
    held_->tokens = tokens;
}

void PartnersArea::HoldNextPlay() {
    const std::lock_guard lock(state_.mutex);
    held_->holdNextPlay = true;
}

// Replaces the count still open, so 0 calls off the remaining failures. With a hold set too, the
// failures come first and the hold waits for a play that succeeds.
void PartnersArea::FailNextPlays(int count) {
    const std::lock_guard lock(state_.mutex);
    held_->failPlays = count;
}

// Without an event this is an empty message that still carries the token balance.
Api::PartnersEventResponse PartnersArea::Event() const {
    const std::lock_guard lock(state_.mutex);
    Api::PartnersEventResponse event = held_->event.value_or(Api::PartnersEventResponse());
    event.set_tokens_balance(held_->tokens);
    return event;
}

int PartnersArea::Tokens() const {
    const std::lock_guard lock(state_.mutex);
    return held_->tokens;
}

// Counts plays that were paid for, a held one included; refused and failed ones are left out.
int PartnersArea::Plays() const {
    const std::lock_guard lock(state_.mutex);
    return held_->plays;
}

int PartnersArea::SeenOnboarding() const {
    const std::lock_guard lock(state_.mutex);
    return held_->seenOnboarding;
}

}  // namespace Tovak::Backend
