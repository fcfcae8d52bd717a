#include "framework/popups/ARewardPopUpView.h"

#include <cstdint>
#include <exception>
#include <memory>

#include "framework/logging/Log.h"

namespace Tovak::Framework {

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

void ARewardPopUpView::Collect() {
    if (IsClosed()) {
        return;
    }
    if (collecting_) {
        SpeedUpCollectAnimation();
        return;
    }
    collecting_ = true;
    auto once = std::make_shared<bool>(false);
    auto next = [this, once] {
        if (!*once) {
            *once = true;
            RunCollectAction();
        }
    };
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
    Rx::Observable<Rx::Unit> action = doOnCollect_ ? doOnCollect_() : Rx::Observable<>::ReturnUnit();
    auto once = std::make_shared<bool>(false);
    auto finish = [this, once] {
        if (*once) {
            return;
        }
        *once = true;
        SetWaiting(false);
        closing_->Set(Rx::Observable<>::TimerFrame(1).Subscribe([this](std::int64_t) {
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
    if (waitingIndicator_ != nullptr) {
        waitingIndicator_->SetWaitingActivityActive(active);
    }
}

void ARewardPopUpView::OnDestroy() {
    animation_->Dispose();
    action_->Dispose();
    closing_->Dispose();
    if (waiting_) {
        SetWaiting(false);
    }
    GenericPopUpView::OnDestroy();
}

}  // namespace Tovak::Framework
