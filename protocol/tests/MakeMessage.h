#pragma once

#include <google/protobuf/message.h>

#include <functional>
#include <memory>

namespace Tovak::Api::Testing {

// A new message of type T, filled by the given function.
template <class T>
std::unique_ptr<google::protobuf::Message> Make(const std::function<void(T&)>& fill) {
    auto message = std::make_unique<T>();
    fill(*message);
    return message;
}

}  // namespace Tovak::Api::Testing
