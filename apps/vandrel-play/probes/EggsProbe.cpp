/*
 * Looks into the egg incubator in the album, the egg pop-ups and the lobby's egg icons, and
 * reports slot states, timer texts and tap points. The slots are reached step by step, from the
 * open album to its active panel to one incubator, and a break anywhere on that path reads as a
 * missing slot, an empty text or no point. Most buttons pass through one filter that wants them
 * active and interactable before a point is given. Nothing is remembered between calls, so two
 * calls in a row may see different screens.
 */
#include "apps/vandrel-play/probes/EggsProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "collections/eggs/views/EggIncubatorStates.h"
#include "collections/eggs/views/EggRewardVIew.h"
#include "collections/eggs/views/EggsController.h"
#include "collections/eggs/views/EggsFullIncubatorPopUpView.h"
#include "collections/eggs/views/EggsOpeningPopUpView.h"
#include "collections/eggs/views/IncubatorController.h"
#include "collections/eggs/views/WildEggConfirmationPopupView.h"
#include "collections/eggs/views/WildEggReceivingPopupView.h"
#include "collections/views/CollectionsIconView.h"
#include "collections/views/CollectionsPopUpView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Play {

namespace {

namespace Views = Application::Views;
using State = Views::IncubatorController::State;

const Views::EggsController* Incubator(const Engine::World& world) {
    const auto* album = OpenPopUp<Views::CollectionsPopUpView>(world);
    if (album == nullptr) {
        return nullptr;
    }
    // The panel lives inside the album, so there is no incubator to find while the album is
    // closed. The panel's object is tested for activity as well, since the album can be open with
    // the panel hidden.
    const auto* panel = album->Object().GetComponentInChildren<Views::EggsController>(false);
    return panel != nullptr && panel->Object().ActiveInHierarchy() ? panel : nullptr;
}

const Views::IncubatorController* SlotAt(const Engine::World& world, int index) {
    const Views::EggsController* panel = Incubator(world);
    // Rejects an index outside the list before it is used: with three incubators, -1 and 3 both
    // give null. The list entry itself may be an empty reference, so callers must test the result
    // even for an index in range.
    if (panel == nullptr || index < 0 || static_cast<std::size_t>(index) >= panel->_incubators.size()) {
        return nullptr;
    }
    return panel->_incubators[static_cast<std::size_t>(index)].Get();
}

// Picks the view that belongs to the slot's current state, because each state has its own object
// with its own action button. The result refers to a member of the slot, so it must not be kept
// longer than the slot lives.
const Engine::Ref<Views::AEggIncubatorState>& StateOf(const Views::IncubatorController& slot) {
    switch (slot.CurrentState()) {
        case State::Ready:
            return slot._stateReady;
        case State::InstantOpen:
            return slot._stateInstantOpen;
        case State::Incubating:
            return slot._stateIncubating;
        case State::Completed:
            return slot._stateCompleted;
        // Empty leaves the switch and shares the final return, which also catches a value outside
        // the listed states.
        case State::Empty:
            break;
    }
    return slot._stateEmpty;
}

// Stricter than a plain screen point: a visible button that does not accept input gives nothing.
// Callers may pass null, so they hand over their button references unchecked.
std::optional<Engine::Vector2> ShownButton(const Engine::Button* button) {
    return button != nullptr && button->Object().ActiveInHierarchy() && button->IsInteractable()
               ? UiScreenPoint(*button)
               : std::nullopt;
}

// One class serves two pop-ups, told apart by its _discardOnCancel flag, so a search by type alone
// could return the wrong one. Closed pop-ups are skipped because their objects can still be found
// in the world.
Views::EggsFullIncubatorPopUpView* EggPopUp(const Engine::World& world, bool fullIncubator) {
    for (Views::EggsFullIncubatorPopUpView* popUp :
         world.FindObjectsOfType<Views::EggsFullIncubatorPopUpView>(false)) {
        if (!popUp->IsClosed() && popUp->_discardOnCancel == fullIncubator) {
            return popUp;
        }
    }
    return nullptr;
}

}  // namespace

EggsProbe::EggsProbe(ProbeScope scope) : scope_(scope) {}

bool EggsProbe::IsEggsPopUp(const Framework::APopUpView& popUp) {
    // The first type covers both variants of the full incubator pop-up, since the flag that
    // separates them is not looked at here.
    return dynamic_cast<const Views::EggsFullIncubatorPopUpView*>(&popUp) != nullptr ||
           dynamic_cast<const Views::EggsOpeningPopUpView*>(&popUp) != nullptr ||
           dynamic_cast<const Views::WildEgg::WildEggReceivingPopupView*>(&popUp) != nullptr ||
           dynamic_cast<const Views::WildEgg::WildEggConfirmationPopupView*>(&popUp) != nullptr;
}

bool EggsProbe::IncubatorShown() const {
    const Views::EggsController* panel = Incubator(scope_.world);
    // The panel alone is not enough: its first slot must also be present and active. SlotState
    // runs its own search from the world, so it does not depend on the panel found above.
    return panel != nullptr && !panel->_incubators.empty() && SlotState(0) != Slot::Missing;
}

