#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Api {
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Image;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// A completed set's picture in its rarity: the silver or the gold effects, and its animals in the rarity's
// colour (left as they are for an unknown rarity).
class CollectionCompleteView : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> _silverEffects;
    std::vector<Engine::Ref<Engine::SceneObject>> _goldenEffects;
    std::vector<Engine::Ref<Engine::Image>> _items;
    Engine::Color _plainColor = Engine::Color::White();
    Engine::Color _silverColor = Engine::Color::White();
    Engine::Color _goldenColor = Engine::Color::White();

    using Level = Di::Level<CollectionCompleteView>;
    using References =
        Engine::References<&CollectionCompleteView::_silverEffects, &CollectionCompleteView::_goldenEffects,
                           &CollectionCompleteView::_items>;

    void Init(Api::CollectionItemRarity rarity);
};

}  // namespace Tovak::Application::Views
