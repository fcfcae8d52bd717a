/*
 * Puts empty marker objects in a column and moves each loaded holder to stand right behind its
 * marker.
 */
#include "lobby/views/hud/IconColumnPlace.h"

#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutElement.h"

namespace Tovak::Application::Views {

IconColumnPlace& IconColumnPlace::Add(Engine::SceneObject& column, const char* name, const char* address) {
    auto& rect = column.CreateChild<Engine::RectTransform>(name);
    rect.SetSizeDelta({0, 0});
    rect.Object().AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);
    auto& place = rect.Object().AddComponent<IconColumnPlace>();
    place._assetReference = Engine::AssetReference<Engine::SceneTemplate>(address);
    // The holder must be the place's sibling, not its child, for the index set in AssetLoaded to
    // order it.
    place._objectParent = &column;
    return place;
}

void IconColumnPlace::AssetLoaded(Engine::SceneObject& instance) {
    // Load order doesn't matter: a holder put at 3 moves a later place from 3 to 4.
    instance.SetSiblingIndex(Object().SiblingIndex() + 1);
}

}  // namespace Tovak::Application::Views
