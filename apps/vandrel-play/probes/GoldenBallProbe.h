#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// The golden ball drop as a player meets it: its button in the lobby's icon column with the token balance
// and the countdown, and its pop-up: the rules panel with its button, the multiplier stepper, the drop
// buttons under the tubes, the balls on the board, the milestone track and the close button.
class GoldenBallProbe {
public:
    explicit GoldenBallProbe(ProbeScope scope);

    // The lobby button, while it shows and takes taps; its balance and countdown texts ("" while hidden).
    std::optional<Engine::Vector2> LobbyButton() const;
    std::string ButtonBalance() const;
    std::string ButtonCountdown() const;

    bool PopUpOpen() const;
    // The rules panel is shown, and its button's text.
    bool RulesShown() const;
    std::string RulesButtonText() const;
    std::optional<Engine::Vector2> RulesClose() const;
    // The multiplier stepper and what it reads ("x2").
    std::optional<Engine::Vector2> MultiplierButton() const;
    std::string Multiplier() const;
    // The drop button under the tube while it takes taps (no drop running, the rules panel hidden).
    std::optional<Engine::Vector2> DropButton(int tube) const;
    // The balance the pop-up shows.
    std::string Balance() const;
    // The balls on the board now.
    int BallsOnBoard() const;
    // The track's bar (0 to 1) and its text ("Collected 0/5").
    float TrackValue() const;
    std::string TrackText() const;
    std::optional<Engine::Vector2> PopUpClose() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
