#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/logging/Log.h"
#include "protocol/WireEncoding.h"

namespace Tovak::Net {

// The notification decoded from a frame's payload, shared by every handler; a payload that is not one
// throws, which drops the whole frame.
template <class T>
std::shared_ptr<T> DecodeNotification(const std::string& payload) {
    auto message = std::make_shared<T>();
    const Api::ParseResult parsed = Api::Parse(payload, *message);
    if (!parsed) {
        throw std::invalid_argument(parsed.Error());
    }
    return message;
}

// Raises the event as one step of a frame that goes on whatever its handlers do: a throwing handler is
// logged at the error level and the raise ends there.
template <class TEvent, class TValue>
void RaiseIsolated(const TEvent& event, const TValue& value) {
    try {
        event.Raise(value);
    } catch (...) {
        Framework::Log::Error(std::current_exception());
    }
}

}  // namespace Tovak::Net
