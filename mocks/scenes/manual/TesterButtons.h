#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "platform/core/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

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

}  // namespace Tovak::Mock
