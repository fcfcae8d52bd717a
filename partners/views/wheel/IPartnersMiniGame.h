#pragma once

#include <optional>

#include "partners/contracts/PartnersGameResult.h"
#include "platform/core/Event.h"
#include "platform/tasks/Task.h"

namespace Tovak::Engine {
class Button;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The wheel screen of one partnership as its wheel and the hub's tutorial drive it. Main thread only.
class IPartnersMiniGame {
public:
    virtual ~IPartnersMiniGame() = default;

    // One play of the shown partnership at the bet; none when the request was cancelled.
    virtual Tasks::Task<std::optional<PartnersGameResult>> PlayGame(int bet) = 0;
    // Raised once the wheel has stopped and the screen has taken the new score.
    virtual Core::Event<>& OnWheelStopped() = 0;
    virtual Engine::Button* SpinButton() = 0;
    virtual Engine::Button* MultiplierButton() = 0;
    virtual Engine::SceneObject* WheelView() = 0;
    virtual Engine::SceneObject* ProgressView() = 0;
    virtual Engine::Button* CloseButton() = 0;
    virtual Engine::SceneObject& RootObject() = 0;
};

}  // namespace Tovak::Application::Views
