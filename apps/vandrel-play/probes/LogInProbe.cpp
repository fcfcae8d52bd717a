/*
 * Follows one event of the log-in service and finds one button in the "LogIn" scene. MethodsAsked
 * is meant to be polled: an early call connects to the service, the event only sets a flag, and a
 * later call lets go of both connection and service.
 */
#include "apps/vandrel-play/probes/LogInProbe.h"

#include "app/composition/ProjectContext.h"
#include "app/contracts/ILogInViewModel.h"
#include "apps/vandrel-play/RoomScreenPoints.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "lobby/views/login/LogInView.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Play {

LogInProbe::LogInProbe(ProbeScope scope) : scope_(scope) {}

LogInProbe::~LogInProbe() = default;

bool LogInProbe::MethodsAsked() {
    // The release happens here, on the next call, and not in the handler, which would otherwise
    // drop its own connection while running. Once set, the flag stays, so the service is not
    // looked up again.
    if (asked_) {
        // The scene goes with the log-in: nothing more to follow.
        asking_ = {};
        logIn_.reset();
        return true;
    }
    if (logIn_ == nullptr) {
        logIn_ = scope_.Service<Application::ILogInViewModel>("LogIn");
        if (logIn_ != nullptr) {
            // The handler holds this probe's address, so the probe must stay in place while
            // connected; the connection is also declared after the service pointer and is
            // therefore destroyed before it.
            asking_ = logIn_->SelectLogInMethod().Connect([this] { asked_ = true; });
        }
    }
    return asked_;
}

std::optional<Engine::Vector2> LogInProbe::NewPlayerButton() const {
    const Engine::Scene* scene = scope_.world.FindScene("LogIn");
    if (scene == nullptr) {
        return std::nullopt;
    }
    for (Engine::SceneObject* root : scene->Roots()) {
        // A view without the button does not end the search; the next root is tried.
        if (auto* view = root->GetComponentInChildren<Application::Views::LogInView>(true);
            view != nullptr && view->_newPlayerButton) {
            return UiScreenPoint(*view->_newPlayerButton);
        }
    }
    return std::nullopt;
}

}  // namespace Tovak::Play
