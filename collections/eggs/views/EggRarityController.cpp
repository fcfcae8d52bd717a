/*
 * Shows the egg of one rarity and plays its looping clips; Clear hides the whole picture, and
 * SetEggRarity brings it back.
 */
#include "collections/eggs/views/EggRarityController.h"

#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {

void EggRarityController::SetEggRarity(Api::CollectionItemRarity rarity) {
    const Engine::Ref<Engine::SceneObject>* eggs[] = {&_plainEgg, &_silverEgg, &_goldEgg};
    for (int index = 0; index < 3; ++index) {
        if (Engine::SceneObject* egg = eggs[index]->Get()) {
            // The rarity's number is used as an index, so the array must follow the enum's values.
            // A value outside 0 to 2 hides all three eggs.
            egg->SetActive(index == static_cast<int>(rarity));
        }
    }
    Object().SetActive(true);
}

void EggRarityController::SetAnimationInProgress() {
    Play(InProgressClip);
}

void EggRarityController::SetAnimationCompleted() {
    Play(ReadyClip);
}

void EggRarityController::Clear() {
    Object().SetActive(false);
}

void EggRarityController::Play(const char* clip) {
    // Without an animation the egg simply stays still.
    if (Engine::Animation* animation = _animation.Get()) {
        animation->Play(clip);
    }
}

}  // namespace Tovak::Application::Views
