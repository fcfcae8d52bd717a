#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class Button;
class Image;
class Label;
class RectTransform;
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

// What the local stand-ins for the platform's own screens (the store's purchase sheet, the ad network's
// rewarded video) build theirs with: one slate palette, plain of the game's look, and a few placing helpers.
// They live in platform, under the framework's view kit, because the SDKs that show them are platform's.
namespace Tovak::StandIns {

namespace Colors {
inline constexpr Engine::Color Backdrop = Engine::Color::FromBytes(16, 24, 40);
inline constexpr Engine::Color Panel = Engine::Color::FromBytes(30, 41, 59);
inline constexpr Engine::Color Gold = Engine::Color::FromBytes(251, 191, 36);
inline constexpr Engine::Color Muted = Engine::Color::FromBytes(203, 213, 225);
}  // namespace Colors

// A screen of its own over every other (drawn in the sorting order given, kept across scene loads) whose
// backdrop, in the colour given, covers the screen and takes every touch, so nothing under it can be pressed.
Engine::SceneObject& AddOverlay(Engine::Scene& scene, std::string name, int sortingOrder,
                                Engine::Color backdrop);

// A child rectangle of the given size, centred on a point of its parent (anchors at that point).
Engine::RectTransform& Place(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                             Engine::Vector2 position, Engine::Vector2 size);
// A centred label, bold or regular, that ignores the pointer.
Engine::Label& AddLabel(Engine::RectTransform& rect, std::string text, float size, Engine::Color color,
                        bool bold);
// A drawn sprite (DrawnSprites' name), sliced, in the colour; a plain fill when the name is empty.
Engine::Image& AddImage(Engine::RectTransform& rect, std::string_view sprite, Engine::Color color);
// A button of the given size centred `position` above its parent's bottom middle: a "UI/Button" face in the
// colour, which the button tints while it is pressed, under a bold white caption in a child named
// `captionName`, 10 units inside the face's edges.
Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 position,
                          Engine::Vector2 size, Engine::Color color, std::string caption, float captionSize,
                          std::string captionName);

}  // namespace Tovak::StandIns
