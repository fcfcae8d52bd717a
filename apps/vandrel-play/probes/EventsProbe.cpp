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

// The lobby column's place of the event icons (LobbyScreen).
constexpr const char* LobbyEventsSlot = "Icon_Events";

bool Counting(const Views::ABaseEventView& view) {
    return view._eventIconTimer && view._eventIconTimer->_timerText &&
           view._eventIconTimer->Object().ActiveInHierarchy() &&
           !view._eventIconTimer->_timerText->Text().empty();
}

bool InLobbyColumn(const Engine::SceneObject& object) {
    for (const Engine::SceneObject* up = object.Parent(); up != nullptr; up = up->Parent()) {
        if (up->Name() == LobbyEventsSlot) {
            return true;
        }
    }
    return false;
}

// The lobby column's counting icons, top first.
std::vector<Views::EventIconView*> LobbyIcons(const Engine::World& world) {
    std::vector<Views::EventIconView*> icons;
    for (Views::EventIconView* icon : world.FindObjectsOfType<Views::EventIconView>(false)) {
        if (InLobbyColumn(icon->Object()) && Counting(*icon)) {
            icons.push_back(icon);
        }
    }
    std::sort(icons.begin(), icons.end(), [](const Views::EventIconView* a, const Views::EventIconView* b) {
        return a->Object().Transform().Position().y > b->Object().Transform().Position().y;
    });
    return icons;
}

}  // namespace

EventsProbe::EventsProbe(ProbeScope scope) : scope_(scope) {}

int EventsProbe::LobbyIconsCounting() const {
    return static_cast<int>(LobbyIcons(scope_.world).size());
}

std::optional<Engine::Vector2> EventsProbe::LobbyIcon(int index) const {
    const std::vector<Views::EventIconView*> icons = LobbyIcons(scope_.world);
    if (index < 0 || index >= static_cast<int>(icons.size())) {
        return std::nullopt;
    }
    const Views::EventIconView& icon = *icons[static_cast<std::size_t>(index)];
    return icon._openPopupButton && icon._openPopupButton->IsInteractable()
               ? UiScreenPoint(*icon._openPopupButton)
               : std::nullopt;
}

int EventsProbe::LobbyIconBadge(const std::string& eventId) const {
    for (const Views::EventIconView* icon : LobbyIcons(scope_.world)) {
        if (icon->GetEventId() == eventId && icon->_badge && icon->_badge->Object().ActiveInHierarchy() &&
            icon->_badge->_counterText) {
            return std::atoi(icon->_badge->_counterText->Text().c_str());
        }
    }
    return 0;
}

bool EventsProbe::IsEventReward(const Framework::APopUpView& popUp) {
    return dynamic_cast<const Application::EventRewardPopUpView*>(&popUp) != nullptr;
}

bool EventsProbe::EventPopUpOpen() const {
    return OpenPopUp<Application::EventPopUpView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> EventsProbe::EventPopUpClose() const {
    return ClosePoint(OpenPopUp<Application::EventPopUpView>(scope_.world));
}

int EventsProbe::BarsCounting() const {
    const auto bars = scope_.world.FindObjectsOfType<Views::CollectionEventBarView>(false);
    return static_cast<int>(std::count_if(
        bars.begin(), bars.end(), [](const Views::CollectionEventBarView* bar) { return Counting(*bar); }));
}

}  // namespace Tovak::Play
