#pragma once

#include <optional>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// The timed events as a player meets them: the icons of the lobby's column that count down (top first), the
// event pop-up a tap on one opens and its close, and the round screen's collection bars that count down.
class EventsProbe {
public:
    explicit EventsProbe(ProbeScope scope);

    int LobbyIconsCounting() const;
    // The counting icon of that place in the column, while its button takes taps.
    std::optional<Engine::Vector2> LobbyIcon(int index) const;

    bool EventPopUpOpen() const;
    std::optional<Engine::Vector2> EventPopUpClose() const;

    int BarsCounting() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
