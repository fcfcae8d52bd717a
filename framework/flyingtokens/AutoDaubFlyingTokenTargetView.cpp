/*
 * Shows the auto-daub time left while reward tokens land on it. UpdateInitialValue has to run
 * first: it stores a base time and the moment it was taken. SetAmount then derives the displayed
 * time from both, taking off the seconds passed since and adding the hours landed so far. Release
 * can hold the view for one more second before the base class release runs.
 */
#include "framework/flyingtokens/AutoDaubFlyingTokenTargetView.h"

#include <algorithm>

#include "framework/utils/Utils.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Framework {

double AutoDaubFlyingTokenTargetView::Now() const {
    const Engine::World* world = Object().World();
    return world ? world->Loop().UnscaledTime() : 0.0;
}

void AutoDaubFlyingTokenTargetView::UpdateInitialValue(int multiplier) {
    _multiplier = multiplier;
    _initialValueSetTime = Now();
    const Core::TimeSpan held =
        _inventoryViewModel ? _inventoryViewModel->GetAutoDaubExpireTime() : Core::TimeSpan();
    // One unit's hours come off the held time: 30 hours held with a multiplier of 24 give a base
    // of 6 hours. The base may be negative.
    _autoDaubExpireTime = held - Core::TimeSpan::FromMinutes(multiplier * 60.0);
    SetAmount(0);
}

void AutoDaubFlyingTokenTargetView::SetAmount(std::int64_t amount) {
    FlyingTokenTargetView::SetAmount(amount);
    // The clamp comes before the landed hours are added, so an expired base cannot eat into them:
    // base -1 hour, amount 2 and multiplier 1 show 2 hours.
    const Core::TimeSpan remaining = std::max(
        Core::TimeSpan(), _autoDaubExpireTime - Core::TimeSpan::FromSeconds(Now() - _initialValueSetTime));
    _timeLeft = remaining + Core::TimeSpan::FromMinutes(static_cast<double>(amount) * _multiplier * 60.0);
    ShowTimeLeft();
}

void AutoDaubFlyingTokenTargetView::ShowTimeLeft() {
    if (_text) {
        _text->SetText(Utils::FormatAutoDaub(_timeLeft));
    }
}

void AutoDaubFlyingTokenTargetView::Show(int /*amount*/) {
    SetAmount(0);
    Object().SetActive(true);
}

void AutoDaubFlyingTokenTargetView::Release() {
    if (!_inventoryViewModel || !_inventoryViewModel->IsFreeAutoDaubHintDelayed()) {
        FlyingTokenTargetView::Release();
        return;
    }
    _inventoryViewModel->SetFreeAutoDaubHintDelayed(false);
    Engine::Ref<AutoDaubFlyingTokenTargetView> self(this);
    // Only the displayed time drops by a second, not the base. Both steps check self because the
    // view may be destroyed while the timer runs.
    _delayedRelease->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(0.5))
                             .Do([self](std::int64_t) {
                                 if (self) {
                                     self->_timeLeft = self->_timeLeft - Core::TimeSpan::FromSeconds(1);
                                     self->ShowTimeLeft();
                                 }
                             })
                             .Delay(Core::TimeSpan::FromSeconds(0.5))
                             .Subscribe([self](std::int64_t) {
                                 if (self) {
                                     self->FlyingTokenTargetView::Release();
                                 }
                             }));
}

void AutoDaubFlyingTokenTargetView::OnDestroy() {
    _delayedRelease->Dispose();
    FlyingTokenTargetView::OnDestroy();
}

}  // namespace Tovak::Framework
