/*
 * Takes a pop-up through opening, confirming and closing, and turns taps on its buttons into
 * events that others subscribe to. Close and Confirm first run their stored action, then raise
 * their event, and meet in PlayCloseAnimation, whose timer ends in OnCloseAnimationFinished.
 * Opening and closing both go through SetPopupActive, so buttons, closable state and animator
 * change together. OnCreate has to run before either, since it looks up the animator and the
 * parameter hash used there.
 */
#include "framework/popups/APopUpView.h"

#include "framework/logging/Log.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {

Rx::Observable<Rx::Unit> APopUpView::OpenedAsObservable() {
    return Rx::Observable<>::FromEvent(*opened_, Token());
}

Rx::Observable<Rx::Unit> APopUpView::ClosedAsObservable() {
    return Rx::Observable<>::FromEvent(*closedEvent_, Token());
}

Rx::Observable<Rx::Unit> APopUpView::ConfirmedAsObservable() {
    return Rx::Observable<>::FromEvent(*confirmed_, Token());
}

Rx::Observable<Rx::Unit> APopUpView::CloseAnimationFinishedAsObservable() {
    return Rx::Observable<>::FromEvent(*closeAnimationFinished_, Token());
}

Rx::Observable<Rx::Unit> APopUpView::DestroyedAsObservable() {
    return Rx::Observable<>::FromEvent(*destroyed_, Token());
}

void APopUpView::OnCreate() {
    AClosableView::OnCreate();
    Text = Object().GetComponent<PopUpTextView>();
    animator_ = Object().GetComponent<Engine::Animator>();
    stateHash_ = Engine::Animator::StringToHash(StateParameterName);
    // Only the buttons go off here; the animator and the closable state stay as they are until the
    // first Open or close.
    SetButtonsActive(false);
}

void APopUpView::OnStart() {
    AClosableView::OnStart();
    auto wire = [this](const Engine::Ref<Engine::Button>& button, bool confirm) {
        if (Engine::Button* target = button.Get()) {
            const Core::EventHandlerId id = target->OnClick().Add([this, confirm] {
                if (AudioService != nullptr) {
                    AudioService->PlaySound(AudioItem::ButtonTap);
                }
                if (confirm) {
                    // Both calls are virtual, so a derived pop-up can give the tap another
                    // meaning, as ARewardPopUpView does by collecting first.
                    Confirm();
                } else {
                    Close();
                }
            });
            // The removal asks the reference again at destroy time, so a button that is gone by
            // then is skipped.
            Engine::Ref<Engine::Button> held = button;
            DisposeOnDestroy().Add(Rx::Disposable::Create([held, id] {
                if (Engine::Button* live = held.Get()) {
                    live->OnClick().Remove(id);
                }
            }));
        }
    };
    wire(_closeButton, false);
    wire(_closeButtonAlternative, false);
    wire(_confirmButton, true);
    wire(_confirmButtonAlternative, true);
}

void APopUpView::OnDestroy() {
    AClosableView::OnDestroy();
    // Ends a running wait, so no close-animation-finished event is raised for a destroyed pop-up.
    closeAnimationWait_->Dispose();
    destroyed_->Raise();
    // Nothing of a destroyed pop-up fires again; dropping the handlers also lets go of what they hold.
    for (Core::Event<>* event :
         {&*destroyed_, &*closeAnimationFinished_, &*opened_, &*closedEvent_, &*confirmed_}) {
        event->Clear();
    }
}

void APopUpView::Open() {
    closed_ = false;
    if (auto* group = Object().GetComponent<Engine::CanvasGroup>()) {
        // Undoes the block left by an earlier close; without a group there is nothing to undo.
        group->SetBlocksRaycasts(true);
    }
    if (AudioService != nullptr) {
        AudioService->PlaySound(AppearanceSound());
    }
    SetPopupActive(true);
    opened_->Raise();
}

void APopUpView::Close() {
    if (closed_) {
        return;
    }
    // Set before the action runs, so an action that calls Close again returns at the check above.
    closed_ = true;
    if (DoOnClose) {
        // Runs from a copy, because the action may itself lead to ClearActions, which would empty
        // the member while it is executing.
        std::function<void()> action = DoOnClose;
        action();
    }
    closedEvent_->Raise();
    PlayCloseAnimation();
}

void APopUpView::Confirm() {
    if (confirmAction_) {
        std::function<void()> action = confirmAction_;
        action();
    }
    confirmed_->Raise();
    // With CloseOnConfirm false the pop-up stays open and keeps confirmAction_, so two confirms
    // run it twice. When it does close here, DoOnClose is dropped without having run.
    if (CloseOnConfirm) {
        PlayCloseAnimation();
    }
}

void APopUpView::PlayCloseAnimation() {
    ClearActions();
    SetPopupActive(false);
    // Closed, it takes no more taps while its close animation plays: the next one reaches the screen under it.
    Object().GetOrAddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
    CloseAnimationActions();
}

void APopUpView::ClearActions() {
    DoOnClose = nullptr;
    confirmAction_ = nullptr;
}

void APopUpView::CloseAnimationActions() {
    const auto wait = Core::TimeSpan::FromSeconds(CloseAnimationDuration);
    // Setting a new wait disposes the previous one, so starting the close animation again restarts
    // the wait instead of finishing twice.
    closeAnimationWait_->Set(Rx::Observable<>::Timer(wait).DelayFrame(1).Subscribe(
        [this](std::int64_t) { OnCloseAnimationFinished(); },
        [](std::exception_ptr error) { Log::Error(error); }));
}

void APopUpView::OnCloseAnimationFinished() {
    closeAnimationFinished_->Raise();
}

void APopUpView::SetPopupActive(bool active) {
    SetInputActive(active);
    animator_->SetInteger(stateHash_, active ? 1 : 0);
}

// Derived pop-ups with more controls extend this, and SetPopupActive then switches those as well.
void APopUpView::SetInputActive(bool active) {
    SetButtonsActive(active);
    SetActiveAsClosable(active);
}

void APopUpView::SetButtonsActive(bool active) {
    ForEachButton([active](Engine::Button& button) { button.SetInteractable(active); });
}

void APopUpView::ForEachButton(const std::function<void(Engine::Button&)>& action) const {
    for (const Engine::Ref<Engine::Button>* button :
         {&_closeButton, &_confirmButton, &_closeButtonAlternative, &_confirmButtonAlternative}) {
        if (Engine::Button* target = button->Get()) {
            action(*target);
        }
    }
}

}  // namespace Tovak::Framework
