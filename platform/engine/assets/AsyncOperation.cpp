/*
 * Ends an operation once and passes the outcome to whoever waits for it. Completed and Wait store
 * callbacks while the operation runs, and answer from the status and the stored error afterwards.
 * Succeed and Fail both go through Finish, which settles the status and then runs the stored
 * callbacks.
 */
#include "platform/engine/assets/AsyncOperation.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/core/Console.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Tovak::Engine {

AsyncOperation::AsyncOperation(std::string debugName) : debugName_(std::move(debugName)) {}

AsyncOperation::~AsyncOperation() = default;

void AsyncOperation::Completed(std::function<void(AsyncOperation&)> callback) {
    if (!callback) {
        return;
    }
    if (!IsDone()) {
        callbacks_.push_back(std::move(callback));
        return;
    }
    try {
        callback(*this);
    } catch (...) {
        Core::Console::Exception(std::current_exception());
    }
}

Tasks::Task<void> AsyncOperation::Wait() {
    if (status_ == AsyncOperationStatus::Succeeded) {
        return Tasks::CompletedTask();
    }
    if (status_ == AsyncOperationStatus::Failed) {
        return Tasks::FromException(error_);
    }
    auto source = std::make_shared<Tasks::TaskCompletionSource<void>>();
    Tasks::Task<void> task = source->GetTask();
    // The source is owned by this callback alone, so an operation destroyed before its end takes
    // the source with it, and the task ends cancelled.
    callbacks_.push_back([source](AsyncOperation& done) {
        if (done.Status() == AsyncOperationStatus::Succeeded) {
            source->TrySetResult();
        } else {
            source->TrySetException(done.Exception());
        }
    });
    return task;
}

void AsyncOperation::SetProgress(float progress) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Succeed() {
    Finish(AsyncOperationStatus::Succeeded);
}

void AsyncOperation::Fail(std::exception_ptr error) {
    // Checked here as well as in Finish, so that a late failure cannot leave an error on an
    // operation that has already ended.
    if (!IsDone()) {
        error_ = error != nullptr ? std::move(error)
                                  : std::make_exception_ptr(std::runtime_error(debugName_ + " failed"));
    }
    Finish(AsyncOperationStatus::Failed);
}

void AsyncOperation::Finish(AsyncOperationStatus status) {
    if (IsDone()) {
        return;
    }
    // Set before the callbacks run: a callback that calls Completed again is served at once, and
    // one that calls Succeed or Fail returns at the check above.
    status_ = status;
    // A callback may let go of the last owner of this operation.
    const std::shared_ptr<AsyncOperation> self = weak_from_this().lock();
    // Moved to a local so that whatever the callbacks captured, owners of this operation included,
    // is let go when this call returns.
    const std::vector<std::function<void(AsyncOperation&)>> callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (const auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (...) {
            Core::Console::Exception(std::current_exception());
        }
    }
}

}  // namespace Tovak::Engine
