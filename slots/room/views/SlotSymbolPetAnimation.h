#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// The badge of a collection item on a landed symbol: the item's picture, coloured and greyed, and its collect
// and skip animations through the animator's integer "state" (1 collect, 2 skip).
class SlotSymbolPetAnimation final : public Engine::Component {
public:
    static constexpr int NoState = -1;

    void PlayCollectAnimation() { SetState(1); }
    void PlaySkipAnimation() { SetState(2); }
    // Forgets the last state, so that enabling the badge again sets none.
    void ResetCollectionItem() { _lastState = NoState; }
    void SetSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    int LastState() const { return _lastState; }

    // Set in the template; a copy's point into the copy.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SpriteRenderer> _imgPet;
    Engine::Ref<Engine::SpriteRenderer> _imgPetGrayed;
    using Level = Di::Level<SlotSymbolPetAnimation>;
    using References =
        Engine::References<&SlotSymbolPetAnimation::_animator, &SlotSymbolPetAnimation::_imgPet,
                           &SlotSymbolPetAnimation::_imgPetGrayed>;

protected:
    // A remembered state is set on the animator again whenever the badge is enabled.
    void OnEnable() override;

private:
    void SetState(int state);

    int _lastState = NoState;
};

}  // namespace Tovak::SlotClient
