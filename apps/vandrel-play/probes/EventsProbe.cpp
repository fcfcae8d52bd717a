/*
 * Answers questions about the timed event views by searching the world afresh on each call; the
 * probe stores nothing but its scope, so two calls may see different scenes. One icon type serves
 * both the lobby column and the top bar, and the helpers tell them apart by the name of an
 * ancestor object. Lobby answers come from a filtered, sorted list, so LobbyIconsCounting gives
 * the range of indices LobbyIcon accepts at that moment. Top bar answers take icons with or
 * without a running timer.
 */
#include "apps/vandrel-play/probes/EventsProbe.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "liveops/views/events/CollectionEventBarView.h"
#include "liveops/views/events/EventIconView.h"
#include "liveops/views/events/PendingBadgeView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Play {

namespace {

namespace Views = Application::Views;

// The lobby column's place of the event icons (LobbyScreen), and the top bar's (TopHudTemplate).
constexpr const char* LobbyEventsSlot = "Icon_Events";
constexpr const char* TopBarEventsPlace = "GRP_EventIcons";

// Being shown is not enough: the timer needs an active object and a text that is not empty. The
// tests run from the outer reference inwards, so a view without a timer or label is simply not
// counting.
bool Counting(const Views::ABaseEventView& view) {
    return view._eventIconTimer && view._eventIconTimer->_timerText &&
           view._eventIconTimer->Object().ActiveInHierarchy() &&
           !view._eventIconTimer->_timerText->Text().empty();
}

// Climbs from the parent, so an object that bears the name itself does not count as being under
// it. The nearest matching ancestor wins, and nullptr means the root was passed without a match.
const Engine::SceneObject* Under(const Engine::SceneObject& object, const char* place) {
    for (const Engine::SceneObject* up = object.Parent(); up != nullptr; up = up->Parent()) {
        if (up->Name() == place) {
            return up;
        }
    }
    return nullptr;
}

bool InLobbyColumn(const Engine::SceneObject& object) {
    return Under(object, LobbyEventsSlot) != nullptr;
}

// The top bar's icons shown, and the place that holds them.
std::vector<Views::EventIconView*> TopBarIconsIn(const Engine::World& world,
                                                 const Engine::SceneObject*& place) {
    std::vector<Views::EventIconView*> icons;
    // Cleared first because callers read null as "no icon found". The place is known only through
    // an icon it holds, so a bar without icons yields null too.
    place = nullptr;
    for (Views::EventIconView* icon : world.FindObjectsOfType<Views::EventIconView>(false)) {
        if (const Engine::SceneObject* holder = Under(icon->Object(), TopBarEventsPlace)) {
            place = holder;
            icons.push_back(icon);
        }
    }
    return icons;
}

// The lobby column's counting icons, top first.
std::vector<Views::EventIconView*> LobbyIcons(const Engine::World& world) {
    std::vector<Views::EventIconView*> icons;
    for (Views::EventIconView* icon : world.FindObjectsOfType<Views::EventIconView>(false)) {
        if (InLobbyColumn(icon->Object()) && Counting(*icon)) {
            icons.push_back(icon);
        }
    }
    // A greater y stands higher, so heights 300, 500, 400 come out as 500, 400, 300 and index 0 is
    // the top icon. Icons at equal height have no fixed order between them.
    std::sort(icons.begin(), icons.end(), [](const Views::EventIconView* a, const Views::EventIconView* b) {
        return a->Object().Transform().Position().y > b->Object().Transform().Position().y;
    });
    return icons;
}

}  // namespace

EventsProbe::EventsProbe(ProbeScope scope) : scope_(scope) {}

int EventsProbe::TopBarIcons() const {
    const Engine::SceneObject* place = nullptr;
    return static_cast<int>(TopBarIconsIn(scope_.world, place).size());
}

// Gives a rectangle only while at least one icon is found in the bar, since the search for icons
// is also what finds the place.
std::optional<UiScreenRect> EventsProbe::TopBarPlace() const {
    const Engine::SceneObject* place = nullptr;
    (void)TopBarIconsIn(scope_.world, place);
    return place != nullptr ? UiScreenRectOf(place->Transform()) : std::nullopt;
}

int EventsProbe::TopBarIconsWhole() const {
    const Engine::SceneObject* place = nullptr;
    const std::vector<Views::EventIconView*> icons = TopBarIconsIn(scope_.world, place);
    const std::optional<UiScreenRect> frame =
        place != nullptr ? UiScreenRectOf(place->Transform()) : std::nullopt;
    // Without a frame there is nothing to measure against, so the answer is 0 even if icons were
    // found.
    if (!frame) {
        return 0;
    }
    int whole = 0;
    for (const Views::EventIconView* icon : icons) {
        const std::optional<UiScreenRect> at = UiScreenRectOf(icon->Object().Transform());
        // Compares the horizontal extent only, with one unit of slack at either end for rounding.
        // In a frame from 100 to 300, an icon from 99 to 140 counts and one from 98 to 140 does
        // not.
        whole += at && at->min.x >= frame->min.x - 1 && at->max.x <= frame->max.x + 1 ? 1 : 0;
    }
    return whole;
}

int EventsProbe::LobbyIconsCounting() const {
    return static_cast<int>(LobbyIcons(scope_.world).size());
}

std::optional<Engine::Vector2> EventsProbe::LobbyIcon(int index) const {
    const std::vector<Views::EventIconView*> icons = LobbyIcons(scope_.world);
    // Negative indices are refused here, before the cast to an unsigned type would turn them into
    // huge ones.
    if (index < 0 || index >= static_cast<int>(icons.size())) {
        return std::nullopt;
    }
    const Views::EventIconView& icon = *icons[static_cast<std::size_t>(index)];
    return icon._openPopupButton && icon._openPopupButton->IsInteractable()
               ? UiScreenPoint(*icon._openPopupButton)
               : std::nullopt;
}

// Searches the counting icons only, so a badge on an icon without a running timer reads as 0. A
// matching icon whose badge is hidden does not end the search.
int EventsProbe::LobbyIconBadge(const std::string& eventId) const {
    for (const Views::EventIconView* icon : LobbyIcons(scope_.world)) {
        if (icon->GetEventId() == eventId && icon->_badge && icon->_badge->Object().ActiveInHierarchy() &&
            icon->_badge->_counterText) {
            // atoi reads the leading digits and gives 0 when there are none: "3" is 3, "12+" is
            // 12.
            return std::atoi(icon->_badge->_counterText->Text().c_str());
        }
    }
    return 0;
}

// The pointer form of the cast yields null for another type instead of throwing; types derived
// from the reward pop-up pass as well.
bool EventsProbe::IsEventReward(const Framework::APopUpView& popUp) {
    return dynamic_cast<const Application::EventRewardPopUpView*>(&popUp) != nullptr;
}

bool EventsProbe::EventPopUpOpen() const {
    return OpenPopUp<Application::EventPopUpView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> EventsProbe::EventPopUpClose() const {
    return ClosePoint(OpenPopUp<Application::EventPopUpView>(scope_.world));
}

// Applies the same test as the lobby icons, so a bar whose timer text is empty is left out.
int EventsProbe::BarsCounting() const {
    const auto bars = scope_.world.FindObjectsOfType<Views::CollectionEventBarView>(false);
    return static_cast<int>(std::count_if(
        bars.begin(), bars.end(), [](const Views::CollectionEventBarView* bar) { return Counting(*bar); }));
}

}  // namespace Tovak::Play
