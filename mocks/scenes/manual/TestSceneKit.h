#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "platform/core/Event.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// The pieces the hand-opened test scenes are built of.

// What a tester's button does when clicked; it lives on the button and ends with it.
class TesterButtonAction final : public Engine::Component {
public:
    std::function<void()> action;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::NotCopied<Core::EventConnection> clicked_;
};

// A labelled button of a test scene, its top edge `at.y` down its parent's top middle, that calls the
// operation on the target while the target lives.
template <class T>
Engine::Button& AddTesterButton(Engine::SceneObject& parent, std::string caption, Engine::Vector2 at,
                                Engine::Vector2 size, Engine::Color color, T& target,
                                std::type_identity_t<std::function<void(T&)>> operation);

// The same over a plain action.
Engine::Button& AddTesterButton(Engine::SceneObject& parent, std::string caption, Engine::Vector2 at,
                                Engine::Vector2 size, Engine::Color color, std::function<void()> action);

// The button in the cell of a grid of two columns whose first row's top edge is `top` down the parent's top
// middle.
template <class T>
void AddGridButton(Engine::SceneObject& parent, float top, int cell, std::string caption, Engine::Color color,
                   T& target, std::type_identity_t<std::function<void(T&)>> operation);

// The test scene's orthographic camera ("Main Camera") over the background colour, with the event system.
Engine::Camera& AddSceneCamera(Engine::Scene& scene, Engine::Color background);

// A canvas the camera draws on its far side, behind the world's sprites and under the screen's other
// canvases, filled with the background colour.
Engine::SceneObject& AddBackdropCanvas(Engine::Scene& scene, std::string name, Engine::Camera& camera,
                                       Engine::Color background);

inline constexpr float GridButtonWidth = 480;
inline constexpr float GridButtonHeight = 80;
inline constexpr float GridColumn = 250;
inline constexpr float GridRow = 95;

template <class T>
Engine::Button& AddTesterButton(Engine::SceneObject& parent, std::string caption, Engine::Vector2 at,
                                Engine::Vector2 size, Engine::Color color, T& target,
                                std::type_identity_t<std::function<void(T&)>> operation) {
    return AddTesterButton(parent, std::move(caption), at, size, color,
                           [target = Engine::Ref<T>(target), operation = std::move(operation)] {
                               if (T* live = target.Get()) {
                                   operation(*live);
                               }
                           });
}

template <class T>
void AddGridButton(Engine::SceneObject& parent, float top, int cell, std::string caption, Engine::Color color,
                   T& target, std::type_identity_t<std::function<void(T&)>> operation) {
    const float x = cell % 2 == 0 ? -GridColumn : GridColumn;
    const float y = top + static_cast<float>(cell / 2) * GridRow;
    AddTesterButton<T>(parent, std::move(caption), {x, y}, {GridButtonWidth, GridButtonHeight}, color, target,
                       std::move(operation));
}

}  // namespace Tovak::Mock
