/*
 * Plays one of a pet's two clips on its animation component and swaps its picture. The land and
 * collect calls only pick a clip name; PlayAnimation does the work for both, and a missing clip,
 * component or state makes the call do nothing.
 */
#include "bingo/views/cells/CardCellPetAnimation.h"

#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/graphics/SpriteRenderer.h"

namespace Tovak::BingoClient {

void CardCellPetAnimation::PlayLandAnimation() {
    if (_collectionsLandAnimationClip) {
        PlayAnimation(_collectionsLandAnimationClip->Name());
    }
}

void CardCellPetAnimation::PlayCollectAnimation() {
    if (_collectionsCollectAnimationClip) {
        PlayAnimation(_collectionsCollectAnimationClip->Name());
    }
}

void CardCellPetAnimation::PlayAnimation(std::string_view clipName) {
    if (!_animation) {
        return;
    }
    // Looked up before the other states are stopped, so an unknown name leaves the running clip
    // alone.
    Engine::AnimationState* state = _animation->State(clipName);
    if (state == nullptr) {
        return;
    }
    // Enabled states blend with one another, so the rest are switched off to leave the new clip
    // alone on the pet.
    for (Engine::AnimationState* other : _animation->States()) {
        other->SetEnabled(false);
    }
    state->SetNormalizedTime(0);
    state->SetNormalizedSpeed(1);
    state->SetWeight(0.5f);
    state->SetEnabled(true);
    // Applies the first frame now; otherwise the old pose could still be seen until the next
    // animation update.
    _animation->Sample();
}

void CardCellPetAnimation::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (_imgPet) {
        _imgPet->SetSprite(std::move(sprite));
    }
}

}  // namespace Tovak::BingoClient
