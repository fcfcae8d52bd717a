/*
 * Builds plain layout pieces under a given parent and returns the created component, so that the
 * caller can go on filling it.
 */
#include "lobby/views/LobbyLayout.h"

#include <utility>

#include "framework/ui/PickerScrollList.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views::LobbyLayout {

Engine::RectTransform& Stretch(Engine::SceneObject& parent, std::string name) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    // With the anchors on opposite corners, a zero size delta means exactly the parent's size,
    // also when that changes.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

Framework::PickerScrollList& PickerBand(Engine::SceneObject& parent, std::string name, float top, float height,
                                        float spacing) {
    Engine::RectTransform& band = Framework::ViewKit::PlaceFromTop(parent, std::move(name), {0, top}, {1080, height});
    band.Object().AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
    auto& content = band.Object().CreateChild<Engine::RectTransform>("Content");
    // Both anchors meet in the middle and the size is zero, so the content is a point and items
    // are placed relative to the band's centre.
    content.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content.SetSizeDelta({0, 0});
    auto& scroll = band.Object().AddComponent<Framework::PickerScrollList>();
    scroll._content = &content;
    scroll._itemSpacing = spacing;
    return scroll;
}

}  // namespace Tovak::Application::Views::LobbyLayout
