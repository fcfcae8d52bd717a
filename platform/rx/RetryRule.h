#pragma once

#include <exception>
#include <functional>

#include "platform/core/TimeKind.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/Exceptions.h"

namespace Tovak::Rx {

// One rule of Retry: which errors it retries, how many attempts it allows in all (the first
// subscription included) and how long it waits before each retry. Each rule counts its own attempts,
// so time-outs and network errors can each have four attempts.
struct RetryRule {
    static constexpr int Forever = -1;

    // Which errors the rule takes; empty: every error.
    std::function<bool(const std::exception_ptr&)> matches;
    int attempts = Forever;
    // The wait before the n-th retry (n from 1); empty: none. A wait of zero resubscribes at once.
    std::function<Core::TimeSpan(int retry)> delay;
    Core::TimeKind kind = Core::TimeKind::Scaled;

    static RetryRule Any(int attempts, Core::TimeSpan delay = Core::TimeSpan(),
                         Core::TimeKind kind = Core::TimeKind::Scaled) {
        return RetryRule{{}, attempts, Constant(delay), kind};
    }

    template <typename E>
    static RetryRule On(int attempts, Core::TimeSpan delay = Core::TimeSpan(),
                        Core::TimeKind kind = Core::TimeKind::Scaled) {
        return RetryRule{[](const std::exception_ptr& error) { return IsError<E>(error); }, attempts,
                         Constant(delay), kind};
    }

    static std::function<Core::TimeSpan(int)> Constant(Core::TimeSpan delay) {
        return [delay](int) { return delay; };
    }
};

}  // namespace Tovak::Rx
