/*
 * Runs one show as a coroutine: raise the state, wait out the seconds, lower it again. The
 * bubble's own cancellation source, made on demand and dropped by Hide, is linked with the
 * caller's token, so either ends the waits. After each wait the code first asks whether the bubble
 * still lives.
 */
#include "liveops/views/ATimedBubble.h"

#include <functional>
#include <utility>

#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Try.h"

namespace Tovak::Views {

Tasks::Task<> ATimedBubble::Show(int seconds, Tasks::CancellationToken token) {
    if (ActiveRewardsCount() == 0) {
        co_return;
    }
    Tasks::CancellationTokenSource linked =
        Tasks::CancellationTokenSource::CreateLinkedTokenSource({DelaySource().Token(), token});
    if (_isShown || linked.IsCancellationRequested()) {
        co_return;
    }
    // Hide, at the latest when the bubble is destroyed, replaces the source this one watches.
    const Tasks::CancellationToken own = DelaySource().Token();
    // Taken while the bubble exists and copied into the lambda, so it can be asked after the
    // bubble is gone, before any member is touched.
    const Core::LivenessToken alive = Token();
    if (WaitsUntilActive()) {
        // Built before the await: GCC 12 destroys a temporary made inside a co_await expression twice.
        std::function<bool()> active = [this, alive] { return alive && Object().ActiveInHierarchy(); };
        Tasks::Task<> waiting = Tasks::WaitUntil(std::move(active), linked.Token());
        const Tasks::Outcome<> shown = co_await Tasks::Try(std::move(waiting));
        if (!shown.Succeeded() || !alive || linked.IsCancellationRequested()) {
            co_return;
        }
        Tasks::Task<> frame = Tasks::NextFrame(linked.Token());
        co_await Tasks::Try(std::move(frame));
        if (!alive || linked.IsCancellationRequested()) {
            co_return;
        }
    }
    SetState(true);
    Tasks::Task<> delay = Tasks::Delay(Core::TimeSpan::FromSeconds(seconds), linked.Token());
    co_await Tasks::Try(std::move(delay));
    // A cancelled `own` means Hide already ran and a newer show may be up, which this one must not
    // hide. The caller's token leaves `own` uncancelled, so that cancel does hide here.
    if (alive && !own.IsCancellationRequested() && _isShown) {
        SetState(false);
    }
}

void ATimedBubble::Hide() {
    // With the source dropped, the next Show gets a fresh, uncancelled one from DelaySource.
    if (*_delayCts) {
        (*_delayCts)->Cancel();
        _delayCts->reset();
    }
    SetState(false);
}

void ATimedBubble::OnDestroy() {
    Hide();
    Framework::ADisposableView::OnDestroy();
}

void ATimedBubble::SetState(bool shown) {
    _isShown = shown;
    if (_animator) {
        _animator->SetInteger("state", shown ? 1 : 0);
    }
}

Tasks::CancellationTokenSource& ATimedBubble::DelaySource() {
    if (!*_delayCts) {
        *_delayCts = std::make_unique<Tasks::CancellationTokenSource>();
    }
    return **_delayCts;
}

}  // namespace Tovak::Views
