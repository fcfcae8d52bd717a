/*
 * Reads the slot lobby's icons, the shown solo game, its controls, its fanfares and its free-spin
 * pop-up from the scope's world, searching again on each call. Button points pass through PointOf,
 * which accepts only an active, interactable button, so nullopt means "cannot be pressed now" as
 * well as "not there". Queries about the game itself go through ShownGame, which treats an
 * inactive game as none. The free spins left are read from the container service instead, so that
 * answer does not depend on a game being shown.
 */
#include "apps/vandrel-play/probes/SoloSlotProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/widgets/Button.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/views/SlotLobbyGameIconView.h"
#include "slots/solo/ABaseSlotGameService.h"
#include "slots/solo/views/FanfareView.h"
#include "slots/solo/views/FreeSpinFanfareView.h"
#include "slots/solo/views/SoloSlotControlsView.h"

namespace Tovak::Play {

namespace {

// Takes a raw pointer so that callers can hand over an unset reference's Get() directly; null
// gives no point.
std::optional<Engine::Vector2> PointOf(const Engine::Button* button) {
    if (button == nullptr || !button->Object().ActiveInHierarchy() || !button->IsInteractable()) {
        return std::nullopt;
    }
    return UiScreenPoint(*button);
}

const Slots::ABaseSlotGameService* ShownGame(const Engine::World& world) {
    const auto* game = world.FindObjectOfType<Slots::ABaseSlotGameService>(false);
    return game != nullptr && game->Object().ActiveInHierarchy() ? game : nullptr;
}

// Returns the first icon with this id, or null when the lobby has none for it.
const Views::SlotLobbyGameIconView* Icon(const Engine::World& world, Api::SlotGameId id) {
    for (const Views::SlotLobbyGameIconView* icon :
         world.FindObjectsOfType<Views::SlotLobbyGameIconView>(false)) {
        if (icon->_slotGameId == id) {
            return icon;
        }
    }
    return nullptr;
}

}  // namespace

SoloSlotProbe::SoloSlotProbe(ProbeScope scope) : scope_(scope) {}

std::optional<Engine::Vector2> SoloSlotProbe::GameIcon(Api::SlotGameId id) const {
    const Views::SlotLobbyGameIconView* icon = Icon(scope_.world, id);
    return icon != nullptr ? PointOf(icon->_playButton.Get()) : std::nullopt;
}

// False does not prove that a download has finished: it is also the answer when the icon is absent
// or its progress object is unset.
bool SoloSlotProbe::Downloading(Api::SlotGameId id) const {
    const Views::SlotLobbyGameIconView* icon = Icon(scope_.world, id);
    return icon != nullptr && icon->_loading && icon->_loading->ActiveInHierarchy();
}

bool SoloSlotProbe::GameShown() const {
    return ShownGame(scope_.world) != nullptr;
}

bool SoloSlotProbe::GameIdle() const {
    const Slots::ABaseSlotGameService* game = ShownGame(scope_.world);
    return game != nullptr && game->SlotGameState() == Slots::SlotGameState::Idle;
}

// Loading is excluded along with Idle. While a shown game loads, GameShown is true but GameIdle
// and Spinning are both false, so "not idle" must not be read as "spinning".
bool SoloSlotProbe::Spinning() const {
    const Slots::ABaseSlotGameService* game = ShownGame(scope_.world);
    return game != nullptr && game->SlotGameState() != Slots::SlotGameState::Idle &&
           game->SlotGameState() != Slots::SlotGameState::Loading;
}

bool SoloSlotProbe::FanfareShown() const {
    // More than one fanfare view can exist at once, so all are searched until an active one turns
    // up.
    for (const Slots::FanfareView* fanfare : scope_.world.FindObjectsOfType<Slots::FanfareView>(false)) {
        if (fanfare->Object().ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

bool SoloSlotProbe::FreeSpinPopUpShown() const {
    const auto* popUp = scope_.world.FindObjectOfType<Slots::FreeSpinFanfareView>(false);
    return popUp != nullptr && popUp->Object().ActiveInHierarchy();
}

bool SoloSlotProbe::FreeSpinsPending() const {
    const auto* container = scope_.world.FindObjectOfType<Application::SlotContainerService>(true);
    return container != nullptr &&
           static_cast<const Slots::ISlotGameContainerService&>(*container).FreeSpinsLeft() > 0;
}

std::optional<Engine::Vector2> SoloSlotProbe::SpinButton() const {
    const auto* controls = scope_.world.FindObjectOfType<Slots::SoloSlotControlsView>(false);
    return controls != nullptr ? PointOf(controls->_spinButton.Get()) : std::nullopt;
}

std::optional<Engine::Vector2> SoloSlotProbe::CloseButton() const {
    const Slots::ABaseSlotGameService* game = ShownGame(scope_.world);
    return game != nullptr ? PointOf(game->_closeButton.Get()) : std::nullopt;
}

std::optional<Engine::Vector2> SoloSlotProbe::FreeSpinPopUpButton() const {
    const auto* popUp = scope_.world.FindObjectOfType<Slots::FreeSpinFanfareView>(false);
    if (popUp == nullptr || !popUp->Object().ActiveInHierarchy()) {
        return std::nullopt;
    }
    // The pop-up has a separate button for each of its three uses. They are tried in the order
    // trigger, retrigger, complete, and PointOf rejects those that are hidden or disabled, so the
    // first pressable one is returned. With only the complete button active, the first two give
    // nothing and the third supplies the point.
    for (const Engine::Ref<Engine::Button>& button :
         {popUp->_triggerButton, popUp->_retriggerButton, popUp->_completeButton}) {
        if (std::optional<Engine::Vector2> point = PointOf(button.Get())) {
            return point;
        }
    }
    return std::nullopt;
}

}  // namespace Tovak::Play
