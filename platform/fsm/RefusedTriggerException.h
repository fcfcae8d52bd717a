#pragma once

#include <stdexcept>
#include <string>

namespace Tovak::Fsm {

// The error of a trigger that the current state does not permit; the state is left as it was.
class RefusedTriggerException : public std::logic_error {
public:
    RefusedTriggerException(const std::string& state, const std::string& trigger);

    const std::string& State() const { return state_; }
    const std::string& Trigger() const { return trigger_; }

private:
    std::string state_;
    std::string trigger_;
};

}  // namespace Tovak::Fsm
