/*
 * Passes a game's payout to its reward view, vibrates on opening and times the end of the close
 * animation itself. The timer belongs to the view and is stopped when the view is destroyed.
 */
#include "economy/views/popups/ShowGameRewardPopUpView.h"

#include <cstdint>
#include <exception>

#include "framework/logging/Log.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Application::Views {

void ShowGameRewardPopUpView::SetPayout(const std::vector<Api::RewardItem>& payout) {
    if (RewardView* view = _rewardView.Get()) {
        view->SetPayout(payout);
    }
}

void ShowGameRewardPopUpView::Open() {
    Application::ShowGameRewardPopUpView::Open();
    if (hapticService_ != nullptr) {
        hapticService_->Vibrate();
    }
}

Rx::Observable<Rx::Unit> ShowGameRewardPopUpView::PlayCollectAnimation() {
    RewardView* view = _rewardView.Get();
    // Without a reward view a finished unit is returned, so collecting does not wait on anything.
    return view != nullptr ? view->Collect() : Rx::Observable<>::ReturnUnit();
}

void ShowGameRewardPopUpView::CloseAnimationActions() {
    // Set replaces the previous timer, so a second call restarts the wait instead of finishing
    // twice.
    closeAnimation_->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(RewardCloseAnimationDuration))
                             .DelayFrame(1)
                             .Subscribe([this](std::int64_t) { OnCloseAnimationFinished(); },
                                        [](std::exception_ptr error) { Framework::Log::Error(error); }));
}

void ShowGameRewardPopUpView::OnDestroy() {
    // A pending timer captures this and must not fire after destruction.
    closeAnimation_->Dispose();
    Application::ShowGameRewardPopUpView::OnDestroy();
}

}  // namespace Tovak::Application::Views
