/*
 * Answers the spins of two slot games and of a reel mini game, settling bets and wins on the
 * player's balance on the server side. The log-in part sends the slot games' configuration and the
 * join part the mini game's. Both spin routes follow one path: a scripted failure first, then the
 * charge, the draw, the credit and the record, and last the reply, which a test may have held
 * back. The two routes keep separate failure queues, hold flags and counters in Held, while the
 * setters and getters reach them under the state's mutex.
 */
#include "backend/areas/BingoSlotsArea.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "framework/storage/JsonSerializer.h"
#include "net/MiniGameConfiguration.h"
#include "platform/core/Random.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/MiniGameResponse.pb.h"
#include "protocol/api/SlotGameSpinRequest.pb.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/SlotFreeSpinsState.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "protocol/common/SlotOutcome.pb.h"
#include "protocol/common/SlotsConfig.pb.h"
#include "simulators/games/GoldvaleGame.h"
#include "simulators/games/SunqueenGame.h"
#include "slots/minigame/MiniGameReelData.h"

namespace Tovak::Backend {

namespace {

using Net::Testing::ScriptStep;

// The mini game's own draws, so that the other areas' answers do not move them.
constexpr std::uint64_t MiniGameSeed = 115;

}  // namespace

struct BingoSlotsArea::Held {
    // The canned configuration is taken as it is, apart from the automatic spin count, which the
    // area sets itself.
    Held() : random(MiniGameSeed), miniGame(MiniGame::CannedConfiguration()) {
        miniGame.AutoSpinCount = AutoSpinCount;
    }

    // Must stay declared above sunqueen, whose initialiser uses it: members are built in the order
    // of their declaration.
    Core::Random random;
    Net::MiniGameConfiguration miniGame;
    bool forcedMiniGame = false;
    // One HTTP status per coming request, used from the front.
    std::deque<int> failNextSpins;
    bool holdNextReply = false;
    bool offReelNext = false;
    int spinsCharged = 0;
    // Multiplier index and reward index of each charged mini game spin, in order.
    std::vector<std::pair<int, int>> slots;
    std::int64_t credited = 0;

