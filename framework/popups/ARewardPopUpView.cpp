/*
 * Puts a collect sequence in front of the ordinary close and confirm. Collect starts the
 * animation, its end starts RunCollectAction, and the end of that action starts a one-frame timer
 * that calls the base Confirm; a failure moves on just as completion does. The collecting_ and
 * collected_ flags decide whether a press starts the sequence, hurries it or goes to the base
 * class.
 */
#include "framework/popups/ARewardPopUpView.h"

#include <cstdint>
#include <exception>
#include <memory>

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

void ARewardPopUpView::OnStart() {
    GenericPopUpView::OnStart();
    if (Engine::Button* button = _buttonSpeedUp.Get()) {
        DisposeOnDestroy().Add(button->OnClickAsObservable().Subscribe([this](Rx::Unit) { SpeedUp(); }));
    }
}

void ARewardPopUpView::Open() {
    GenericPopUpView::Open();
    collecting_ = false;
    // Must follow the base Open, which turns input on through SetInputActive and thereby shows the
    // speed-up button too.
    SetSpeedUpActive(false);
}

void ARewardPopUpView::Close() {
    if (collected_) {
        GenericPopUpView::Close();
        return;
    }
    Collect();
}

void ARewardPopUpView::Confirm() {
    if (collected_) {
        GenericPopUpView::Confirm();
        return;
    }
    Collect();
}

void ARewardPopUpView::CloseAnyway() {
    // The qualified call bypasses the override above, which would collect first while collected_
    // is false.
    GenericPopUpView::Close();
}

void ARewardPopUpView::SetInputActive(bool active) {
    GenericPopUpView::SetInputActive(active);
    SetSpeedUpActive(active);
}

void ARewardPopUpView::SetSpeedUpActive(bool active) {
    if (Engine::Button* button = _buttonSpeedUp.Get()) {
        button->Object().SetActive(active);
        button->SetInteractable(active);
    }
}

void ARewardPopUpView::SpeedUp() {
    SetInputActive(false);
    if (FlyingTokenViewModel != nullptr) {
        FlyingTokenViewModel->SpeedUp(SpeedUpFlightDuration);
    }
}

void ARewardPopUpView::Collect() {
    if (IsClosed()) {
        return;
    }
    if (collecting_) {
        SpeedUp();
        return;
    }
    SetSpeedUpActive(true);
    SetHold(true);
    // Raised before subscribing, since an animation that completes at once, like the default one,
    // runs RunCollectAction inside the Subscribe call below.
    collecting_ = true;
    if (FlyingTokenViewModel != nullptr) {
        FlyingTokenViewModel->SetStartValues();
    }
    // Shared, because the error and completion handlers each hold their own copy of next and must
    // see the same flag.
    auto once = std::make_shared<bool>(false);
    auto next = [this, once] {
        if (!*once) {
            *once = true;
            RunCollectAction();
        }
    };
    // Values are ignored and only the end counts: an animation that emits three units still runs
    // the collect action once.
    animation_->Set(PlayCollectAnimation().Subscribe([](Rx::Unit) {},
                                                     [next](std::exception_ptr error) {
                                                         Framework::Log::Error(error);
                                                         next();
                                                     },
                                                     next));
}

void ARewardPopUpView::RunCollectAction() {
    SetInputActive(false);
    SetWaiting(true);
    // The balances the collect step brings show once the tokens have landed.
    SetHold(false);
    // Without a collect action an immediately completing stream takes its place, so closing
    // follows the same path.
    Rx::Observable<Rx::Unit> action = doOnCollect_ ? doOnCollect_() : Rx::Observable<>::ReturnUnit();
    auto once = std::make_shared<bool>(false);
    auto finish = [this, once] {
        if (*once) {
            return;
        }
        *once = true;
        SetWaiting(false);
        closing_->Set(Rx::Observable<>::TimerFrame(1).Subscribe([this](std::int64_t) {
            // Set before confirming, so a Close called from there reaches the base class instead
            // of Collect.
            collected_ = true;
            collecting_ = false;
            GenericPopUpView::Confirm();
        }));
    };
    action_->Set(action.Subscribe([](Rx::Unit) {},
                                  [finish](std::exception_ptr error) {
                                      Framework::Log::Error(error);
                                      finish();
                                  },
                                  finish));
}

void ARewardPopUpView::SetWaiting(bool active) {
    waiting_ = active;
    if (TransparentLoadingScreenViewModel != nullptr) {
        TransparentLoadingScreenViewModel->SetWaitingActivityActive(active);
    }
}

void ARewardPopUpView::SetHold(bool hold) {
    // Only changes are passed on: a normal run sends true, then false, and the further false from
    // OnDestroy stops here.
    if (holding_ == hold) {
        return;
    }
    holding_ = hold;
    if (InventoryViewModel != nullptr) {
        InventoryViewModel->UpdateHoldStateChange(hold);
    }
}

void ARewardPopUpView::OnDestroy() {
    // The three subscriptions go first, as their callbacks use this pop-up.
    animation_->Dispose();
    action_->Dispose();
    closing_->Dispose();
    // SetWaiting has no such check itself, so this avoids switching off an indicator this pop-up
    // had not turned on.
    if (waiting_) {
        SetWaiting(false);
    }
    // A pop-up destroyed mid-flight never leaves the inventory display held.
    SetHold(false);
    GenericPopUpView::OnDestroy();
}

}  // namespace Tovak::Framework
