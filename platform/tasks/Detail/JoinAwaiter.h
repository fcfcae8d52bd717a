#pragma once

#include <coroutine>
#include <cstddef>
#include <limits>
#include <vector>

#include "platform/tasks/Detail/TaskState.h"

namespace Tovak::Tasks::Detail {

// Waits on several tasks at once, never throwing: in All mode until every task has completed or
// one has failed, in Any mode until the first has completed. Resumes to the index of the deciding
// task (the failed one in All mode, NoIndex when all succeeded). The tasks are held by the
// awaiting frame; destroying the awaiter unhooks it from those still pending.
class JoinAwaiter {
public:
    enum class Mode { All, Any };
    static constexpr std::size_t NoIndex = std::numeric_limits<std::size_t>::max();

    JoinAwaiter(Mode mode, std::vector<TaskStateBase*> cores);
    ~JoinAwaiter();
    JoinAwaiter(const JoinAwaiter&) = delete;
    JoinAwaiter& operator=(const JoinAwaiter&) = delete;

    bool await_ready();
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        Suspend(Continuation::Of(awaiting));
    }
    std::size_t await_resume() const noexcept { return decided_; }

private:
    struct Slot {
        JoinAwaiter* owner = nullptr;
        std::size_t index = 0;
        bool waiting = false;
    };

    void Suspend(Continuation continuation);
    static void OnCompleted(void* slot);
    void Completed(std::size_t index);
    void Decide(std::size_t index);
    void Unhook();

    Mode mode_;
    std::vector<TaskStateBase*> cores_;
    std::vector<Slot> slots_;
    std::size_t remaining_ = 0;
    std::size_t decided_ = NoIndex;
    Continuation continuation_;
};

}  // namespace Tovak::Tasks::Detail
