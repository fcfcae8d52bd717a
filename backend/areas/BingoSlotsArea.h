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
// Faults: the next spins answered with a status alone (503, 429), the next spin applied with its reply held
// until the client gives up, the next spin naming a reward slot one past its reel (nothing credited).
class BingoSlotsArea : public BackendArea {
public:
    static constexpr int NotEnoughMoneyCode = 10;
    static constexpr int AutoSpinCount = 10;

    explicit BingoSlotsArea(BackendState& state);
    ~BingoSlotsArea() override;
    void Install(BackendRoutes& routes) override;

    void SetForcedMiniGame(bool forced);
    void FailNextMiniGameSpins(std::vector<int> statuses);
    void HoldNextMiniGameReply();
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
