#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;

// The bingo room's slots, seeded. The log-in's `slots_config` is enabled (`forced_minigame` as scripted); the
// room's join carries `minigame_config`, the canned mini game as JSON text (bet 1250, its two weighted reels)
// with an auto-spin count of 10. POST "minigame/spin" takes the bet in coins (code 10 when short), draws both
// slots by the reels' weights on the area's seeded generator and credits the reward entry's amount × the
// multiplier of its item, so that the client's refreshed inventory shows the win.
//
// The log-in also lists the solo games Goldvale (unlocked at level 1) and Sunqueen (at level 3) with their
// strips, bets and packages' own addresses, and the player's kept free-spin state in each. POST "slots/spin"
// takes the bet per line × the game's lines in coins (code 10 when short), nothing while kept free spins
// last, answers the game's generator (Goldvale's canned win, Sunqueen's story), keeps the reply's free-spin
// state and credits the line wins (the multipliers' sum × the bet per line). Every solo spin, free ones too,
// carries and credits SpinXp experience, as the slot room's spins do, so the spin button's badge shows it.
//
// Faults: the next spins of either game answered with a status alone (503, 429), the next spin applied with
// its reply held until the client gives up, the next mini-game spin naming a reward slot one past its reel
// (nothing credited).
class BingoSlotsArea : public BackendArea {
public:
    static constexpr int NotEnoughMoneyCode = 10;
    static constexpr int AutoSpinCount = 10;
    static constexpr int GoldvaleUnlockLevel = 1;
    static constexpr int SunqueenUnlockLevel = 3;
    static constexpr int SpinXp = 10;

    explicit BingoSlotsArea(BackendState& state);
    ~BingoSlotsArea() override;
    void Install(BackendRoutes& routes) override;

    void SetForcedMiniGame(bool forced);
    void FailNextMiniGameSpins(std::vector<int> statuses);
    void HoldNextMiniGameReply();
    void FailNextSlotSpins(std::vector<int> statuses);
    void HoldNextSlotReply();
    // The solo spins charged (free ones not counted) and the coins their wins credited.
    int SlotSpinsCharged() const;
    std::int64_t SlotCredited() const;
    void SendNextSlotOffReel();
    // The mini-game spins charged, the slots each answered (multiplier, reward) and the amount credited.
    int MiniGameSpinsCharged() const;
    std::vector<std::pair<int, int>> MiniGameSlots() const;
    std::int64_t MiniGameCredited() const;

private:
    struct Held;

    BackendState& state_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
