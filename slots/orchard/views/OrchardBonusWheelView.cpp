/*
 * Turns the wheel to a winning wedge and plays the sounds around the spin. Show resets the wheel,
 * fills the wedges and starts RunSequence, which opens the wheel a frame later, waits, and awaits
 * the tween made in Rotate before the win sound. The tween drives StepTurn, which sets the angle
 * and kicks the pointer, while OnUpdate keeps easing the pointer back to rest. Hide closes a
 * visible wheel with a chain of sounds of its own.
 */
#include "slots/orchard/views/OrchardBonusWheelView.h"

#include <algorithm>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ToTask.h"
#include "platform/tween/Tweens.h"
#include "slots/orchard/views/OrchardBonusTitleView.h"
#include "slots/orchard/views/OrchardBonusWheelWedgeView.h"

namespace Tovak::SlotClient {

namespace {

Core::TimeSpan Seconds(double seconds) {
    return Core::TimeSpan::FromSeconds(seconds);
}

}  // namespace

// With 8 wedges, index 3 and 5 full spins: 45 * 3 + 5 * 360 = 1935 degrees. A negative index
// counts as 0, and without wedges only the full spins remain.
float OrchardBonusWheelView::TotalTurnDegrees() const {
    const float perWedge = _wedges.empty() ? 0 : 360.0f / static_cast<float>(_wedges.size());
    return perWedge * static_cast<float>(std::max(0, _spinIndex)) + static_cast<float>(_wheelSpinCount) * 360;
}

void OrchardBonusWheelView::Show(const std::vector<int>& wheelWedges, int winWedgeIndex) {
    _spinIndex = winWedgeIndex;
    _turned = 0;
    // A tween still running would write its own angle over the reset below.
    if (_turn->IsActive()) {
        _turn->Kill();
    }
    if (Engine::Transform* wheel = _wheelTransform.Get()) {
        wheel->SetLocalRotation(Engine::Quaternion::Identity());
    }
    // The shorter list sets the limit: surplus values are ignored, and surplus wedges keep their
    // earlier data.
    for (std::size_t i = 0; i < wheelWedges.size() && i < _wedges.size(); ++i) {
        if (OrchardBonusWheelWedgeView* wedge = _wedges[i].Get()) {
            wedge->SetData(wheelWedges[i]);
        }
    }
    // Comes after the loop because it copies the winning wedge as just filled. An index out of
    // range leaves the win wedge as it was.
    if (winWedgeIndex >= 0 && static_cast<std::size_t>(winWedgeIndex) < _wedges.size() && _winWedge &&
        _wedges[static_cast<std::size_t>(winWedgeIndex)]) {
        _winWedge->CopyState(*_wedges[static_cast<std::size_t>(winWedgeIndex)]);
    }
    // A new show replaces a sequence still running.
    *_sequence = RunSequence(CancelOnDestroy());
}

Tasks::Task<> OrchardBonusWheelView::RunSequence(Tasks::CancellationToken token) {
    co_await Tasks::NextFrame(token);
    SetState(1);
    if (AudioService) {
        AudioService->PlaySound(_appearClip, 0, 1);
    }
    // Until this point Hide returns without doing anything; Rotate's sounds depend on the flag
    // too.
    _isVisible = true;
    co_await Tasks::Delay(Seconds(SpinDelaySeconds), token);
    co_await Rotate(token);
    // Setting an empty disposable ends the held sound but keeps the holder usable for the next
    // spin, which Dispose would not.
    _spinSoundPlayback->Set(Rx::Disposable());
    co_await PlayAndWait(_wedgeWinClip, token);
    co_await Tasks::Delay(Seconds(EndDelaySeconds), token);
}

Tasks::Task<> OrchardBonusWheelView::Rotate(Tasks::CancellationToken token) {
    const float total = TotalTurnDegrees();
    // One wedge as a fraction of the whole turn: 45 of 1935 degrees is about 0.023. A turn of zero
    // degrees gives 1.
    const float wedgeShare =
        total > 0 && !_wedges.empty() ? (360.0f / static_cast<float>(_wedges.size())) / total : 1;
    Engine::Ref<OrchardBonusWheelView> self(this);
    *_turn = Tween::Value<float>(0, total, _wheelSpinDuration, [self, total, wedgeShare](float degrees) {
                 if (self) {
                     self->StepTurn(degrees, total, wedgeShare);
                 }
             }).SetTarget(*this);
    Framework::ApplyEaseSettings(*_turn, _easeSetting);
    if (_isVisible && AudioService) {
        AudioService->PlaySound(_spinStartClip, 0, 1);
        _spinSoundPlayback->Set(AudioService->PlaySoundAsObservable(_spinClip, 0, 1, 1, true).Subscribe());
        AudioService->PlaySound(_spinClip, 0, 1);
    }
    const Rx::Observable<Rx::Unit> done = _turn->OnCompleteAsObservable();
    co_await Tasks::ToTask(done, token);
    _previousValue = 0;
}

void OrchardBonusWheelView::StepTurn(float degrees, float total, float wedgeShare) {
    _turned = degrees;
    if (Engine::Transform* wheel = _wheelTransform.Get()) {
        wheel->SetLocalRotation(Engine::Quaternion::Euler(0, 0, -degrees));
    }
    // The pointer kicks each time a further wedge has passed it; the kick shrinks towards the end.
    const float eased = total > 0 ? degrees / total : 1;
    // Progress is measured from the last kick, so a frame that passes several wedges gives one
    // kick. With an _arrowAngle of 30, a kick at 0.25 sets 30 + 0.75 * 30 = 52.5 degrees, and one
    // near the end about 30.
    if (eased - _previousValue > wedgeShare) {
        _previousValue = eased;
        if (Engine::Transform* arrow = _arrowTransform.Get()) {
            arrow->SetLocalRotation(Engine::Quaternion::Euler(0, 0, _arrowAngle + (1 - eased) * _arrowAngle));
        }
    }
}

void OrchardBonusWheelView::OnUpdate() {
    Engine::Transform* arrow = _arrowTransform.Get();
    if (arrow == nullptr) {
        return;
    }
    // With an _arrowSpeed of 10, a 0.02 s frame covers 0.2 of the way left; the clamp stops a long
    // frame at the rest position.
    const float delta = static_cast<float>(Object().World()->Loop().DeltaTime());
    arrow->SetLocalRotation(Engine::Quaternion::Slerp(arrow->LocalRotation(), Engine::Quaternion::Identity(),
                                                      std::clamp(_arrowSpeed * delta, 0.0f, 1.0f)));
}

// The clip is taken by value because the coroutine needs it across the wait. A null clip costs no
// time, while a missing audio service still waits the clip's length, so the sequence keeps its
// timing.
Tasks::Task<> OrchardBonusWheelView::PlayAndWait(std::shared_ptr<Engine::AudioClip> clip,
                                                 Tasks::CancellationToken token) {
    if (clip == nullptr) {
        co_return;
    }
    if (AudioService) {
        AudioService->PlaySound(clip, 0, 1);
    }
    co_await Tasks::Delay(Seconds(clip->Length()), token);
}

void OrchardBonusWheelView::Hide() {
    // Lets a repeated call pass without playing the closing sounds again.
    if (!_isVisible) {
        return;
    }
    SetState(0);
    *_closing = PlayClosingSounds(CancelOnDestroy());
    _spinSoundPlayback->Set(Rx::Disposable());
    _isVisible = false;
}

Tasks::Task<> OrchardBonusWheelView::PlayClosingSounds(Tasks::CancellationToken token) {
    co_await PlayAndWait(_wedgeHighlightClip, token);
    co_await PlayAndWait(_wedgeBounceClip, token);
    co_await PlayAndWait(_disappearClip, token);
}

// The sequences end through the destroy's token; the held sound and the tween take no token and
// are ended here.
void OrchardBonusWheelView::OnDestroy() {
    ADisposableView::OnDestroy();
    _spinSoundPlayback->Dispose();
    if (_turn->IsActive()) {
        _turn->Kill();
    }
}

// RunSequence passes 1 to open the wheel and Hide passes 0 to close it.
void OrchardBonusWheelView::SetState(int state) {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetInteger(OrchardBonusTitleView::AnimatorStateHash(), state);
    }
}

}  // namespace Tovak::SlotClient
