#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class Animator;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// The bonus card's dauber: it stamps ("IsDaubed") and glides to a tapped cell over 0.25 s, easing out.
class OrchardBonusScratchDauberView final : public Engine::Component {
public:
    static constexpr float MoveSeconds = 0.25f;

    // Set in the template.
    Engine::Ref<Engine::Animator> _animator;
    using Level = Di::Level<OrchardBonusScratchDauberView>;
    using References = Engine::References<&OrchardBonusScratchDauberView::_animator>;

    void Daub(Engine::Vector3 position);

protected:
    void OnDestroy() override;

private:
    Engine::NotCopied<Tween::Tweener> _move;
};

}  // namespace Tovak::SlotClient
