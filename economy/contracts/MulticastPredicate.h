#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/utils/DelegateExtensions.h"
#include "platform/core/Event.h"

namespace Tovak::Application {

// Predicates that other services add to veto something: asked in the order they were added, the first
// true answer ends the question; one that throws is logged as an error and counts as false; without any the
// answer is false. Adding and removing are safe from any thread; asking walks a snapshot of the list.
template <typename Arg>
class MulticastPredicate {
public:
    using Predicate = std::function<bool(const Arg&)>;

    MulticastPredicate() = default;
    MulticastPredicate(const MulticastPredicate&) = delete;
    MulticastPredicate& operator=(const MulticastPredicate&) = delete;

    // The predicate stays until the connection goes.
    Core::EventConnection Connect(Predicate predicate) {
        std::lock_guard lock(state_->mutex);
        const int id = ++state_->lastId;
        auto next = std::make_shared<List>(*state_->list);
        next->emplace_back(id, std::move(predicate));
        state_->list = std::move(next);
        return Core::EventConnection([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) {
                std::lock_guard lock(state->mutex);
                auto next = std::make_shared<List>();
                for (const auto& entry : *state->list) {
                    if (entry.first != id) {
                        next->push_back(entry);
                    }
                }
                state->list = std::move(next);
            }
        });
    }

    bool AnySafe(const Arg& argument) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(state_->mutex);
            snapshot = state_->list;
        }
        std::vector<Predicate> predicates;
        predicates.reserve(snapshot->size());
        for (const auto& entry : *snapshot) {
            predicates.push_back(entry.second);
        }
        return Framework::AnySafe(predicates, argument);
    }

    bool Empty() const {
        std::lock_guard lock(state_->mutex);
        return state_->list->empty();
    }

private:
    using List = std::vector<std::pair<int, Predicate>>;
    struct State {
        std::mutex mutex;
        std::shared_ptr<const List> list = std::make_shared<List>();
        int lastId = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Tovak::Application
