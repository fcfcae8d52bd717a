#include "slots/minigame/CardsPlaceCover.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application {

void CardsPlaceCover::OnLateUpdate() {
    const bool covered =
        std::any_of(_covers.begin(), _covers.end(), [](const Engine::Ref<Engine::SceneObject>& ref) {
            const Engine::SceneObject* object = ref.Get();
            return object != nullptr && object->ActiveInHierarchy();
        });
    if (covered != covered_) {
        covered_ = covered;
        if (Engine::SceneObject* backdrop = _backdrop.Get()) {
            backdrop->SetActive(covered);
        }
        coveredChanged_->Raise(covered);
    }
}

}  // namespace Tovak::Application
