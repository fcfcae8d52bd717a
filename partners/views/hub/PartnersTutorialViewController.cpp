#include "partners/views/hub/PartnersTutorialViewController.h"

#include <algorithm>
#include <exception>

#include "framework/logging/Log.h"
#include "partners/views/hub/HubPartnerControl.h"
#include "partners/views/invites/PartnerInvitesPopup.h"
#include "partners/views/invites/PartnershipEntry.h"
#include "partners/views/popups/PartnersBubble.h"
#include "partners/views/wheel/IPartnersMiniGame.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Try.h"

namespace Tovak::Application::Views {

namespace {

using Framework::Log;

// Hints show until the next one replaces them.
constexpr int HintSeconds = 100000;

void SetInteractable(Engine::Button* button, bool interactable) {
    if (button != nullptr) {
        button->SetInteractable(interactable);
    }
}

}  // namespace

void PartnersTutorialViewController::OnStart() {
    ADisposableView::OnStart();
    Wire();
}

void PartnersTutorialViewController::Wire() {
    if (wired_) {
        return;
    }
    wired_ = true;
    if (!partners_ || !partners_->ShowTutorial()) {
        Object().SetActive(false);
        return;
    }
    *accepted_ = partners_->PlayerAccepted().Connect([this](const std::string&) { OnPlayerAccepted(); });
    for (Engine::Button* button : {_continueBtn.Get(), _skipBtn.Get()}) {
        if (button != nullptr) {
            endClicks_->push_back(button->OnClick().Connect([this] { EndTutorial(); }));
        }
    }
    if (_continueBtn) {
        _continueBtn->Object().SetActive(false);
    }
}

void PartnersTutorialViewController::OnDestroy() {
    accepted_->Disconnect();
    slotClicked_->Disconnect();
    wheelStopped_->Disconnect();
    miniGameClicks_->clear();
    multiplierClicked_->Disconnect();
    closeClicked_->Disconnect();
    endClicks_->clear();
    ADisposableView::OnDestroy();
}

// Step 1: the tutorial slot, emptied, lifted above the shroud with the hand on it.
void PartnersTutorialViewController::StartTutorial() {
    Object().SetActive(true);
    Wire();
    if (!partners_ || !partners_->ShowTutorial() || !_partnerHub) {
        return;
    }
    step_ = 1;
    // After the hub's own handler, which opens the invites pop-up or the wheel first.
    *slotClicked_ = _partnerHub->OnClicked().Connect(
        [this](const Api::PartnersCollab* collab) { OnSlotClicked(collab); });
    _partnerHub->Reset();
    Reparent(_partnerHub->Object());
    if (_shroud) {
        _shroud->SetActive(true);
    }
    ShowHint(0);
}

void PartnersTutorialViewController::OnSlotClicked(const Api::PartnersCollab* collab) {
    if (ended_) {
        return;
    }
    ReturnToOrigin(&_partnerHub->Object());
    if (collab != nullptr) {
        // Step 4 goes on in SetMinigame, which the hub has just called.
        slotClicked_->Disconnect();
        return;
    }
    // Step 2: the invites pop-up the hub has just opened, lifted, the hand on its first accept button.
    step_ = 2;
    if (Engine::SceneObject* popUp = invitesPopUp_.Get()) {
        Reparent(*popUp);
    }
    HideHand();
    PointAtAccept().Forget();
    ShowHint(1);
}

// The wait cannot be cancelled, but it ends with the controller.
Tasks::Task<> PartnersTutorialViewController::PointAtAccept() {
    const Core::LivenessToken alive = Token();
    try {
        const Tasks::Outcome<void> waited = co_await Tasks::Try(
            Tasks::Delay(Core::TimeSpan::FromSeconds(_acceptPointerDelay), CancelOnDestroy()));
        if (!alive || !waited.Succeeded() || ended_ || step_ != 2) {
            co_return;
        }
        auto* popUp = invitesPopUp_ ? invitesPopUp_->GetComponent<PartnerInvitesPopup>() : nullptr;
        PartnershipEntry* entry = popUp != nullptr ? popUp->GetFirstEntry() : nullptr;
        if (entry == nullptr || !entry->_acceptButton) {
            Log::Error("The partners tutorial finds no invite to accept");
            co_return;
        }
        SetHandPosition(entry->_acceptButton->Object());
    } catch (const std::exception& error) {
        Log::Error(std::string("The partners tutorial's pointer failed: ") + error.what());
    }
}

// Step 3: the pop-up (closing itself) goes back, the slot with its new partner is lifted.
void PartnersTutorialViewController::OnPlayerAccepted() {
    if (ended_ || step_ < 1 || !_partnerHub) {
        return;
    }
    step_ = 3;
    ShowHint(2);
    ReturnToOrigin(invitesPopUp_.Get());
    Reparent(_partnerHub->Object());
}

// Step 4: the wheel lifted, the hand on its spin button, the bet fixed until the first stop.
void PartnersTutorialViewController::SetMinigame(IPartnersMiniGame& miniGame) {
    if (ended_ || !partners_ || !partners_->ShowTutorial()) {
        return;
    }
    miniGame_ = &miniGame;
    miniGameRoot_ = &miniGame.RootObject();
    step_ = 4;
    if (Engine::SceneObject* wheel = miniGame.WheelView()) {
        Reparent(*wheel);
    }
    SetInteractable(miniGame.MultiplierButton(), false);
    ShowHint(3);
    if (Engine::Button* spin = miniGame.SpinButton()) {
        SetHandPosition(spin->Object());
        miniGameClicks_->push_back(spin->OnClick().Connect([this] { HideHand(); }));
    }
    if (Engine::Button* multiplier = miniGame.MultiplierButton()) {
        *multiplierClicked_ = multiplier->OnClick().Connect([this] { OnMultiplierClicked(); });
    }
    *wheelStopped_ = miniGame.OnWheelStopped().Connect([this] { OnWheelStopped(); });
}

void PartnersTutorialViewController::SetInvitePopup(PartnerInvitesPopup& popUp) {
    if (ended_ || !partners_ || !partners_->ShowTutorial()) {
        return;
    }
    invitesPopUp_ = &popUp.Object();
}

IPartnersMiniGame* PartnersTutorialViewController::MiniGame() const {
    return miniGameRoot_ ? miniGame_ : nullptr;
}

void PartnersTutorialViewController::OnWheelStopped() {
    IPartnersMiniGame* miniGame = MiniGame();
    if (ended_ || miniGame == nullptr) {
        return;
    }
    if (spinsCompleted_ == 0) {
        // Step 5: the bet's turn.
        step_ = 5;
        ShowHint(4);
        SetInteractable(miniGame->MultiplierButton(), true);
        SetInteractable(miniGame->SpinButton(), false);
        if (Engine::Button* multiplier = miniGame->MultiplierButton()) {
            SetHandPosition(multiplier->Object());
        }
    } else if (spinsCompleted_ == 1) {
        // Step 7: the track and the close button lifted, nothing else to press.
        step_ = 7;
        ShowHint(5);
        ReturnToOrigin(miniGame->WheelView());
        SetInteractable(miniGame->MultiplierButton(), false);
        SetInteractable(miniGame->SpinButton(), false);
        if (Engine::SceneObject* progress = miniGame->ProgressView()) {
            Reparent(*progress);
        }
        if (Engine::Button* close = miniGame->CloseButton()) {
            Reparent(close->Object());
            *closeClicked_ = close->OnClick().Connect([this] { OnCloseClicked(); });
        }
    }
    ++spinsCompleted_;
}

// Step 6: back to the spin button; later bet changes are the player's own.
void PartnersTutorialViewController::OnMultiplierClicked() {
    IPartnersMiniGame* miniGame = MiniGame();
    multiplierClicked_->Disconnect();
    if (ended_ || miniGame == nullptr) {
        return;
    }
    step_ = 6;
    if (Engine::Button* spin = miniGame->SpinButton()) {
        SetHandPosition(spin->Object());
    }
    SetInteractable(miniGame->MultiplierButton(), false);
    SetInteractable(miniGame->SpinButton(), true);
}

// Step 8: the wheel closes itself; the track and the close button go back, continue shows.
void PartnersTutorialViewController::OnCloseClicked() {
    closeClicked_->Disconnect();
    if (ended_) {
        return;
    }
    step_ = 8;
    HideHand();
    if (IPartnersMiniGame* miniGame = MiniGame()) {
        ReturnToOrigin(miniGame->ProgressView());
        if (Engine::Button* close = miniGame->CloseButton()) {
            ReturnToOrigin(&close->Object());
        }
    }
    ShowHint(6);
    if (_continueBtn) {
        _continueBtn->Object().SetActive(true);
    }
    wheelStopped_->Disconnect();
    miniGameClicks_->clear();
    miniGame_ = nullptr;
    miniGameRoot_ = Engine::Ref<Engine::SceneObject>();
}

void PartnersTutorialViewController::EndTutorial() {
    if (ended_) {
        return;
    }
    ended_ = true;
    step_ = 0;
    while (!parents_->empty()) {
        ReturnToOrigin(parents_->back().object.Get());
        if (!parents_->empty() && !parents_->back().object) {
            parents_->pop_back();
        }
    }
    wheelStopped_->Disconnect();
    miniGameClicks_->clear();
    multiplierClicked_->Disconnect();
    closeClicked_->Disconnect();
    if (Engine::SceneObject* root = miniGameRoot_.Get()) {
        root->Destroy();
    }
    miniGame_ = nullptr;
    miniGameRoot_ = Engine::Ref<Engine::SceneObject>();
    if (Engine::SceneObject* popUp = invitesPopUp_.Get()) {
        popUp->Destroy();
    }
    invitesPopUp_ = Engine::Ref<Engine::SceneObject>();
    accepted_->Disconnect();
    slotClicked_->Disconnect();
    HideHand();
    if (_hintBubble) {
        _hintBubble->Hide();
    }
    if (partners_) {
        partners_->SetTutorialShown();
    }
    finished_->Raise();
    Object().SetActive(false);
}

void PartnersTutorialViewController::Reparent(Engine::SceneObject& object) {
    if (!_parent) {
        return;
    }
    auto& entries = *parents_;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&object](const Lifted& entry) { return entry.object.Get() == &object; }),
                  entries.end());
    entries.push_back({&object, object.Parent(), object.SiblingIndex()});
    object.SetParent(_parent.Get(), true);
    SetHandPosition(object);
}

