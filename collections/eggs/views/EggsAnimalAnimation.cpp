/*
 * Plays one of two named clips on an animation player, either by a direct call or when an
 * animation event carries a matching function name. Both routes end in Play, which does nothing
 * when the player is missing or the clip name is empty.
 */
#include "collections/eggs/views/EggsAnimalAnimation.h"

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void EggsAnimalAnimation::OnCreate() {
    if (!_animation) {
        _animation = Object().GetComponent<Engine::Animation>();
    }
}

void EggsAnimalAnimation::PlayAppearAnimation() {
    Play(_appearAnim);
}

void EggsAnimalAnimation::PlayDisappearAnimation() {
    Play(_disappearAnim);
}

bool EggsAnimalAnimation::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.functionName == AppearEvent) {
        PlayAppearAnimation();
        return true;
    }
    if (event.functionName == DisappearEvent) {
        PlayDisappearAnimation();
        return true;
    }
    // Another event name plays nothing and is reported as not handled.
    return false;
}

void EggsAnimalAnimation::Play(const std::string& clip) {
    if (Engine::Animation* animation = _animation.Get(); animation != nullptr && !clip.empty()) {
        animation->Play(clip);
    }
}

}  // namespace Tovak::Application::Views
