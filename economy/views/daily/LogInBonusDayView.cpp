/*
 * Runs one calendar tile: a press on its button is passed on as the claim event, and state changes
 * go through one helper that sets the button and the animator together. Unlocking and collecting
 * are returned as observables, so their timing starts when the caller subscribes. Both check a
 * lifetime token after their delay, because the tile may be gone by then.
 */
#include "economy/views/daily/LogInBonusDayView.h"

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {

void LogInBonusDayView::OnStart() {
    ADisposableView::OnStart();
    if (_claimButton) {
        *pressed_ = _claimButton->OnClick().Connect([this] { claim_->RaiseSafe(); });
    }
}

void LogInBonusDayView::OnDestroy() {
    // The handler captures this, so it is disconnected before the base class tears down.
    pressed_->Disconnect();
    ADisposableView::OnDestroy();
}

void LogInBonusDayView::SetPayout(const std::vector<Api::RewardItem>& items) {
    // Goes by the views, not the items: with three views and two items the third logs an error and
    // stays as it was, while items beyond the last view are not shown.
    for (std::size_t i = 0; i < _rewardItemViews.size(); ++i) {
        if (!_rewardItemViews[i]) {
            continue;
        }
        if (i < items.size()) {
            _rewardItemViews[i]->SetPayout(items[i]);
            _rewardItemViews[i]->Object().SetActive(true);
        } else {
            Framework::Log::Error("RewardItem is null for '" + Object().Name() + "', skipped.");
        }
    }
}

int LogInBonusDayView::CurrentState() const {
    // Without an animator the tile reports Locked, whatever was set before.
    return _animator ? _animator->GetInteger(State) : Locked;
}

void LogInBonusDayView::SetState(bool interactable, int state) {
    if (_claimButton) {
        _claimButton->SetInteractable(interactable);
    }
    if (_animator) {
        _animator->SetInteger(State, state);
    }
}

void LogInBonusDayView::SetLockedState() {
    SetState(false, Locked);
}
void LogInBonusDayView::SetClaimState() {
    SetState(false, Claiming);
}
void LogInBonusDayView::SetClaimedState() {
    SetState(false, Claimed);
}

Rx::Observable<Rx::Unit> LogInBonusDayView::SetUnlockedState(float delaySeconds) {
    // The unit is emitted even when the tile has died during the delay, so a waiting subscriber
    // still gets its value; only the state change and the sound are left out.
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(delaySeconds))
        .Select([this, alive = Token()](std::int64_t) {
            if (alive) {
                SetState(true, Unlocked);
                if (AudioService) {
                    AudioService->PlaySound(Framework::AudioItem::LogInGiftUnlock, _unlockSoundDelay);
                }
            }
            return Rx::Unit{};
        });
}

Rx::Observable<Rx::Unit> LogInBonusDayView::Collect() {
    // Deferred so that the tile turns to claiming on subscription, not when Collect is merely
    // called.
    return Rx::Observable<>::Defer([this, alive = Token()] {
        SetClaimState();
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(0.25))
            .ContinueWith([this, alive](std::int64_t) -> Rx::Observable<Rx::Unit> {
                if (!alive) {
                    // A dead tile completes without a value, so a step chained with ContinueWith
                    // does not run.
                    return Rx::Observable<>::Empty();
                }
                // Start values are set once, ahead of the volleys that are gathered below.
                if (flyingTokens_) {
                    flyingTokens_->SetStartValues();
                }
                std::vector<Rx::Observable<Rx::Unit>> volleys;
                for (const Engine::Ref<LogInBonusItemView>& item : _rewardItemViews) {
                    if (item && item->Object().ActiveSelf()) {
                        volleys.push_back(item->Collect());
                    }
                }
                // With no active item a single unit is returned, which lets the pop-up's next step
                // go ahead.
                return volleys.empty() ? Rx::Observable<>::ReturnUnit()
                                       : Rx::Observable<>::WhenAll(std::move(volleys));
            });
    });
}

}  // namespace Tovak::Application::Views
