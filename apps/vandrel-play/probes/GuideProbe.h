#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// The guide of a new player's first room as the player meets it: its step, the graphics its overlay
// shows, its CONTINUE, the HUD's lock and the hint hands.
class GuideProbe {
public:
    explicit GuideProbe(ProbeScope scope);

    // The guide runs and has reached the step (or a later one).
    bool At(int step) const;
    // The overlay shows the graphics of the step (2 to 6).
    bool Shows(int step) const;
    // The end panel's CONTINUE, while it shows.
    std::optional<Engine::Vector2> ContinueButton() const;
    // The guide has let the HUD go; false without a guide.
    bool HudUnlocked() const;
    // A shown hint hand points at an object of that name.
    bool HandOn(const std::string& name) const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
