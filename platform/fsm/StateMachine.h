#pragma once

#include <concepts>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/fsm/RefusedTriggerException.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Try.h"

namespace Tovak::Fsm {

namespace Detail {
// The name of an enumeration value: its ToString found next to the enumeration, else its number.
template <typename Enum>
std::string NameOf(Enum value) {
    if constexpr (requires {
                      { ToString(value) } -> std::convertible_to<std::string_view>;
                  }) {
        return std::string(std::string_view(ToString(value)));
    } else {
        return std::to_string(static_cast<long long>(value));
    }
}
}  // namespace Detail

// A state machine over enumerations of states and triggers, fired in queued mode.
//
// A transition runs the source state's exit actions, then changes the state, then runs the
// target's entry actions; each action returns a task, awaited in turn, so a transition may last
// frames. A re-entry runs the exit and then the entry actions of its own state. While a transition
// runs, State() already reads as the target during the target's entry actions. A trigger fired
// while a transition runs (from anywhere, including an entry action) waits and runs after it, in
// firing order. A trigger the current state does not permit fails its firing with
// RefusedTriggerException and changes nothing; the queue goes on with the next trigger.
// Destroying the machine cancels the firing in progress and those queued. Main thread only.
template <typename TState, typename TTrigger>
requires std::is_enum_v<TState> && std::is_enum_v<TTrigger>
class StateMachine {
public:
    using Action = std::function<Tasks::Task<>()>;

    class StateConfiguration {
    public:
        // Firing the trigger in this state moves to `target`, which must be another state.
        StateConfiguration& Permit(TTrigger trigger, TState target) {
            if (target == state_) {
                throw std::invalid_argument(
                    "Permit needs another state; a move to the same state is PermitReentry");
            }
            return Add(trigger, target);
        }
        // Firing the trigger in this state exits it and enters it again.
        StateConfiguration& PermitReentry(TTrigger trigger) { return Add(trigger, state_); }

        // Actions run in the order added.
        StateConfiguration& OnEntryAsync(Action action) {
            entry_.push_back(std::move(action));
            return *this;
        }
        StateConfiguration& OnExitAsync(Action action) {
            exit_.push_back(std::move(action));
            return *this;
        }

        explicit StateConfiguration(TState state) : state_(state) {}

    private:
        friend class StateMachine;

        const TState* TargetOf(TTrigger trigger) const {
            auto it = targets_.find(trigger);
            return it == targets_.end() ? nullptr : &it->second;
        }

        StateConfiguration& Add(TTrigger trigger, TState target) {
            if (!targets_.emplace(trigger, target).second) {
                throw std::invalid_argument("The trigger " + Detail::NameOf(trigger) +
                                            " is already permitted in state " + Detail::NameOf(state_));
            }
            return *this;
        }

        TState state_;
        std::map<TTrigger, TState> targets_;
        std::vector<Action> entry_;
        std::vector<Action> exit_;
    };

    explicit StateMachine(TState initial) : state_(initial) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // The configuration of a state, made on first use; references stay valid.
    StateConfiguration& Configure(TState state) { return states_.try_emplace(state, state).first->second; }

    TState State() const { return state_; }

    // Queues the trigger and, when no transition runs, runs it at once. The task completes when
    // this trigger's transition has completed (synchronously when its actions do), or fails with
    // its error: RefusedTriggerException, or a failure of an action. Fire and forget a trigger
    // from inside an action; awaiting it there would wait on itself.
    Tasks::Task<> FireAsync(TTrigger trigger) {
        queue_.emplace_back(trigger);
        Tasks::Task<> done = queue_.back().done.GetTask();
        if (!running_) {
            runner_ = RunQueue();
        }
        return done;
    }

private:
    struct Firing {
        explicit Firing(TTrigger trigger) : trigger(trigger) {}
        TTrigger trigger;
        Tasks::TaskCompletionSource<> done;
    };

    const StateConfiguration* Find(TState state) const {
        auto it = states_.find(state);
        return it == states_.end() ? nullptr : &it->second;
    }

    Tasks::Task<> RunQueue() {
        running_ = true;
        while (!queue_.empty()) {
            Firing firing = std::move(queue_.front());
            queue_.pop_front();
            Tasks::Outcome<> outcome = co_await Tasks::Try(Transition(firing.trigger));
            if (outcome.Succeeded()) {
                firing.done.TrySetResult();
            } else {
                firing.done.TrySetException(outcome.Error());
            }
        }
        running_ = false;
    }

    Tasks::Task<> Transition(TTrigger trigger) {
        const TState source = state_;
        const StateConfiguration* from = Find(source);
        const TState* target = from != nullptr ? from->TargetOf(trigger) : nullptr;
        if (target == nullptr) {
            throw RefusedTriggerException(Detail::NameOf(source), Detail::NameOf(trigger));
        }
        const TState destination = *target;
        co_await RunActions(from->exit_);
        state_ = destination;
        if (const StateConfiguration* to = Find(destination)) {
            co_await RunActions(to->entry_);
        }
    }

    // By index: an action may configure the machine further.
    static Tasks::Task<> RunActions(const std::vector<Action>& actions) {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            co_await actions[i]();
        }
    }

    TState state_;
    std::map<TState, StateConfiguration> states_;
    std::deque<Firing> queue_;
    bool running_ = false;
    // Last, so that it goes first: the transition in progress ends before the queue does.
    Tasks::Task<> runner_;
};

}  // namespace Tovak::Fsm
