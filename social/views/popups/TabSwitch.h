#pragma once

#include "platform/core/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Toggle.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// Two tabs behind one toggle: the on object shows while the toggle is on, the off object while it is off.
class TabSwitch : public Engine::Component {
public:
    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::SceneObject> _onObject;
    Engine::Ref<Engine::SceneObject> _offObject;

    using Level = Di::Level<TabSwitch>;
    using References = Engine::References<&TabSwitch::_toggle, &TabSwitch::_onObject, &TabSwitch::_offObject>;

    void Apply(bool on);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::NotCopied<Core::EventConnection> changed_;
};

}  // namespace Tovak::Application::Views
