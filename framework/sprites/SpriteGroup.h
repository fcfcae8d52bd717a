#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Framework {

// Gives its sprite renderers one alpha after every frame's updates, their colours kept, so an animated
// alpha fades the whole group.
class SpriteGroup : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _sprites;
    float _alpha = 1;

    using Level = Di::Level<SpriteGroup>;
    using References = Engine::References<&SpriteGroup::_sprites>;

protected:
    void OnLateUpdate() override;
};

}  // namespace Tovak::Framework
