/*
 * Puts one sprite on both badge pictures and passes state numbers to the animator, keeping the
 * last one so that a badge switched off and on again returns to it.
 */
#include "slots/room/views/SlotSymbolPetAnimation.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SpriteRenderer.h"

namespace Tovak::SlotClient {

namespace {
constexpr const char* StateParameter = "state";
}  // namespace

void SlotSymbolPetAnimation::SetSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    for (Engine::SpriteRenderer* renderer : {_imgPet.Get(), _imgPetGrayed.Get()}) {
        if (renderer != nullptr) {
            renderer->SetSprite(sprite);
        }
    }
}

void SlotSymbolPetAnimation::OnEnable() {
    Engine::Animator* animator = _animator.Get();
    if (_lastState != NoState && animator != nullptr) {
        animator->SetInteger(StateParameter, _lastState);
    }
}

void SlotSymbolPetAnimation::SetState(int state) {
    // Remembered before the animator is looked up, so OnEnable can still apply a state that found
    // no animator here.
    _lastState = state;
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetInteger(StateParameter, state);
    }
}

}  // namespace Tovak::SlotClient
