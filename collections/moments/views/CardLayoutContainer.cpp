/*
 * Picks the card layout that fits a pack's size and lists the places within it, giving no places
 * when there is no fitting layout.
 */
#include "collections/moments/views/CardLayoutContainer.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Application::Views {

Engine::Transform* CardLayoutContainer::GetLayoutContainer(int count) const {
    const int layouts = static_cast<int>(packContainer.size());
    // The layouts start at one card: a pack without cards has no places.
    if (layouts == 0 || count <= 0) {
        return nullptr;
    }
    // Layout n sits at index n - 1, and larger packs share the last one: with five layouts, 3
    // cards use index 2 and 8 cards use index 4.
    return packContainer[static_cast<std::size_t>(std::min(count, layouts) - 1)].Get();
}

std::vector<Engine::Transform*> CardLayoutContainer::GetCardContainers(int count) const {
    std::vector<Engine::Transform*> places;
    Engine::Transform* layout = GetLayoutContainer(count);
    if (layout == nullptr) {
        return places;
    }
    const Engine::SceneObject& object = layout->Object();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::SceneObject& child = object.Child(i);
        // The first inactive child ends the list, even if active ones follow.
        if (!child.ActiveSelf()) {
            break;
        }
        places.push_back(&child.Transform());
    }
    return places;
}

}  // namespace Tovak::Application::Views
