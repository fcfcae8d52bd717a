#include "partners/views/popups/PartnersPopUpViews.h"

#include <string>

#include "framework/logging/Log.h"
#include "partners/views/PartnersKit.h"
#include "partners/views/lobby/PartnersLobbyButtonView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application::Views {

void PartnersEventFinishedPopupView::SetData(const Api::BonusReward& bonusReward) {
    if (_payoutText) {
        _payoutText->SetText(PartnersKit::PayoutText(bonusReward.payout()));
    }
}

void PartnersTutorialLobbyPopup::Open() {
    Application::PartnersTutorialLobbyPopup::Open();
    Engine::SceneObject* button = partners_ ? partners_->LobbyButton().Get() : nullptr;
    PartnersLobbyButtonView* view = button ? button->GetComponent<PartnersLobbyButtonView>() : nullptr;
    if (view == nullptr) {
        Framework::Log::Error("Can't get proper component from partner lobby button");
        Close();
        return;
    }
    button_ = button;
    previousParent_ = button->Parent();
    previousPosition_ = button->Transform().LocalPosition();
    previousSibling_ = button->SiblingIndex();
    // Lifted above the pop-up where it stood, then moved aside for the hand, towards the middle of the
    // screen so that a button at the right edge stays on it; the hand points at it from the middle.
    button->SetParent(&Object(), true);
    Engine::Transform& moved = button->Transform();
    const Engine::Vector3 at = moved.LocalPosition();
    const float towardsMiddle = at.x > 0 ? -1.0f : 1.0f;
    moved.SetLocalPosition({at.x + towardsMiddle * ButtonShift, at.y, at.z});
    if (_panel) {
        const Engine::Vector2 panelAt = _panel->AnchoredPosition();
        _panel->SetAnchoredPosition({towardsMiddle * PanelShift, panelAt.y});
    }
    *clicked_ = view->OnClicked().Connect([this] { Close(); });
    if (_hand) {
        _hand->SetActive(true);
        _hand->Transform().SetPosition(moved.Position());
        // The hand's picture stands to its right, pointing left: mirrored for a button on the right.
        _hand->Transform().SetLocalScale({-towardsMiddle, 1, 1});
        _hand->SetAsLastSibling();
    }
}

// LET'S GO taps the lifted button: the hub opens, where the tutorial runs, and the tap closes the pop-up. A
// button that takes no tap (gone, or busy loading) leaves it to close as confirming does.
void PartnersTutorialLobbyPopup::Confirm() {
    Engine::SceneObject* button = button_.Get();
    PartnersLobbyButtonView* view = button ? button->GetComponent<PartnersLobbyButtonView>() : nullptr;
    if (view != nullptr && view->_button) {
        view->_button->Press();
    }
    if (!IsClosed()) {
        Application::PartnersTutorialLobbyPopup::Confirm();
    }
}

// Every way out (the cross, LET'S GO, a tap on the lifted button) runs the close animation: the button goes
// back there, or it would leave the lobby with the pop-up.
void PartnersTutorialLobbyPopup::PlayCloseAnimation() {
    clicked_->Disconnect();
    Application::PartnersTutorialLobbyPopup::PlayCloseAnimation();
    if (Engine::SceneObject* button = button_.Get()) {
        button->SetParent(previousParent_.Get(), false);
        button->SetSiblingIndex(previousSibling_);
        button->Transform().SetLocalPosition(previousPosition_);
    }
    button_ = Engine::Ref<Engine::SceneObject>();
}

}  // namespace Tovak::Application::Views
