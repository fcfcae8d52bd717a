#pragma once

#include <optional>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// The bingo room's slots between rounds as the player meets them: the slot lobby over the cards with its
// mini game icon and its back-to-cards control, and the mini game with its spin button, its spinning reels
// and its get-ready panel, and the round's next-round line over them.
class MiniGameProbe {
public:
    explicit MiniGameProbe(ProbeScope scope);

    bool LobbyOpen() const;
    bool MiniGameOpen() const;
    // The reels turn or the prize flies.
    bool MiniGameSpinning() const;
    bool GetReadyShown() const;
    // The round's next-round line over the slots' panels, shown while one of them covers the cards.
    bool NextRoundLineShown() const;
    std::optional<Engine::Vector2> MiniGameIcon() const;
    std::optional<Engine::Vector2> SpinButton() const;
    std::optional<Engine::Vector2> BackToCards() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
