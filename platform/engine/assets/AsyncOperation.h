#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tovak::Tasks {
template <typename T>
class Task;
}  // namespace Tovak::Tasks

namespace Tovak::Engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// An engine operation that ends in a later frame (a scene load, an asset load, a download): its progress,
// how it ended, and the ways to wait for it. Held by std::shared_ptr; main thread only.
//
//   auto load = scenes.LoadSceneAsync("Lobby", LoadSceneMode::Additive);
//   co_await load->Wait();            // rethrows a failure
//   load->Completed([](AsyncOperation& done) { ... });
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    explicit AsyncOperation(std::string debugName);
    virtual ~AsyncOperation();
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    const std::string& DebugName() const { return debugName_; }
    AsyncOperationStatus Status() const { return status_; }
    bool IsDone() const { return status_ != AsyncOperationStatus::None; }
    // From 0 to 1; 1 once done.
    float Progress() const { return IsDone() ? 1.0f : progress_; }
    // The failure of a failed operation, else null.
    std::exception_ptr Exception() const { return error_; }

    // Called once the operation is done, in the order added; at once, in this call, when it is done
    // already. A callback that throws is reported on the console and the others still run.
    void Completed(std::function<void(AsyncOperation&)> callback);
    // Completes when the operation is done (already completed when it is), failing with its failure. An
    // operation dropped before it ends cancels the task.
    Tasks::Task<void> Wait();

    // For the operation's maker. The first ending wins; later ones are ignored. A failure without an
    // exception fails with a std::runtime_error.
    void SetProgress(float progress);
    void Succeed();
    void Fail(std::exception_ptr error);

private:
    void Finish(AsyncOperationStatus status);

    std::string debugName_;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    float progress_ = 0;
    std::exception_ptr error_;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

}  // namespace Tovak::Engine
