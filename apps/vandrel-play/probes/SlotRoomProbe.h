#pragma once

#include <optional>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::SlotClient {
class OrchardmaniaSlotGameService;
}  // namespace Tovak::SlotClient

namespace Tovak::Play {

// The slot room as its player meets it: the machine's spin button and the game's state, a win fanfare's
// COLLECT, the paytable's button and pages, and the bonus round's screens (the wheel, the card's cells, the
// reward fanfare's COLLECT, the winners board). Points are on the screen, through the room's camera.
class SlotRoomProbe {
public:
    explicit SlotRoomProbe(ProbeScope scope);

    // The room's game once its scene is loaded; null outside the room.
    SlotClient::OrchardmaniaSlotGameService* Game() const;
    // In the room, its configuration applied and no spin or bonus running.
    bool Idle() const;
    bool InBonus() const;

    std::optional<Engine::Vector2> SpinButton() const;
    // The machine's bet per line (0 outside the room) and the bet stepper's two buttons.
    int BetPerLine() const;
    std::optional<Engine::Vector2> BetUp() const;
    std::optional<Engine::Vector2> BetDown() const;
    // The reels run: the spin is paid for and not yet landing.
    bool ReelsSpinning() const;
    // The anticipation's frame stands on a reel.
    bool AnticipationShown() const;
    // A mini, minor or major jackpot's fanfare is up.
    bool JackpotFanfareShown() const;
    // The landed spin's random wilds: a fly effect on its way, and the cells that show a random wild now.
    bool RandomWildFlying() const;
    int RandomWildCells() const;
    // The winning lines drawn over the reels, and the win box's roll-up under way (above 0, below the win).
    int WinLines() const;
    bool PayoutRolling() const;
    // The COLLECT of a machine fanfare that waits for it (a big win's), not the bonus round's.
    std::optional<Engine::Vector2> FanfareCollect() const;

    std::optional<Engine::Vector2> PaytableButton() const;
    bool PaytableOpen() const;
    // The open paytable's page (0 first, -1 while closed), its next button and its close cross.
    int PaytablePage() const;
    std::optional<Engine::Vector2> PaytableNext() const;
    std::optional<Engine::Vector2> PaytableClose() const;

    // The bonus slot shows its five held letters' win (for the second before it gives way to the round).
    bool BonusLettersWin() const;
    bool WheelShown() const;
    // The wheel has turned all the way to its winning wedge.
    bool WheelLanded() const;
    bool CardOpen() const;
    // The first cell the card offers to a tap; nothing while input waits.
    std::optional<Engine::Vector2> FreeCardCell() const;
    int CardDaubs() const;
    int CardPicksUsed() const;
    std::optional<Engine::Vector2> BonusRewardCollect() const;
    bool WinnersShown() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
