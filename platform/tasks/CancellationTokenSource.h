#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/tasks/CancellationToken.h"

namespace Tovak::Tasks {

// Cancels the tokens it hands out. Destroying a source cancels it (unless it was disposed or
// moved from), so no work is left waiting on a token that nobody can cancel any more: a source kept
// by an owner ends the owner's work with the owner. Disposing a source does not cancel it: its
// tokens simply can no longer be cancelled, and a linked source leaves its parents. Replacing a
// source (assigning a new one) disposes the old one the same way; cancel it first to end the work
// started on it.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source that is cancelled when any of the tokens is, or by its own Cancel. Already
    // cancelled when one of them already is.
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;

    // Runs the tokens' callbacks synchronously, in registration order; nothing after Dispose.
    void Cancel();
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    std::shared_ptr<Detail::CancellationState> state_;
    std::vector<CancellationTokenRegistration> links_;
    bool disposed_ = false;
};

}  // namespace Tovak::Tasks
