#pragma once

#include <memory>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/tween/Tweener.h"
#include "slots/engine/views/ISlotJackpotView.h"

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// A token that flies over the machine: a slot buck to a jackpot's counter or a star to a random wild's cell.
// It glides in world space, drawn over the reels' symbols and frame.
class SlotFlyEffectView final : public Engine::Component {
public:
    SlotFlyEffectKind Kind() const { return _kind; }
    void SetKind(SlotFlyEffectKind kind) { _kind = kind; }
    void FlyToTarget(Engine::Vector3 from, Engine::Vector3 to, float duration);
    // On its way (shown, the glide running).
    bool IsFlying() const;

private:
    SlotFlyEffectKind _kind = SlotFlyEffectKind::RandomWild;
    Engine::NotCopied<Tween::Tweener> _flight;
};

// Makes the machine's fly effects under a parent (the machine), each a picture of its kind: the coin for a
// slot buck, the star for a random wild. An effect whose object is gone does nothing.
class SlotFlyEffects final : public ISlotFlyEffectFactory {
public:
    explicit SlotFlyEffects(Engine::Transform& parent);

    std::shared_ptr<ISlotFlyEffect> Create(SlotFlyEffectKind kind, Engine::Vector3 at) override;
    void Destroy(const std::shared_ptr<ISlotFlyEffect>& effect) override;

private:
    Engine::Ref<Engine::Transform> _parent;
};

}  // namespace Tovak::SlotClient
