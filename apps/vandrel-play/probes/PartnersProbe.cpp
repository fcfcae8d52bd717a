/*
 * Answers questions about the partners screens by reading the live scene: every query starts from
 * the world in scope_, finds the lobby button, hub or pop-up it needs, and reports a flag, a step
 * or a screen point. The hub is the root for its slots, tutorial, wheel and reward pop-up, so
 * those queries give their empty answer while no hub is open. A hub that holds a mini game gives
 * no slots and no close point. Nothing is kept between calls, so an answer holds just for the
 * moment it was asked.
 */
#include "apps/vandrel-play/probes/PartnersProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "partners/views/hub/HubPartnerControl.h"
#include "partners/views/hub/PartnersScreen.h"
#include "partners/views/hub/PartnersTutorialViewController.h"
#include "partners/views/invites/PartnerInvitesPopup.h"
#include "partners/views/invites/PartnershipEntry.h"
#include "partners/views/lobby/PartnersLobbyButtonView.h"
#include "partners/views/popups/PartnersPopUpViews.h"
#include "partners/views/popups/PartnersRewardPopUpView.h"
#include "partners/views/wheel/PartnersMiniGameView.h"
#include "partners/views/wheel/PartnersWheelGame.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Play {

namespace {

namespace Views = Application::Views;

// The button's screen point while it shows and takes taps.
std::optional<Engine::Vector2> Tappable(const Engine::Button* button) {
    // The null test comes first, so callers can hand over a raw Get() result without checking it.
    // A button that is present but not interactable gives no point.
    return button != nullptr && button->IsInteractable() ? UiScreenPoint(*button) : std::nullopt;
}

// Null when there is no unclosed hub, so each caller tests the result before reading from it.
Views::PartnersScreen* Hub(const Engine::World& world) {
    return OpenPopUp<Views::PartnersScreen>(world);
}

// Asks for more than a mini game on the hub: its screen must also be active in the hierarchy. Slot
// and HubClose test just the pointer, so while an inactive mini game is set, neither the wheel nor
// the slots are reported.
Views::PartnersWheelGame* Wheel(const Engine::World& world) {
    const Views::PartnersScreen* hub = Hub(world);
    const Views::PartnersMiniGameView* screen = hub != nullptr ? hub->MiniGame() : nullptr;
    return screen != nullptr && screen->Object().ActiveInHierarchy() ? screen->_partnersWheelGame.Get()
                                                                     : nullptr;
}

// Walks up the parents from the object itself, so an object counts as within itself. The walk ends
// at the root, whose parent is null.
bool Within(const Engine::SceneObject& object, const Engine::SceneObject& ancestor) {
    for (const Engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The first slot of the open hub (no wheel over it) with a partner, or without one, by its button.
std::optional<Engine::Vector2> PartnersProbe::Slot(bool withPartner) const {
    const Views::PartnersScreen* hub = Hub(scope_.world);
    if (hub == nullptr || hub->MiniGame() != nullptr) {
        return std::nullopt;
    }
    // The first slot of the wanted kind decides. If its button takes no taps the answer is
    // nothing, even when a later slot of that kind could be tapped.
    for (const auto& slot : hub->_hubs) {
        if (slot && slot->HasPartner() == withPartner) {
            // A slot has two buttons: one with a partner is tapped through _hubBtn, one without
            // through _inviteBtn.
            return Tappable(withPartner ? slot->_hubBtn.Get() : slot->_inviteBtn.Get());
        }
    }
    return std::nullopt;
}

PartnersProbe::PartnersProbe(ProbeScope scope) : scope_(scope) {}

std::optional<Engine::Vector2> PartnersProbe::LobbyButton() const {
    // More than one lobby button view can exist at once, since the tutorial looks for one inside
    // its own pop-up. The search therefore goes on past views whose button takes no taps.
    for (const Views::PartnersLobbyButtonView* view :
         scope_.world.FindObjectsOfType<Views::PartnersLobbyButtonView>(false)) {
        if (const auto point = Tappable(view->_button.Get())) {
            return point;
        }
    }
    return std::nullopt;
}

// An open pop-up is not enough. The hand has to be active, and a tappable lobby button has to sit
// beneath the pop-up in the hierarchy, which tells the lifted button from one elsewhere in the
// lobby.
bool PartnersProbe::LobbyTutorialOpen() const {
    const auto* popUp = OpenPopUp<Views::PartnersTutorialLobbyPopup>(scope_.world);
    if (popUp == nullptr || !popUp->_hand || !popUp->_hand->ActiveInHierarchy()) {
        return false;
    }
    for (const Views::PartnersLobbyButtonView* view :
         scope_.world.FindObjectsOfType<Views::PartnersLobbyButtonView>(false)) {
        if (Within(view->Object(), popUp->Object()) && Tappable(view->_button.Get())) {
            return true;
        }
    }
    return false;
}

// The answer 0 covers no open hub, no tutorial controller and an inactive one alike.
int PartnersProbe::TutorialStep() const {
    const Views::PartnersScreen* hub = Hub(scope_.world);
    const Views::PartnersTutorialViewController* tutorial =
        hub != nullptr ? hub->_tutorialController.Get() : nullptr;
    return tutorial != nullptr && tutorial->Object().ActiveInHierarchy() ? tutorial->Step() : 0;
}

// Visibility is read from the button's own object, apart from the tutorial step, and the button
// must then also be interactable.
std::optional<Engine::Vector2> PartnersProbe::TutorialContinue() const {
    const Views::PartnersScreen* hub = Hub(scope_.world);
    const Views::PartnersTutorialViewController* tutorial =
        hub != nullptr ? hub->_tutorialController.Get() : nullptr;
    return tutorial != nullptr && tutorial->_continueBtn &&
                   tutorial->_continueBtn->Object().ActiveInHierarchy()
               ? Tappable(tutorial->_continueBtn.Get())
               : std::nullopt;
}

// Judged by the slots rather than by the pop-up: at least one kind must have a tappable first
// slot. An open hub whose slots are not filled yet, or one with a mini game set, reads as not
// open.
bool PartnersProbe::HubOpen() const {
    return PartnerSlot().has_value() || EmptySlot().has_value();
}

// With a mini game set the hub's own close button is withheld; WheelClose gives that screen's
// button instead.
std::optional<Engine::Vector2> PartnersProbe::HubClose() const {
    const Views::PartnersScreen* hub = Hub(scope_.world);
    return hub != nullptr && hub->MiniGame() == nullptr ? ClosePoint(hub) : std::nullopt;
}

std::optional<Engine::Vector2> PartnersProbe::PartnerSlot() const {
    return Slot(true);
}

std::optional<Engine::Vector2> PartnersProbe::EmptySlot() const {
    return Slot(false);
}

// True just when an invite can be accepted, so an open pop-up without a tappable accept button
// counts as not open.
bool PartnersProbe::InvitesOpen() const {
    return FirstInviteAccept().has_value();
}

std::optional<Engine::Vector2> PartnersProbe::FirstInviteAccept() const {
    const auto* invites = OpenPopUp<Views::PartnerInvitesPopup>(scope_.world);
    const Engine::SceneObject* requests =
        invites != nullptr ? invites->_partnerRequestsParent.Get() : nullptr;
    if (requests == nullptr) {
        return std::nullopt;
    }
    // Entries are searched across the whole world, so each is checked to lie under the pop-up's
    // requests parent. Rows placed elsewhere are passed over, as are rows whose accept button
    // takes no taps.
    for (const Views::PartnershipEntry* row :
         scope_.world.FindObjectsOfType<Views::PartnershipEntry>(false)) {
        if (Within(row->Object(), *requests)) {
            if (const auto point = Tappable(row->_acceptButton.Get())) {
                return point;
            }
        }
    }
    return std::nullopt;
}

bool PartnersProbe::WheelOpen() const {
    return Wheel(scope_.world) != nullptr;
}

// A spinning wheel gives no point, whatever the state of the button itself. BetButton follows the
// same rule.
std::optional<Engine::Vector2> PartnersProbe::SpinButton() const {
    const Views::PartnersWheelGame* wheel = Wheel(scope_.world);
    return wheel != nullptr && !wheel->IsSpinning() ? Tappable(wheel->_spinBtn.Get()) : std::nullopt;
}

std::optional<Engine::Vector2> PartnersProbe::BetButton() const {
    const Views::PartnersWheelGame* wheel = Wheel(scope_.world);
    return wheel != nullptr && !wheel->IsSpinning() ? Tappable(wheel->_betBtn.Get()) : std::nullopt;
}

bool PartnersProbe::WheelSpinning() const {
    const Views::PartnersWheelGame* wheel = Wheel(scope_.world);
    return wheel != nullptr && wheel->IsSpinning();
}

// Reads the mini game screen directly instead of going through Wheel, so a spin does not by itself
// withhold the point; the close button's own state decides.
std::optional<Engine::Vector2> PartnersProbe::WheelClose() const {
    const Views::PartnersScreen* hub = Hub(scope_.world);
    const Views::PartnersMiniGameView* screen = hub != nullptr ? hub->MiniGame() : nullptr;
    return screen != nullptr ? Tappable(screen->_closeBtn.Get()) : std::nullopt;
}

// Ends once the reward is collected, while RewardPopUpCollect already ends when collecting starts.
// Between the two the pop-up still counts as open but offers no button.
bool PartnersProbe::RewardPopUpOpen() const {
    const Views::PartnersScreen* hub = Hub(scope_.world);
    const Views::PartnersRewardPopUpView* popUp = hub != nullptr ? hub->RewardPopUp() : nullptr;
    return popUp != nullptr && !popUp->IsClosed() && !popUp->HasCollected();
}

std::optional<Engine::Vector2> PartnersProbe::RewardPopUpCollect() const {
    const Views::PartnersScreen* hub = Hub(scope_.world);
    const Views::PartnersRewardPopUpView* popUp = hub != nullptr ? hub->RewardPopUp() : nullptr;
    return popUp != nullptr && !popUp->IsClosed() && !popUp->IsCollecting() ? ConfirmPoint(popUp)
                                                                            : std::nullopt;
}

// Three signs must agree: the hub's ended state, the active marker and the timer text, which is
// compared exactly, so "Ended" would not match.
bool PartnersProbe::HubEnded() const {
    const Views::PartnersScreen* hub = Hub(scope_.world);
    return hub != nullptr && hub->IsEnded() && hub->_eventEnded && hub->_eventEnded->ActiveInHierarchy() &&
           hub->_timerLabel && hub->_timerLabel->Text() == "ENDED";
}

// Uses its own pop-up type found in the world, so unlike the reward pop-up it needs no open hub.
bool PartnersProbe::ConversionRewardOpen() const {
    const auto* popUp = OpenPopUp<Views::PartnersEventFinishedPopupView>(scope_.world);
    return popUp != nullptr && !popUp->HasCollected();
}

// Withheld as soon as collecting starts, so a second tap is not offered while the first is under
// way.
std::optional<Engine::Vector2> PartnersProbe::ConversionRewardCollect() const {
    const auto* popUp = OpenPopUp<Views::PartnersEventFinishedPopupView>(scope_.world);
    return popUp != nullptr && !popUp->IsCollecting() ? ConfirmPoint(popUp) : std::nullopt;
}

}  // namespace Tovak::Play
