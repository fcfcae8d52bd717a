#pragma once

#include <optional>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// The live show's games as a player meets them in the room: the trivia question's answers, its result and
// winners, and the prize wheel with the wedge it stops on; each read from the views the room's show-game
// service holds as the game's and its winners', never from another copy of a game's view in the world.
class ShowGameProbe {
public:
    explicit ShowGameProbe(ProbeScope scope);

    bool TriviaUp() const;
    // The answer's button (counted from 0), while it shows.
    std::optional<Engine::Vector2> TriviaAnswer(int index) const;
    // The question is shown with that answer open to a tap.
    bool TriviaAnswerable(int index) const;
    // The answer shows its result.
    bool TriviaResultShown(int index) const;
    // The trivia shows its winners.
    bool TriviaWinnersShown() const;

    bool WheelUp() const;
    // The wheel has stopped on that wedge (counted from 0) and shows it won.
    bool WheelWonOn(int wedge) const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