void PartnersTutorialViewController::ReturnToOrigin(Engine::SceneObject* object) {
    if (object == nullptr) {
        return;
    }
    auto& entries = *parents_;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [object](const Lifted& entry) { return entry.object.Get() == object; });
    if (found == entries.end()) {
        return;
    }
    Engine::SceneObject* parent = found->parent.Get();
    const std::size_t index = found->siblingIndex;
    entries.erase(found);
    if (parent != nullptr) {
        // Back in its place among its siblings, under what was opened over it since.
        object->SetParent(parent, true);
        object->SetSiblingIndex(std::min(index, parent->ChildCount() - 1));
    }
}

namespace {
// Between the target's lower edge and the pointer's disc, in the hand's units.
constexpr float HandGap = 10;
}  // namespace

void PartnersTutorialViewController::SetHandPosition(Engine::SceneObject& target) {
    if (!_hand) {
        return;
    }
    _hand->SetActive(true);
    // On the target's middle: laid-out rectangles have their pivots at an edge.
    Engine::Vector3 at = target.Transform().Position();
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&target.Transform())) {
        const auto corners = rect->WorldCorners();
        at = (corners[0] + corners[2]) * 0.5f;
    }
    _hand->Transform().SetPosition(at);
    _hand->SetAsLastSibling();
    // The pointer stands under the target's lower edge, so that it hides none of what it points at (a slot's
    // or a partnership's texts).
    Engine::SceneObject* pointer = _hand->Find("IMG_Hand");
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&target.Transform());
    if (pointer != nullptr && rect != nullptr) {
        if (auto* place = dynamic_cast<Engine::RectTransform*>(&pointer->Transform())) {
            const auto corners = rect->WorldCorners();
            const Engine::Vector3 edge =
                _hand->Transform().InverseTransformPoint((corners[0] + corners[3]) * 0.5f);
            place->SetAnchoredPosition({0, edge.y - place->SizeDelta().y * 0.5f - HandGap});
        }
    }
}

void PartnersTutorialViewController::HideHand() {
    if (_hand) {
        _hand->SetActive(false);
    }
}

void PartnersTutorialViewController::ShowHint(std::size_t index) {
    if (!_hintBubble) {
        return;
    }
    _hintBubble->Hide();
    // Below the invites pop-up, which fills the screen's middle, and below the wheel screen's track, whose
    // close button stands at the top; else at the top.
    _hintBubble->SetPosition(std::nullopt, index == 1 || index == 5 ? _lowHintY : _hintY);
    if (index < _hintTexts.size()) {
        _hintBubble->SetData(std::any(_hintTexts[index]));
    }
    _hintBubble->Show(HintSeconds, CancelOnDestroy()).Forget();
}

}  // namespace Tovak::Application::Views
