#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class SceneObject;
class Toggle;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// Shows a toggle's on face or its off face, each a whole object with its texts, as the toggle stands at
// the end of each frame.
class ToggleFaces final : public Engine::Component {
public:
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::SceneObject> onFace;
    Engine::Ref<Engine::SceneObject> offFace;
    using Level = Di::Level<ToggleFaces>;
    using References = Engine::References<&ToggleFaces::toggle, &ToggleFaces::onFace, &ToggleFaces::offFace>;

    void Apply();

protected:
    void OnStart() override { Apply(); }
    void OnLateUpdate() override { Apply(); }
};

}  // namespace Tovak::Framework
