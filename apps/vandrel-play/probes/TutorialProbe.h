#pragma once

#include <optional>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// The controls of the scripted tutorial a player taps: the card package, the patterns pop-up's close, the
// background, the script's cells 50, 1 and 21, the power-up, the bingo and the speech bubble's AWESOME.
enum class TutorialControl {
    BuyCard,
    PatternsClose,
    Background,
    Cell50,
    Cell1,
    Cell21,
    Booster,
    Bingo,
    Awesome
};

// The tutorial as a player meets it: the step it shows and where its controls are.
class TutorialProbe {
public:
    explicit TutorialProbe(ProbeScope scope);

    // The step the tutorial shows; 0 without its scene.
    int Step() const;
    // Where the control is on the screen while the tutorial shows that step (a UI control through its canvas,
    // a sprite through the main camera); nothing at another step or while the control is hidden.
    std::optional<Engine::Vector2> ControlAt(int step, TutorialControl control) const;
    // The bingo button answers a tap.
    bool BingoReady() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
