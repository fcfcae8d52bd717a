/*
 * Ties the icon's visibility and input to the rewarded video service. IconStart shows the current
 * availability and follows its changes. A tap waits for one payout, hands it to the reward view
 * and holds availability changes back until the collect animation ends, when availability is read
 * afresh.
 */
#include "lobby/contracts/views/RewardedVideoView.h"

#include "app/contracts/IRewardedVideoService.h"
#include "economy/contracts/popups/RewardView.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application {

void RewardedVideoView::Init(std::shared_ptr<IRewardedVideoService> rewardedVideoService) {
    _rewardedVideoService = std::move(rewardedVideoService);
}

void RewardedVideoView::IconStart() {
    _initialized = true;
    SetActive(Available());
    DisposeOnDestroy().Add(
        _rewardedVideoService->IsRewardedVideoAvailable().Skip(1).Subscribe([this](bool available) {
            // A change skipped here isn't lost, since OnRewardAnimationEnded reads the current
            // availability.
            if (_applyRewardAnimationInProgress) {
                return;
            }
            _displayRewardedVideoDisposable->Set(Rx::Disposable());
            SetActive(available);
        }));
    *_startedConnection =
        _rewardedVideoService->RewardedVideoStarted().Connect([this] { OnRewardedVideoStarted(); });
}

void RewardedVideoView::OnDestroy() {
    // The callbacks hold a bare this, so the waits are dropped before the base class tears down.
    _displayRewardedVideoDisposable->Dispose();
    _rewardAnimation->Dispose();
    *_startedConnection = Core::EventConnection();
    AHudIconView::OnDestroy();
}

void RewardedVideoView::OnRewardedVideoStarted() {
    SetInputActive(false);
}

void RewardedVideoView::OnIconPressed() {
    // A second tap replaces the first wait, so one payout plays one animation.
    _displayRewardedVideoDisposable->Set(Rx::Disposable());
    _displayRewardedVideoDisposable->Set(
        _rewardedVideoService->RewardedVideoRewardReceived().Take(1).Subscribe(
            [this](const std::vector<Framework::InventoryItem>& payout) {
                OnRewardedVideoRewardReceived(payout);
            }));
    // Asked for only after the subscription above stands, so a payout raised during this call is
    // still caught.
    _rewardedVideoService->DisplayRewardedVideo(_placementEventData);
}

void RewardedVideoView::OnRewardedVideoRewardReceived(const std::vector<Framework::InventoryItem>& payout) {
    _applyRewardAnimationInProgress = true;
    RewardView* view = _rewardView.Get();
    // With no reward view there is no animation to end, so the flag is lowered here; otherwise
    // availability changes would stay ignored.
    if (view == nullptr) {
        _applyRewardAnimationInProgress = false;
        SetActive(Available());
        return;
    }
    view->SetPayout(payout);
    // An error ends the animation just as completion does, so either way the flag is lowered.
    _rewardAnimation->Set(view->Collect().Subscribe(
        [](Rx::Unit) {}, [this](std::exception_ptr) { OnRewardAnimationEnded(); },
        [this] { OnRewardAnimationEnded(); }));
}

void RewardedVideoView::OnRewardAnimationEnded() {
    _applyRewardAnimationInProgress = false;
    SetActive(Available());
}

void RewardedVideoView::UpdateState() {
    if (!_initialized) {
        return;
    }
    SetActive(Available());
    SetInputActive(!_rewardedVideoService->IsRewardedVideoInProgress());
}

bool RewardedVideoView::Available() const {
    return _rewardedVideoService->IsRewardedVideoAvailable().Value();
}

}  // namespace Tovak::Application
