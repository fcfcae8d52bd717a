#pragma once

#include <functional>
#include <utility>

namespace Tovak::Application {

// The lobby as the chains it starts but does not own see it (room entry, reward sequence): they raise its
// play-allowed event and register it for the back key only while the service lives. The service releases
// the handle when it is disposed, so a chain that runs on afterwards reaches nothing of it.
class LobbyHandle {
public:
    LobbyHandle(std::function<void(bool)> raisePlayGameAllowed, std::function<void(bool)> setActiveAsClosable)
        : raisePlayGameAllowed_(std::move(raisePlayGameAllowed)),
          setActiveAsClosable_(std::move(setActiveAsClosable)) {}

    void RaisePlayGameAllowed(bool allowed) const {
        if (raisePlayGameAllowed_) {
            raisePlayGameAllowed_(allowed);
        }
    }
    void SetActiveAsClosable(bool active) const {
        if (setActiveAsClosable_) {
            setActiveAsClosable_(active);
        }
    }
    bool IsAlive() const { return raisePlayGameAllowed_ != nullptr; }
    void Release() {
        raisePlayGameAllowed_ = nullptr;
        setActiveAsClosable_ = nullptr;
    }

private:
    std::function<void(bool)> raisePlayGameAllowed_;
    std::function<void(bool)> setActiveAsClosable_;
};

}  // namespace Tovak::Application