EggsProbe::Slot EggsProbe::SlotState(int index) const {
    const Views::IncubatorController* slot = SlotAt(scope_.world, index);
    // Activity is checked before the state, so a hidden slot reports Missing whatever state it
    // still holds.
    if (slot == nullptr || !slot->Object().ActiveInHierarchy()) {
        return Slot::Missing;
    }
    // Translates the view's own states into the probe's enum, which keeps the view's type out of
    // callers' code. A state added to the view needs a case here and in StateOf, otherwise it
    // reads as Missing here and as the empty view there.
    switch (slot->CurrentState()) {
        case State::Empty:
            return Slot::Empty;
        case State::Ready:
            return Slot::Ready;
        case State::InstantOpen:
            return Slot::InstantOpen;
        case State::Incubating:
            return Slot::Incubating;
        case State::Completed:
            return Slot::Completed;
    }
    return Slot::Missing;
}

std::optional<Engine::Vector2> EggsProbe::SlotButton(int index) const {
    const Views::IncubatorController* slot = SlotAt(scope_.world, index);
    const Views::AEggIncubatorState* state = slot != nullptr ? StateOf(*slot).Get() : nullptr;
    // Only the current state's button is considered, so after a change of state the same index can
    // lead to another button at another place.
    return state != nullptr ? ShownButton(state->_actionBtn.Get()) : std::nullopt;
}

std::string EggsProbe::IncubatingTime() const {
    const Views::EggsController* panel = Incubator(scope_.world);
    if (panel == nullptr) {
        return {};
    }
    for (const auto& slot : panel->_incubators) {
        // The first incubating slot decides. For slots that are Completed, Incubating and
        // Incubating, the text is that of the second, and if its timer label is absent the result
        // is empty without trying the third.
        if (slot && slot->CurrentState() == State::Incubating) {
            const auto* state =
                dynamic_cast<const Views::EggIncubatorStateIncubating*>(slot->_stateIncubating.Get());
            return state != nullptr && state->_timer ? state->_timer->Text() : std::string();
        }
    }
    return {};
}

std::optional<Engine::Vector2> EggsProbe::InfoButton() const {
    const Views::EggsController* panel = Incubator(scope_.world);
    return panel != nullptr ? ShownButton(panel->_infoButton.Get()) : std::nullopt;
}

std::string EggsProbe::BottomBarTimer() const {
    for (const Views::CollectionsIconView* icon :
         scope_.world.FindObjectsOfType<Views::CollectionsIconView>(false)) {
        // The timer's icon object must be showing, so a text left in the label of a hidden timer
        // is not reported. The search goes on to the next view when this one does not qualify.
        if (icon->_timerIconObject && icon->_timerIconObject->ActiveInHierarchy() && icon->_timerLabel) {
            return icon->_timerLabel->Text();
        }
    }
    return {};
}

std::optional<Engine::Vector2> EggsProbe::LobbyEggIcon() const {
    const auto* icon = scope_.world.FindObjectOfType<Views::EggRewardVIew>(false);
    return icon != nullptr ? ShownButton(icon->_iconButton.Get()) : std::nullopt;
}

int EggsProbe::OpeningState() const {
    const auto* popUp = OpenPopUp<Views::EggsOpeningPopUpView>(scope_.world);
    // The number is the pop-up's own state enum cast to int, so its meaning follows the order of
    // that enum. -1 means that no opening pop-up is open.
    return popUp != nullptr ? static_cast<int>(popUp->CurrentState()) : -1;
}

std::optional<Engine::Vector2> EggsProbe::OpeningTap() const {
    const auto* popUp = OpenPopUp<Views::EggsOpeningPopUpView>(scope_.world);
    return popUp != nullptr ? ShownButton(popUp->_screenButton.Get()) : std::nullopt;
}

bool EggsProbe::EggPopUpOpen(bool fullIncubator) const {
    return EggPopUp(scope_.world, fullIncubator) != nullptr;
}

std::optional<Engine::Vector2> EggsProbe::EggPopUpClose(bool fullIncubator) const {
    const Views::EggsFullIncubatorPopUpView* popUp = EggPopUp(scope_.world, fullIncubator);
    if (popUp == nullptr) {
        return std::nullopt;
    }
    // The two variants are left in different ways: the full incubator one by its discard button,
    // which must be active and interactable, and the other by the point ClosePoint gives.
    return fullIncubator ? ShownButton(popUp->_discardButton.Get()) : ClosePoint(popUp);
}

bool EggsProbe::WildReceivingOpen() const {
    return OpenPopUp<Views::WildEgg::WildEggReceivingPopupView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> EggsProbe::WildReceivingConfirm() const {
    return ConfirmPoint(OpenPopUp<Views::WildEgg::WildEggReceivingPopupView>(scope_.world));
}

bool EggsProbe::WildSelectionShown() const {
    const auto* album = OpenPopUp<Views::CollectionsPopUpView>(scope_.world);
    // The choice of a wild egg's animal is a panel within the album and not a pop-up of its own,
    // so the album must be open and the panel active.
    return album != nullptr && album->_panelWildEgg && album->_panelWildEgg->ActiveInHierarchy();
}

bool EggsProbe::WildConfirmationOpen() const {
    return OpenPopUp<Views::WildEgg::WildEggConfirmationPopupView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> EggsProbe::WildConfirmationConfirm() const {
    return ConfirmPoint(OpenPopUp<Views::WildEgg::WildEggConfirmationPopupView>(scope_.world));
}

}  // namespace Tovak::Play
