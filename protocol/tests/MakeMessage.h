#pragma once

#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "protocol/api.pb.h"

// Builders of messages for test tables.

namespace Tovak::Api::Testing {

// A new message of type T, filled by the given function.
template <class T>
std::unique_ptr<google::protobuf::Message> Make(const std::function<void(T&)>& fill) {
    auto message = std::make_unique<T>();
    fill(*message);
    return message;
}

// Makes a new message each time it is called, so that a table of them can be a braced list.
using Builder = std::function<std::unique_ptr<google::protobuf::Message>()>;

// A builder of a message of type T, filled by the given function.
template <class T, class Fill>
Builder Build(Fill fill) {
    return [fill] { return Make<T>(fill); };
}

// A function that appends a case made of its arguments to the table, for cases that hold a
// message and so cannot be written as one braced list: `auto add = AddTo(cases); add(...);`.
template <class Case>
auto AddTo(std::vector<Case>& cases) {
    return [&cases](auto&&... fields) { cases.push_back(Case{std::forward<decltype(fields)>(fields)...}); };
}

// The unknown fields of the message, to add to.
inline google::protobuf::UnknownFieldSet& Unknown(google::protobuf::Message& message) {
    return *message.GetReflection()->MutableUnknownFields(&message);
}

// Adds a reward line of the given amount and item to the list.
inline void AddReward(google::protobuf::RepeatedPtrField<RewardItem>& list, int amount, ItemId item) {
    RewardItem* reward = list.Add();
    reward->set_amount(amount);
    reward->set_item_id(item);
}

}  // namespace Tovak::Api::Testing
