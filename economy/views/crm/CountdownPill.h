#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// On a countdown's text: its backing pill (`_pill`) shows exactly while the text is not empty, read at each
// late update. A CRM pop-up without an end time runs no countdown and so shows no empty pill.
class CountdownPill final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> _pill;
    using Level = Di::Level<CountdownPill>;
    using References = Engine::References<&CountdownPill::_pill>;

protected:
    void OnLateUpdate() override;
};

}  // namespace Tovak::Application::Views
