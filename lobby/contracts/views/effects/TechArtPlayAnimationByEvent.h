#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application {

// Plays one of its animations by index, for animation events.
class TechArtPlayAnimationByEvent final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    std::vector<Engine::Ref<Engine::Animation>> _item;
    using Level = Di::Level<TechArtPlayAnimationByEvent>;
    using References = Engine::References<&TechArtPlayAnimationByEvent::_item>;

    // An index outside the list plays nothing.
    void PlayEnimation(int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < _item.size() &&
            _item[static_cast<std::size_t>(index)]) {
            _item[static_cast<std::size_t>(index)]->Play();
        }
    }
};

}  // namespace Tovak::Application
