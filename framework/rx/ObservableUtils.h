#pragma once

#include <string>

#include "framework/logging/Log.h"
#include "platform/core/CallerName.h"
#include "platform/rx/Exceptions.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {

// The stream with its errors written to the engine console as exceptions on their way; they still reach
// the subscriber.
template <typename T>
Rx::Observable<T> LogError(const Rx::Observable<T>& source) {
    return source.DoOnError([](std::exception_ptr error) { Framework::Log::Error(error); });
}

// The stream with the library's time-out: when no value comes within the span after the subscription or
// the previous value, logs "TimeoutException: " and the message at the error level and fails with the
// Rx::TimeoutException. Other errors pass untouched.
template <typename T>
Rx::Observable<T> Timeout(const Rx::Observable<T>& source, Core::TimeSpan span, std::string message,
                          Core::TimeKind kind = Core::TimeKind::Scaled) {
    return source.Timeout(span, kind).Catch([message = std::move(message)](std::exception_ptr error) {
        if (Rx::IsError<Rx::TimeoutException>(error)) {
            Log::Error("TimeoutException: " + message);
        }
        return Rx::Observable<>::Throw<T>(error);
    });
}

// The same, with the calling function and its class as the message ("LobbyService.JoinGame"): a caller
// passes its CallerClass tag.
template <typename T>
Rx::Observable<T> Timeout(const Rx::Observable<T>& source, Core::TimeSpan span,
                          Core::CallerName caller = Core::CallerName::Here(),
                          Core::TimeKind kind = Core::TimeKind::Scaled) {
    return Timeout(source, span, caller.Text(), kind);
}

}  // namespace Tovak::Framework
