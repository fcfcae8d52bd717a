#pragma once

#include <optional>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Play {

// A solo slot in the bingo room as the player meets it: its icon in the slot lobby (with its download's
// progress), the loaded game with its SPIN and close buttons, its win fanfares and Sunqueen's free-spin
// pop-up.
class SoloSlotProbe {
public:
    explicit SoloSlotProbe(ProbeScope scope);

    std::optional<Engine::Vector2> GameIcon(Api::SlotGameId id) const;
    // The icon's download progress shows.
    bool Downloading(Api::SlotGameId id) const;
    // A loaded game is shown and playable (Idle).
    bool GameIdle() const;
    bool GameShown() const;
    // A spin runs (any state past Idle).
    bool Spinning() const;
    bool FanfareShown() const;
    bool FreeSpinPopUpShown() const;
    // Free spins are left in the host's series.
    bool FreeSpinsPending() const;
    std::optional<Engine::Vector2> SpinButton() const;
    std::optional<Engine::Vector2> CloseButton() const;
    std::optional<Engine::Vector2> FreeSpinPopUpButton() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
