#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The card places of a pack: element k - 1 of `packContainer` is the layout for k cards, whose active
// children are the places.
class CardLayoutContainer final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    std::vector<Engine::Ref<Engine::Transform>> packContainer;
    using Level = Di::Level<CardLayoutContainer>;
    using References = Engine::References<&CardLayoutContainer::packContainer>;

    // The layout for `count` cards (the largest one for more); none without layouts or for no card.
    Engine::Transform* GetLayoutContainer(int count) const;
    // The places of that layout, up to its first inactive child.
    std::vector<Engine::Transform*> GetCardContainers(int count) const;
};

}  // namespace Tovak::Application::Views
