#include "slots/room/views/SlotSymbolPetAnimation.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SpriteRenderer.h"

namespace Tovak::SlotClient {

namespace {
constexpr const char* StateParameter = "state";
}  // namespace

void SlotSymbolPetAnimation::SetSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (_imgPet != nullptr) {
        _imgPet->SetSprite(sprite);
    }
    if (_imgPetGrayed != nullptr) {
        _imgPetGrayed->SetSprite(sprite);
    }
}

void SlotSymbolPetAnimation::OnEnable() {
    if (_lastState != NoState && _animator != nullptr) {
        _animator->SetInteger(StateParameter, _lastState);
    }
}

void SlotSymbolPetAnimation::SetState(int state) {
    _lastState = state;
    if (_animator != nullptr) {
        _animator->SetInteger(StateParameter, state);
    }
}

}  // namespace Tovak::SlotClient
