/*
 * Plays the server side of one slot room: joining, spinning, a scripted bonus round with its daubs
 * and reward, and the room's entry in the lobby list. The public methods set switches and scripts
 * in a shared Held record under the state's mutex, and the routes read and use them up on later
 * requests. A bonus round starts with StartBonusRound, but nothing happens until the next charged
 * spin, which carries the card and pushes the schedule. Daubs then score the card, the rewards
 * fetch hands out the prize once it is due, and FinishBonusRound sends the leaderboard and
 * announces the room's closing.
 */
#include "backend/areas/SlotRoomArea.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/RewardArea.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/SlotRoomBonusRoundDaubRequest.pb.h"
#include "protocol/api/SlotRoomBonusRoundDaubResponse.pb.h"
#include "protocol/api/SlotRoomBonusRoundLeaderboardNotification.pb.h"
#include "protocol/api/SlotRoomBonusRoundNotification.pb.h"
#include "protocol/api/SlotRoomGameSpinRequest.pb.h"
#include "protocol/api/SlotRoomGameSpinResponse.pb.h"
#include "protocol/api/SlotRoomUpdateNotification.pb.h"
#include "simulators/games/OrchardmaniaGame.h"

namespace Tovak::Backend {

using Net::Testing::ScriptStep;

// Everything the room remembers between requests. The one-shot fields, such as the failures, the
// held reply and the armed bonus, are cleared by the request that uses them.
struct SlotRoomArea::Held {
    SlotClient::OrchardmaniaSpins spins;
    int qualificationProgress = 0;
    bool closing = false;
    bool closed = false;
    std::deque<int> failNextSpins;
    bool holdNextSpinReply = false;
    std::optional<std::pair<int, int>> failNextDaub;
    int spinsCharged = 0;
    std::int64_t credited = 0;
    int daubScore = 0;
    // Must stay callable, as the routes call it without a check and calling an empty std::function
    // throws.
    std::function<std::int64_t()> now = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    bool listed = true;
    bool failNextRewardsFetch = false;
    std::optional<int> bigWinMultiplier;
    // The scripted bonus round: armed until the next spin carries its card, then running.
    std::optional<BonusRoundScript> bonusArmed;
    // Empty until the first bonus spin, and kept after the round ends, so the leaderboard and the
    // reward can still read it. The next bonus spin replaces it.
    std::optional<Api::SlotRoomBonusRoundCardDetails> bonusCard;
    // Unix milliseconds from which a rewards fetch may hand out the prize. The last daub can bring
    // it forward.
    std::int64_t bonusRewardDue = 0;
    // Doubles as the mark that the prize was given: while it is empty, the round still owes its
    // reward.
    std::string bonusRewardId;
    std::vector<int> bonusDaubs;
};

namespace {

std::string IsoAt(std::int64_t unixMilliseconds) {
    return Core::DateTime::FromUnixTimeMilliseconds(unixMilliseconds).ToIsoString();
}

// Each pick is worth its multiplier × 100 slot bucks.
int PickScore(float multiplier) {
    // Rounded rather than cut off, so a float product just under a whole number does not lose a
    // point: 1.5 gives 150.
    return static_cast<int>(std::lround(multiplier * 100));
}

// Builds the same card each time, with the picks fixed in advance. The final score is the sum of
// the picks: 200 + 500 + 150 + 1000 + 300 = 2150, and that is also the amount later paid as the
// reward.
Api::SlotRoomBonusRoundCardDetails BonusCard() {
    Api::SlotRoomBonusRoundCardDetails card;
    for (const float number :
         {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 12.0f, 15.0f, 20.0f, 25.0f}) {
        card.add_all_card_numbers(number);
    }
    int finalScore = 0;
    for (const float pick : {2.0f, 5.0f, 1.5f, 10.0f, 3.0f}) {
        card.add_player_numbers(pick);
        finalScore += PickScore(pick);
    }
    card.set_final_score(finalScore);
    Api::SlotRoomBonusRoundFriend& buddy = *card.add_friends();
    buddy.mutable_base_player_info()->set_display_name("Sam");
    buddy.mutable_base_player_info()->set_profile_picture("profile://3");
    buddy.mutable_base_player_info()->set_player_id("friend-sam");
    // An index into the player's picks, counted from 0: the friend shares the second pick, 5.0,
    // and scores 500 when the player reaches it.
    buddy.add_additional_daub_indexes(1);
    return card;
}

void AddJackpot(Api::SlotRoomGameConfig& config, Api::SlotRoomJackpotType type, std::int64_t balance) {
    Api::SlotRoomJackpotBalance& jackpot = *config.add_jackpots_state();
    jackpot.set_type(type);
    jackpot.set_current_balance(balance);
}

}  // namespace

SlotRoomArea::SlotRoomArea(BackendState& state, RewardArea& rewards)
    : state_(state), rewards_(rewards), held_(std::make_unique<Held>()) {}

// Defined here because destroying the unique_ptr needs the full Held type, which is known only in
// this file.
SlotRoomArea::~SlotRoomArea() = default;

// The handlers keep a reference to Held and most also keep this area, so the area must outlive the
// routes. Held sits on the heap and is not replaced, so the reference stays valid.
void SlotRoomArea::Install(BackendRoutes& routes) {
    Held& h = *held_;
    routes.Answer(std::string("/games/") + GameId + "/join", [this, &h](const BackendRequest&) {
        Api::JoinGameNotificationV2 reply;
        reply.set_game_id(GameId);
        reply.set_server_time(IsoAt(h.now()));
        Api::SlotRoomState& room = *reply.mutable_slot_room_state();
        room.set_is_room_closing(h.closing);
        Api::SlotRoomGameConfig& config = *room.mutable_game_config();
        SlotClient::OrchardmaniaGame::FillConfig(config);
        config.set_bonus_round_qualification_progress(h.qualificationProgress);
        Api::SlotRoomBonusRoundState& round = *config.mutable_bonus_round_state();
        round.set_bonus_round_id(BonusRoundId);
        // The join shows positions 0 to 3 as reached; the bonus spin's push later adds the last
        // one, 4, as new.
        for (int letter = 0; letter < 4; ++letter) {
            round.add_current_positions(letter);
        }
        for (const Api::SlotRoomJackpotType type :
             {Api::mini_jackpot, Api::minor_jackpot, Api::major_jackpot, Api::grand_jackpot}) {
            // The join gives the starting balances each time, whatever was won since.
            AddJackpot(config, type, SlotClient::OrchardmaniaGame::JackpotStartBalance(type));
        }
        state_.FillJoin(reply);
        return Reply(reply);
    });
    routes.Answer("/slots/room-spin", [this, &h](const BackendRequest& request) {
        // A scripted failure comes before any parsing or charging, so a failed spin costs nothing
        // and the client can simply repeat it. Each request uses up one status from the front.
        if (!h.failNextSpins.empty()) {
            const int status = h.failNextSpins.front();
            h.failNextSpins.pop_front();
            return ScriptStep::Answer(status);
        }
        Api::SlotRoomGameSpinRequest asked;
        request.recorded.ParseBody(asked);
        if (h.closed) {
            return Error(400, RoomClosedCode, "the room is closed");
        }
        const std::vector<int> bets = SlotClient::OrchardmaniaGame::BetsPerLine();
        const int bet = asked.bet_per_line();
        if (asked.game_id() != GameId || std::find(bets.begin(), bets.end(), bet) == bets.end()) {
            return Error(400, 5, "no such bet");
        }
        // The charge is the last check, so every refusal above it leaves the balance alone.
        // Widening the bet first keeps the product from overflowing an int.
        if (!state_.player.Spend(Api::DiveVoded, std::int64_t{bet} * LinesCount)) {
            return Error(400, NotEnoughCurrencyCode, "not enough slot bucks");
        }
        ++h.spinsCharged;
        Api::SlotRoomGameSpinResponse reply;
        h.spins.GenerateSpin(reply);
        // The multiplier is taken before the search, so it is used up even if no winning spin
        // turns up. The raise comes before the wins are added up, so the credit matches the
        // outcomes the client sees.
        if (const std::optional<int> big = std::exchange(h.bigWinMultiplier, std::nullopt)) {
            // The generator's next spin that wins a line, its first line raised to the multiplier.
            for (int tries = 0; tries < 64 && reply.outcomes().empty(); ++tries) {
                // The rejected spin is wiped first so that its contents do not mix with the next
                // one. This is also why the experience, progress and balance are filled in only
                // afterwards.
                reply.Clear();
                h.spins.GenerateSpin(reply);
            }
            if (!reply.outcomes().empty()) {
                reply.mutable_outcomes(0)->set_multiplier(*big);
            }
        }
        std::int64_t won = 0;
        for (const Api::SlotRoomOutcome& outcome : reply.outcomes()) {
            // A line pays its multiplier times the bet per line, not the whole charge: a
            // multiplier of 50 at a bet of 100 pays 5000.
            won += std::int64_t{outcome.multiplier()} * bet;
        }
        // A jackpot is won only from its least bet per line up: below it the reply carries none.
        auto* collected = reply.mutable_collected_jackpots();
        // Walks from the end, because deleting an entry shifts the later ones down; going forward
        // would skip the entry after each deletion.
        for (int i = collected->size() - 1; i >= 0; --i) {
            const Api::SlotRoomJackpotBalance& jackpot = collected->Get(i);
            if (bet < SlotClient::OrchardmaniaGame::JackpotEligibleBetPerLine(jackpot.type())) {
                collected->DeleteSubrange(i, 1);
            } else {
                won += jackpot.current_balance();
            }
        }
        state_.player.Grant(Api::DiveVoded, won);
        h.credited += won;
        reply.set_xp(SpinXp);
        state_.player.AddXp(SpinXp);
        // The progress is only reported. It does not start a bonus round; StartBonusRound does
        // that.
        h.qualificationProgress += QualificationPerSpin;
        reply.set_bonus_round_qualification_progress(h.qualificationProgress);
        // Read after both the charge and the win, so the client gets the balance as it stands
        // after this spin.
        reply.set_currency_balance(static_cast<std::uint64_t>(state_.player.Amount(Api::DiveVoded)));
        // Taking the script disarms it, so one StartBonusRound gives one round. The card, daubs
        // and reward id start afresh, which makes the new round's reward payable again.
        if (const std::optional<BonusRoundScript> script = std::exchange(h.bonusArmed, std::nullopt)) {
            h.bonusCard = BonusCard();
            h.bonusDaubs.clear();
            h.bonusRewardId.clear();
            *reply.mutable_card_details() = *h.bonusCard;
            Api::SlotRoomBonusRoundNotification push;
            Api::SlotRoomBonusRoundState& round = *push.mutable_bonus_round();
            round.set_bonus_round_id(BonusRoundId);
            for (int letter = 0; letter < 5; ++letter) {
                round.add_current_positions(letter);
            }
            round.add_new_positions(4);
            Api::SlotRoomBonusRoundRunDetails& details = *round.mutable_run_details();
            // Each length in the script counts from the phase before, so the times add up. With 5,
            // 3, 4 and 10 seconds for start, wheel, game and reward, the reward falls due 22
            // seconds from now.
            std::int64_t at = h.now();
            details.set_server_time(IsoAt(at));
            at += std::int64_t{script->bonusStart} * 1000;
            // Only the string sent is malformed; the running time goes on, so the later phases and
            // the reward keep their proper times.
            details.set_bonus_round_start_time(script->malformedTime ? "soon" : IsoAt(at));
            at += std::int64_t{script->wheelSpin} * 1000;
            details.set_wheel_spin_start_time(IsoAt(at));
            at += std::int64_t{script->game} * 1000;
            details.set_game_start_time(IsoAt(at));
            at += std::int64_t{script->reward} * 1000;
            details.set_reward_start_time(IsoAt(at));
            h.bonusRewardDue = at;
            at += std::int64_t{script->leaderboard} * 1000;
            details.set_leaderboard_start_time(IsoAt(at));
            for (const int picks : {3, 5, 4, 8, 3, 5, 4, 6, 3, 5, 4, 10}) {
                details.add_wheel_wedge_values(picks);
            }
            // Wedge 1 holds 5, which matches the five picks on the card; changing the wedges, this
            // index or the card's picks means keeping them in step.
            details.set_winning_wheel_wedge_index(1);
            state_.SendToRoom("slot_room_bonus_round_notification", push, BackendState::Room::Slots);
        }
        // By now the spin is charged, its win credited and a bonus push sent; only the reply is
        // held back. This lets a client be tested on a spin that counted without its answer
        // arriving.
        if (std::exchange(h.holdNextSpinReply, false)) {
            return ScriptStep::Hold();
        }
        return Reply(reply);
    });
    routes.Answer("/slots/room-bonus-round-daub", [&h](const BackendRequest& request) {
        if (h.failNextDaub) {
            // Copies the pair, so the values survive the reset on the next line.
            const auto [status, code] = *h.failNextDaub;
            h.failNextDaub.reset();
            return Error(status, code, "daub failed");
        }
        Api::SlotRoomBonusRoundDaubRequest asked;
        request.recorded.ParseBody(asked);
        Api::SlotRoomBonusRoundDaubResponse reply;
        // Without a running card, or for another round's id, a daub just counts up by one: 1, 2,
        // 3. That count is separate from the card's score.
        if (!h.bonusCard || asked.bonus_round_id() != BonusRoundId) {
            reply.set_current_score(++h.daubScore);
            return Reply(reply);
        }
        // The card's next pick, once each; the friend's score is the pick it daubed.
        Api::SlotRoomBonusRoundCardDetails& card = *h.bonusCard;
        // The number of daubs so far picks the value, so the score follows the order of daubing
        // and not the index sent. The first daub scores 200 and the second 500, whichever squares
        // they hit.
        const int pick = static_cast<int>(h.bonusDaubs.size());
        if (pick >= card.player_numbers_size()) {
            return Error(400, 5, "no picks left");
        }
        h.bonusDaubs.push_back(asked.daubed_index());
        card.add_daubed_indexes(asked.daubed_index());
        const int score = PickScore(card.player_numbers(pick));
        card.set_current_score(card.current_score() + score);
        for (Api::SlotRoomBonusRoundFriend& buddy : *card.mutable_friends()) {
            const auto& picks = buddy.additional_daub_indexes();
            if (std::find(picks.begin(), picks.end(), pick) != picks.end()) {
                buddy.set_score(buddy.score() + score);
            }
        }
        reply.set_current_score(card.current_score());
        *reply.mutable_friends_update() = card.friends();
        if (static_cast<int>(h.bonusDaubs.size()) == card.player_numbers_size()) {
            // The last pick makes the reward due at once instead of at its scheduled time. Taking
            // the smaller value keeps a late daub from pushing it back.
            h.bonusRewardDue = std::min(h.bonusRewardDue, h.now());
        }
        return Reply(reply);
    });
    // The round's reward, queued when the client first asks at or after its time.
    routes.Complete("/rewards/", [this, &h](const BackendRequest&, ScriptStep& step) {
        if (std::exchange(h.failNextRewardsFetch, false)) {
            step = Error(503, 0, "rewards unavailable");
            return;
        }
        // Waits for a card, an unpaid round, the due time and a good answer to add to. On a failed
        // fetch nothing is queued, so a later fetch can still deliver the reward.
        if (!h.bonusCard || !h.bonusRewardId.empty() || h.now() < h.bonusRewardDue ||
            step.reply.status != 200) {
            return;
        }
        Api::BonusReward reward;
        reward.set_type(Api::slot_room_bonus_round_reward);
        Api::RewardItem& bucks = *reward.add_payout();
        bucks.set_item_id(Api::DiveVoded);
        bucks.set_amount(h.bonusCard->final_score());
        h.bonusRewardId = rewards_.AddBonusRewardLocked(reward);
        Api::RewardsListResponse list;
        // The reward is already queued here, but this answer was built before that, so the reward
        // is put into it by hand, with its new id. If the body cannot be parsed, the answer stays
        // as it was.
        if (list.ParseFromString(step.reply.body)) {
            reward.set_reward_id(h.bonusRewardId);
            *list.add_bonus_rewards() = reward;
            step = Reply(list);
        }
    });
    // The slot room among the lobby's rooms, while listed.
    routes.Complete("/games/", [&h](const BackendRequest&, ScriptStep& step) {
        Api::GetListOfGamesResponse list;
        // A failed or unreadable list passes through untouched. The closing and closed flags play
        // no part here; only SetListed hides the room.
        if (!h.listed || step.reply.status != 200 || !list.ParseFromString(step.reply.body)) {
            return;
        }
        Api::Game& room = *list.add_games();
        room.set_game_id(GameId);
        room.set_game_name("Orchardmania");
        room.set_online_counter(35);
        room.set_game_state(Api::active);
        room.set_game_type(Api::game_type_slot);
        step = Reply(list);
    });
}

void SlotRoomArea::SetClock(std::function<std::int64_t()> nowUnixMilliseconds) {
    std::lock_guard lock(state_.mutex);
    held_->now = std::move(nowUnixMilliseconds);
}

void SlotRoomArea::SetListed(bool listed) {
    std::lock_guard lock(state_.mutex);
    held_->listed = listed;
}

// Only arms the round, so calling it again before the next spin replaces the script rather than
// adding a second round.
void SlotRoomArea::StartBonusRound(BonusRoundScript script) {
    std::lock_guard lock(state_.mutex);
    held_->bonusArmed = script;
}

// The inner block lets go of the mutex before SetRoomClosing takes it again.
void SlotRoomArea::FinishBonusRound() {
    {
        std::lock_guard lock(state_.mutex);
        Held& h = *held_;
        Api::SlotRoomBonusRoundLeaderboardNotification board;
        board.set_bonus_round_id(BonusRoundId);
        // A generator made afresh from the seed on each call, so the other players' scores repeat
        // for the same seed and the state's own draws are not disturbed.
        Core::Random random(state_.options.seed);
        struct Row {
            std::string name;
            int score;
        };
        std::vector<Row> rows{{state_.player.name, h.bonusCard ? h.bonusCard->current_score() : 0},
                              {MarkupBotName, 1000 + 100 * random.Next(10, 40)},
                              {"Bob", 500 + 100 * random.Next(0, 20)},
                              {"Ann", 100 * random.Next(1, 10)}};
        // The player is listed first and the sort is stable, so on a tie the player stays above
        // the others. Without a card the player's score is 0.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.score > b.score; });
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Api::SlotRoomBonusRoundTopPlayer& top = *board.add_top_players();
            top.mutable_extended_player_info()->set_display_name(rows[i].name);
            // Level follows rank, not the player: 5, 12, 19 and 26 from the top.
            top.mutable_extended_player_info()->set_level(5 + static_cast<int>(i) * 7);
            top.set_score(rows[i].score);
            top.set_position(static_cast<int>(i) + 1);
        }
        state_.SendToRoom("slot_room_bonus_round_leaderboard_notification", board, BackendState::Room::Slots);
    }
    SetRoomClosing(true);
}

