#pragma once

#include <memory>
#include <optional>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/core/Event.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Application {
class ILogInViewModel;
class ProjectContext;
}  // namespace Tovak::Application

namespace Tovak::Play {

// The log-in as a player meets it: whether its service has asked the screen for the way in, and where the
// screen's NEW PLAYER is.
class LogInProbe {
public:
    explicit LogInProbe(ProbeScope scope);
    ~LogInProbe();
    LogInProbe(const LogInProbe&) = delete;
    LogInProbe& operator=(const LogInProbe&) = delete;

    // True once the log-in service has asked the screen for its methods; followed from the first call that
    // finds the log-in scene.
    bool MethodsAsked();
    std::optional<Engine::Vector2> NewPlayerButton() const;

private:
    ProbeScope scope_;
    std::shared_ptr<Application::ILogInViewModel> logIn_;
    Core::EventConnection asking_;
    bool asked_ = false;
};

}  // namespace Tovak::Play
