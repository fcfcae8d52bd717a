#include "backend/areas/SlotRoomArea.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "platform/core/DateTime.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/SlotRoomBonusRoundDaubRequest.pb.h"
#include "protocol/api/SlotRoomBonusRoundDaubResponse.pb.h"
#include "protocol/api/SlotRoomGameSpinRequest.pb.h"
#include "protocol/api/SlotRoomGameSpinResponse.pb.h"
#include "protocol/api/SlotRoomUpdateNotification.pb.h"
#include "simulators/games/OrchardmaniaGame.h"

namespace Tovak::Backend {

using Net::Testing::ScriptStep;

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
};

namespace {

std::string ServerTime() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return Core::DateTime::FromUnixTimeMilliseconds(now).ToIsoString();
}

void AddJackpot(Api::SlotRoomGameConfig& config, Api::SlotRoomJackpotType type, std::int64_t balance) {
    Api::SlotRoomJackpotBalance& jackpot = *config.add_jackpots_state();
    jackpot.set_type(type);
    jackpot.set_current_balance(balance);
}

}  // namespace

SlotRoomArea::SlotRoomArea(BackendState& state) : state_(state), held_(std::make_unique<Held>()) {}

SlotRoomArea::~SlotRoomArea() = default;

void SlotRoomArea::Install(BackendRoutes& routes) {
    Held& h = *held_;
    routes.Answer(std::string("/games/") + GameId + "/join", [this, &h](const BackendRequest&) {
        Api::JoinGameNotificationV2 reply;
        reply.set_game_id(GameId);
        reply.set_server_time(ServerTime());
        Api::SlotRoomState& room = *reply.mutable_slot_room_state();
        room.set_is_room_closing(h.closing);
        Api::SlotRoomGameConfig& config = *room.mutable_game_config();
        SlotClient::OrchardmaniaGame::FillConfig(config);
        config.set_bonus_round_qualification_progress(h.qualificationProgress);
        Api::SlotRoomBonusRoundState& round = *config.mutable_bonus_round_state();
        round.set_bonus_round_id("bonus-round-1");
        for (int letter = 0; letter < 4; ++letter) {
            round.add_current_positions(letter);
        }
        AddJackpot(config, Api::mini_jackpot, 500);
        AddJackpot(config, Api::minor_jackpot, 2000);
        AddJackpot(config, Api::major_jackpot, 10000);
        AddJackpot(config, Api::grand_jackpot, 50000);
        state_.FillJoin(reply);
        return Reply(reply);
    });
    routes.Answer("/slots/room-spin", [this, &h](const BackendRequest& request) {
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
        if (!state_.player.Spend(Api::DiveVoded, std::int64_t{bet} * LinesCount)) {
            return Error(400, NotEnoughCurrencyCode, "not enough slot bucks");
        }
        ++h.spinsCharged;
        Api::SlotRoomGameSpinResponse reply;
        h.spins.GenerateSpin(reply);
        std::int64_t won = 0;
        for (const Api::SlotRoomOutcome& outcome : reply.outcomes()) {
            won += std::int64_t{outcome.multiplier()} * bet;
        }
        // A jackpot is won only from its least bet per line up: below it the reply carries none.
        auto* collected = reply.mutable_collected_jackpots();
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
        h.qualificationProgress += QualificationPerSpin;
        reply.set_bonus_round_qualification_progress(h.qualificationProgress);
        reply.set_currency_balance(static_cast<std::uint64_t>(state_.player.Amount(Api::DiveVoded)));
        if (std::exchange(h.holdNextSpinReply, false)) {
            return ScriptStep::Hold();
        }
        return Reply(reply);
    });
    routes.Answer("/slots/room-bonus-round-daub", [&h](const BackendRequest& request) {
        if (h.failNextDaub) {
            const auto [status, code] = *h.failNextDaub;
            h.failNextDaub.reset();
            return Error(status, code, "daub failed");
        }
        Api::SlotRoomBonusRoundDaubRequest asked;
        request.recorded.ParseBody(asked);
        Api::SlotRoomBonusRoundDaubResponse reply;
        reply.set_current_score(++h.daubScore);
        return Reply(reply);
    });
}

void SlotRoomArea::SetRoomClosing(bool closing) {
    std::lock_guard lock(state_.mutex);
    held_->closing = closing;
    Api::SlotRoomUpdateNotification update;
    update.set_is_room_closing(closing);
    state_.Send("slot_room_update_notification", update);
}

void SlotRoomArea::CloseRoom() {
    std::lock_guard lock(state_.mutex);
    held_->closed = true;
}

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

int SlotRoomArea::SpinsCharged() const {
    std::lock_guard lock(state_.mutex);
    return held_->spinsCharged;
}

std::int64_t SlotRoomArea::Credited() const {
    std::lock_guard lock(state_.mutex);
    return held_->credited;
}

}  // namespace Tovak::Backend