void SlotRoomArea::FailNextRewardsFetch() {
    std::lock_guard lock(state_.mutex);
    held_->failNextRewardsFetch = true;
}

void SlotRoomArea::SendBigWin(int multiplier) {
    std::lock_guard lock(state_.mutex);
    held_->bigWinMultiplier = multiplier;
}

// Not counted in Credited, which adds up the spins' wins only.
void SlotRoomArea::GiveSlotBucks(std::int64_t amount) {
    std::lock_guard lock(state_.mutex);
    state_.player.Grant(Api::DiveVoded, amount);
}

std::vector<int> SlotRoomArea::BonusDaubs() const {
    std::lock_guard lock(state_.mutex);
    return held_->bonusDaubs;
}

std::string SlotRoomArea::BonusRewardId() const {
    std::lock_guard lock(state_.mutex);
    return held_->bonusRewardId;
}

// Announces the closing to the room and to later joins, but spins are still taken until CloseRoom.
void SlotRoomArea::SetRoomClosing(bool closing) {
    std::lock_guard lock(state_.mutex);
    held_->closing = closing;
    Api::SlotRoomUpdateNotification update;
    update.set_is_room_closing(closing);
    state_.SendToRoom("slot_room_update_notification", update, BackendState::Room::Slots);
}

// Makes later spins fail with the room closed code, before they are charged. Nothing is pushed, so
// the client learns of it from its next spin.
void SlotRoomArea::CloseRoom() {
    std::lock_guard lock(state_.mutex);
    held_->closed = true;
}

// Replaces whatever is left of an earlier list; an empty list cancels the failures.
void SlotRoomArea::FailNextSpins(std::vector<int> statuses) {
    std::lock_guard lock(state_.mutex);
    held_->failNextSpins.assign(statuses.begin(), statuses.end());
}

void SlotRoomArea::HoldNextSpinReply() {
    std::lock_guard lock(state_.mutex);
    held_->holdNextSpinReply = true;
}

void SlotRoomArea::FailNextDaub(int status, int code) {
    std::lock_guard lock(state_.mutex);
    held_->failNextDaub = std::pair{status, code};
}

// Includes spins whose reply was held back, since those are charged too; refused and scripted
// failures are not counted.
int SlotRoomArea::SpinsCharged() const {
    std::lock_guard lock(state_.mutex);
    return held_->spinsCharged;
}

std::int64_t SlotRoomArea::Credited() const {
    std::lock_guard lock(state_.mutex);
    return held_->credited;
}

}  // namespace Tovak::Backend
