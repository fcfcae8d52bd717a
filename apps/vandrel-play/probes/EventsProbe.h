#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Framework {
class APopUpView;
}  // namespace Tovak::Framework

namespace Tovak::Play {

// The timed events as a player meets them: the icons of the lobby's column that count down (top first) and
// their badges of stage rewards waiting, the event pop-up a tap on one opens and its close, an event's stage
// reward, the round screen's collection bars that count down, and the room's top bar's row of icons.
class EventsProbe {
public:
    explicit EventsProbe(ProbeScope scope);

    int LobbyIconsCounting() const;
    // The counting icon of that place in the column, while its button takes taps.
    std::optional<Engine::Vector2> LobbyIcon(int index) const;

    // The count on the badge of the event's icon in the lobby's column; 0 while it is hidden or without it.
    int LobbyIconBadge(const std::string& eventId) const;

    bool EventPopUpOpen() const;
    std::optional<Engine::Vector2> EventPopUpClose() const;

    static bool IsEventReward(const Framework::APopUpView& popUp);

    // The event icons of the room's top bar: how many it holds, and its place's rectangle on the screen.
    int TopBarIcons() const;
    std::optional<UiScreenRect> TopBarPlace() const;
    // How many of them stand wholly inside the place.
    int TopBarIconsWhole() const;

    int BarsCounting() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
