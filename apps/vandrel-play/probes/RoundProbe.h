#pragma once

#include <memory>
#include <optional>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::BingoClient {
class BingoService;
}  // namespace Tovak::BingoClient

namespace Tovak::Play {

// The round as a player meets it in the room: its service, the cards' cells and bingo buttons, the card
// purchase panel's Play, the late entry's offer, the winners and the waiting flow's rating prompt.
class RoundProbe {
public:
    explicit RoundProbe(ProbeScope scope);

    // The room's scene is loaded.
    bool InRoom() const;
    // The room's round; none outside a room.
    std::shared_ptr<BingoClient::BingoService> Round() const;

    std::optional<Engine::Vector2> Cell(int card, int cell) const;
    std::optional<Engine::Vector2> BingoButton(int card) const;
    // The purchase panel's Play, while the panel shows.
    std::optional<Engine::Vector2> PlayButton() const;

    // The offer of a round past its entry: join it or wait for the next one.
    bool LateEntryOffered() const;
    std::optional<Engine::Vector2> LateEntryWaitButton() const;
    // Cards on the round's screen.
    int CardsShown() const;

    bool WinnersShown() const;
    bool RatePromptOpen() const;
    std::optional<Engine::Vector2> RatePromptNo() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
