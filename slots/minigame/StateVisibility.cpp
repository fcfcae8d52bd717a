/*
 * Polls the animator's state once per late update and switches objects to match, calling SetActive
 * only where an object's own flag differs.
 */
#include "slots/minigame/StateVisibility.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::MiniGame {

namespace {

void Show(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool shown) {
    for (const Engine::Ref<Engine::SceneObject>& ref : objects) {
        if (Engine::SceneObject* object = ref.Get(); object != nullptr && object->ActiveSelf() != shown) {
            object->SetActive(shown);
        }
    }
}

}  // namespace

void StateVisibility::OnLateUpdate() {
    const Engine::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        return;
    }
    const int state = animator->GetInteger("state");
    Show(_shown, state != 0);
    // With _onlyAtState 3, state 1 shows these objects, while 0 and 3 hide them; _shown stays
    // visible at 3.
    Show(_notAt, state != 0 && state != _onlyAtState);
    if (Engine::SceneObject* only = _onlyAt.Get();
        only != nullptr && only->ActiveSelf() != (state == _onlyAtState)) {
        only->SetActive(state == _onlyAtState);
    }
}

}  // namespace Tovak::MiniGame
