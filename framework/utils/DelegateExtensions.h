#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "framework/logging/Log.h"
#include "platform/core/Event.h"

namespace Tovak::Framework {

// Calls every handler in order; one that throws is logged as an error with its exception, and the next is
// called. An event's handlers are raised with Core::Event::RaiseSafe, which reports a throwing handler on
// the engine console the same way.
template <typename... Args>
void InvokeSafe(const std::vector<std::function<void(Args...)>>& handlers, const Args&... args) {
    for (const auto& handler : handlers) {
        try {
            if (handler) {
                handler(args...);
            }
        } catch (...) {
            Log::Error(std::current_exception());
        }
    }
}

template <typename... Args>
void InvokeSafe(const Core::Event<Args...>& handlers, const Args&... args) {
    handlers.RaiseSafe(args...);
}

// Whether any handler says true: called in order until the first true, the rest not at all; one that
// throws is logged as an error and counts as false. False without handlers.
template <typename Arg>
bool AnySafe(const std::vector<std::function<bool(const Arg&)>>& handlers, const Arg& argument) {
    for (const auto& handler : handlers) {
        try {
            if (handler && handler(argument)) {
                return true;
            }
        } catch (...) {
            Log::Error(std::current_exception());
        }
    }
    return false;
}

}  // namespace Tovak::Framework