    std::deque<int> failNextSlotSpins;
    bool holdNextSlotReply = false;
    int slotSpinsCharged = 0;
    std::int64_t slotCredited = 0;
    // Free spins by game id. Looking up a game not yet spun creates an empty state, which means no
    // free spins.
    std::map<int, Api::SlotFreeSpinsState> freeSpins;
    Slots::SunqueenSpins sunqueen{random};
};

BingoSlotsArea::BingoSlotsArea(BackendState& state) : state_(state), held_(std::make_unique<Held>()) {}

BingoSlotsArea::~BingoSlotsArea() = default;

void BingoSlotsArea::Install(BackendRoutes& routes) {
    // The handlers hold this reference rather than the pointer; it stays good because held_ is not
    // replaced while the area lives.
    Held& h = *held_;
    state_.AddLogInPart([&h](Api::ClientConfig& configs) {
        Api::SlotsConfig& slots = *configs.mutable_slots_config();
        slots.set_enabled(true);
        slots.set_forced_minigame(h.forcedMiniGame);
        // Drops the games already in the configuration, so that the list holds just the two added
        // below.
        slots.clear_slot_game_configs();
        Api::SlotGameConfig& goldvale = *slots.add_slot_game_configs();
        Slots::GoldvaleGame::FillConfig(goldvale);
        goldvale.set_level_unlock(GoldvaleUnlockLevel);
        goldvale.set_prefab_bundle_url("Slot_Goldvale");
        Api::SlotGameConfig& sunqueen = *slots.add_slot_game_configs();
        Slots::SunqueenGame::FillConfig(sunqueen);
        sunqueen.set_level_unlock(SunqueenUnlockLevel);
        sunqueen.set_prefab_bundle_url("Slot_Sunqueen");
        // Adding the second game does not move the first, since a repeated message field stores
        // pointers to its elements; both references are still good here. The kept free spins let a
        // player resume them after logging in again.
        for (Api::SlotGameConfig* game : {&goldvale, &sunqueen}) {
            game->set_slot_enabled(true);
            *game->mutable_free_spins_state() = h.freeSpins[game->id()];
        }
    });
    state_.AddJoinPart([&h](Api::JoinGameNotificationV2& reply) {
        Framework::JsonSerializer json;
        reply.set_minigame_config(json.SerializeToJson(h.miniGame));
    });
    routes.Answer("/slots/spin", [this, &h](const BackendRequest& request) {
        // Comes before the charge, so a failed spin costs nothing and leaves the free spins as
        // they were.
        if (!h.failNextSlotSpins.empty()) {
            const int status = h.failNextSlotSpins.front();
            h.failNextSlotSpins.pop_front();
            return ScriptStep::Answer(status);
        }
        Api::SlotGameSpinRequest asked;
        request.recorded.ParseBody(asked);
        const bool goldvale = asked.slot_game_id() == Api::goldvale;
        if (!goldvale && asked.slot_game_id() != Api::sunqueen) {
            return Error(400, 5, "no such game");
        }
        const std::vector<int> bets =
            goldvale ? Slots::GoldvaleGame::BetsPerLine() : Slots::SunqueenGame::BetsPerLine();
        const int bet = asked.bet_per_line();
        // A bet outside the game's own list is refused before any coins or free spins are touched.
        if (std::find(bets.begin(), bets.end(), bet) == bets.end()) {
            return Error(400, 5, "no such bet");
        }
        // A reference into the map: it is read here to decide on the charge and overwritten below
        // with the state after the spin.
        Api::SlotFreeSpinsState& kept = h.freeSpins[asked.slot_game_id()];
        // While free spins are left, the spin costs nothing and is not counted as charged, but its
        // wins are still paid.
        if (kept.free_spins_left() <= 0) {
            const int lines = goldvale ? 1 : Slots::SunqueenGame::LinesCount;
            // The bet is per line, so the price is the bet times the lines, widened first to keep
            // the product from overflowing. Goldvale is charged as a single line: a bet of 10
            // costs 10.
            if (!state_.player.Spend(Api::Coins, std::int64_t{bet} * lines)) {
                return Error(400, NotEnoughMoneyCode, "not enough coins");
            }
            ++h.slotSpinsCharged;
        }
        Api::SlotGameSpinResponse reply;
        if (goldvale) {
            Slots::GoldvaleGame::GenerateSpin(reply);
        } else {
            h.sunqueen.GenerateSpin(reply);
        }
        std::int64_t won = 0;
        for (const Api::SlotOutcome& outcome : reply.outcomes()) {
            // Outcomes add up on the bet per line, not on the whole price. Multipliers 2 and 5 at
            // a bet of 10 pay 20 + 50 = 70.
            won += std::int64_t{outcome.multiplier()} * bet;
        }
        state_.player.Grant(Api::Coins, won);
        h.slotCredited += won;
        reply.set_xp(SpinXp);
        state_.player.AddXp(SpinXp);
        kept = reply.free_spins_state();
        // Tested last on purpose: the player is already charged and credited and the free spins
        // are stored, so the client misses the answer to a spin that did count. The exchange
        // clears the flag, so one reply is held.
        if (std::exchange(h.holdNextSlotReply, false)) {
            return ScriptStep::Hold();
        }
        return Reply(reply);
    });
    routes.Answer("/minigame/spin", [this, &h](const BackendRequest&) {
        if (!h.failNextSpins.empty()) {
            const int status = h.failNextSpins.front();
            h.failNextSpins.pop_front();
            return ScriptStep::Answer(status);
        }
        if (!state_.player.Spend(Api::Coins, h.miniGame.Bet)) {
            return Error(400, NotEnoughMoneyCode, "not enough coins");
        }
        ++h.spinsCharged;
        const auto& multipliers = h.miniGame.MultiplierReelDatas;
        const auto& rewards = h.miniGame.RewardReelDatas;
        // The draw is scaled to the reel's total weight, so the weights need not add up to a fixed
        // sum. The multiplier is drawn before the reward; swapping the two would change the
        // results the fixed seed gives.
        const int multiplier =
            MiniGame::WeightedSlot(multipliers, h.random.NextDouble() * MiniGame::TotalWeight(multipliers));
        int reward = MiniGame::WeightedSlot(rewards, h.random.NextDouble() * MiniGame::TotalWeight(rewards));
        // The reward is drawn even when it is then thrown away, so a spin sent off the reel uses
        // as many draws as any other and the following spins stay the same.
        if (std::exchange(h.offReelNext, false)) {
            // One past the last index: with 8 rewards the reel has 0 to 7 and the answer says 8.
            // The bet is spent, but nothing is granted.
            reward = static_cast<int>(rewards.size());
        } else {
            const Net::RewardReelData& won = rewards[static_cast<std::size_t>(reward)];
            // An amount of 50 on a multiplier of 3 grants 150, in the currency the reward names.
            const std::int64_t amount =
                std::int64_t{won.Amount} *
                MiniGame::ParseMultiplier(multipliers[static_cast<std::size_t>(multiplier)].MultiplierRaw);
            state_.player.Grant(MiniGame::ParseReward(won.RewardRaw), amount);
            // Sums the amounts whatever their currency, so it need not equal the change in coins.
            h.credited += amount;
        }
        h.slots.emplace_back(multiplier, reward);
        Api::MiniGameResponse answer;
        answer.set_multiplier_win_slot(multiplier);
        answer.set_reward_winning_slot(reward);
        // As with the slots, the spin is already settled and recorded when its reply is held.
        if (std::exchange(h.holdNextReply, false)) {
            return ScriptStep::Hold();
        }
        return Reply(answer);
    });
}

void BingoSlotsArea::SetForcedMiniGame(bool forced) {
    std::lock_guard lock(state_.mutex);
    // Read when a log-in's configuration is built, so a client already logged in does not see the
    // change.
    held_->forcedMiniGame = forced;
}

void BingoSlotsArea::FailNextMiniGameSpins(std::vector<int> statuses) {
    std::lock_guard lock(state_.mutex);
    // Replaces the queue instead of adding to it: {500, 503} fails the next two spins, and an
    // empty list cancels the failures still waiting.
    held_->failNextSpins.assign(statuses.begin(), statuses.end());
}

void BingoSlotsArea::HoldNextMiniGameReply() {
    std::lock_guard lock(state_.mutex);
    held_->holdNextReply = true;
}

void BingoSlotsArea::SendNextSlotOffReel() {
    std::lock_guard lock(state_.mutex);
    held_->offReelNext = true;
}

void BingoSlotsArea::FailNextSlotSpins(std::vector<int> statuses) {
    std::lock_guard lock(state_.mutex);
    held_->failNextSlotSpins.assign(statuses.begin(), statuses.end());
}

void BingoSlotsArea::HoldNextSlotReply() {
    std::lock_guard lock(state_.mutex);
    held_->holdNextSlotReply = true;
}

int BingoSlotsArea::SlotSpinsCharged() const {
    std::lock_guard lock(state_.mutex);
    // Leaves out free spins, failed requests and refused bets.
    return held_->slotSpinsCharged;
}

std::int64_t BingoSlotsArea::SlotCredited() const {
    std::lock_guard lock(state_.mutex);
    // Includes wins from free spins and from spins whose reply was held.
    return held_->slotCredited;
}

int BingoSlotsArea::MiniGameSpinsCharged() const {
    std::lock_guard lock(state_.mutex);
    return held_->spinsCharged;
}

std::vector<std::pair<int, int>> BingoSlotsArea::MiniGameSlots() const {
    std::lock_guard lock(state_.mutex);
    // Returns a copy made under the lock. A spin sent off the reel is in it too, with its reward
    // index past the end.
    return held_->slots;
}

std::int64_t BingoSlotsArea::MiniGameCredited() const {
    std::lock_guard lock(state_.mutex);
    return held_->credited;
}

}  // namespace Tovak::Backend
