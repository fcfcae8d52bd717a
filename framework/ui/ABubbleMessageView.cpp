/*
 * Shows the bubble and leaves a detached task to hide it after the delay. The shared cancellation
 * source in _cancelPopupMessage marks the show in progress: a new show cancels it and puts its own
 * there, and the task empties the slot when it ends.
 */
#include "framework/ui/ABubbleMessageView.h"

#include <exception>

#include "framework/logging/Log.h"
#include "platform/core/TimeKind.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/Task.h"

namespace Tovak::Framework {

namespace {

// The reference current points into the view, so like view it may be touched only once alive has
// been checked.
Tasks::Task<> WaitAndHide(ABubbleMessageView& view, Core::LivenessToken alive,
                          std::shared_ptr<Tasks::CancellationTokenSource> source,
                          std::shared_ptr<Tasks::CancellationTokenSource>& current, double seconds) {
    std::exception_ptr failure;
    try {
        co_await Tasks::Delay(Core::TimeSpan::FromSeconds(seconds), Core::TimeKind::Unscaled,
                              source->Token());
    } catch (const Tasks::OperationCanceledException&) {
    } catch (...) {
        // Kept until the clean-up is done, so a failed wait still hides the bubble before it is
        // logged.
        failure = std::current_exception();
    }
    // Destroyed: nothing left to hide.
    if (!alive.IsAlive() || view.IsDestroyed()) {
        co_return;
    }
    // The slot is emptied only by the show that still owns it.
    if (current == source) {
        current.reset();
    }
    view.Hide();
    source->Dispose();
    if (failure) {
        Log::Error(failure);
    }
}

}  // namespace

void ABubbleMessageView::Show() {
    std::shared_ptr<Tasks::CancellationTokenSource>& current = *_cancelPopupMessage;
    if (current) {
        // The earlier show's clean-up runs here, inside the cancel.
        std::shared_ptr<Tasks::CancellationTokenSource> previous = current;
        previous->Cancel();
    }
    auto source = std::make_shared<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource({CancelOnDestroy()}));
    current = source;
    // Activated after the cancel, because the earlier show's clean-up hides the same object.
    Object().SetActive(true);
    WaitAndHide(*this, Token(), source, current, _showTimeSeconds).Forget();
}

void ABubbleMessageView::Hide() {
    Object().SetActive(false);
}

}  // namespace Tovak::Framework
