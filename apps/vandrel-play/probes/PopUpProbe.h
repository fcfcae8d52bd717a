#pragma once

#include <optional>
#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Framework {
class APopUpView;
}  // namespace Tovak::Framework

namespace Tovak::Play {

// The open pop-up of type T in the world, if any.
template <class T>
T* OpenPopUp(const Engine::World& world) {
    for (T* popUp : world.FindObjectsOfType<T>(false)) {
        if (!popUp->IsClosed()) {
            return popUp;
        }
    }
    return nullptr;
}

// Where a pop-up's confirm and close buttons are on the screen; nothing without the pop-up or the button, or
// while the button is hidden.
std::optional<Engine::Vector2> ConfirmPoint(const Framework::APopUpView* popUp);
std::optional<Engine::Vector2> ClosePoint(const Framework::APopUpView* popUp);

// The open generic pop-up whose title reads so.
Framework::APopUpView* OpenPopUpTitled(const Engine::World& world, const std::string& title);

}  // namespace Tovak::Play
