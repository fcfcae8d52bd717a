#pragma once

#include "platform/tasks/Task.h"

namespace Tovak::Framework {

struct TweenExtensions {
    // Completes when the tween (or sequence) completes, and ends as cancelled when it is killed first. The
    // tween's completion callback is replaced, so an earlier one set by the caller no longer runs.
    template <typename TTween>
    static Tasks::Task<> WaitForAnimation(TTween tween) {
        tween.OnComplete([] {});
        co_await tween.WaitForCompletion();
    }
};

}  // namespace Tovak::Framework
