#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Animator;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::MiniGame {

// What an animator's integer "state" shows, read at each late update: `_shown` while the state is not 0 (0 is
// the closed or hidden state of the mini game's and the lobby's animators), `_onlyAt` while it is
// `_onlyAtState` (the get-ready panel at 3), `_notAt` while it is neither 0 nor `_onlyAtState` (the reels,
// which would draw over the get-ready panel).
class StateVisibility final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Ref<Engine::SceneObject>> _shown;
    std::vector<Engine::Ref<Engine::SceneObject>> _notAt;
    Engine::Ref<Engine::SceneObject> _onlyAt;
    int _onlyAtState = -1;
    using Level = Di::Level<StateVisibility>;
    using References = Engine::References<&StateVisibility::_animator, &StateVisibility::_shown,
                                          &StateVisibility::_notAt, &StateVisibility::_onlyAt>;

protected:
    void OnLateUpdate() override;
};

}  // namespace Tovak::MiniGame
