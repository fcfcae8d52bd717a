#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Engine {
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace Tovak::Engine

// The game's colours and the few placing helpers that screens and pop-ups built in code share, so every
// view draws in one palette and places its parts one way.
namespace Tovak::Framework::ViewKit {

namespace Palette {
inline constexpr Engine::Color Background = Engine::Color::FromBytes(0x24, 0x10, 0x4A);
inline constexpr Engine::Color Panel = Engine::Color::FromBytes(0x3A, 0x21, 0x6E);
inline constexpr Engine::Color Gold = Engine::Color::FromBytes(0xFF, 0xD5, 0x4F);
inline constexpr Engine::Color Soft = Engine::Color::FromBytes(0xD8, 0xCC, 0xF0);
inline constexpr Engine::Color Cell = Engine::Color::FromBytes(0xF4, 0xEF, 0xFF);
inline constexpr Engine::Color Ink = Engine::Color::FromBytes(48, 40, 70);
inline constexpr Engine::Color Green = Engine::Color::FromBytes(67, 160, 71);
inline constexpr Engine::Color Blue = Engine::Color::FromBytes(30, 136, 229);
inline constexpr Engine::Color Purple = Engine::Color::FromBytes(126, 87, 194);
inline constexpr Engine::Color Pink = Engine::Color::FromBytes(233, 30, 99);
inline constexpr Engine::Color Teal = Engine::Color::FromBytes(0, 137, 123);
}  // namespace Palette

// A child anchored at its parent's top middle: its centre `at.x` across, its top edge `at.y` down.
Engine::RectTransform& PlaceFromTop(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                    Engine::Vector2 size);
// A child with its anchors, pivot, anchored position and size.
Engine::RectTransform& Place(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchorMin,
                             Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 position,
                             Engine::Vector2 size);
// A child filling its parent less the horizontal margins.
Engine::RectTransform& Inset(Engine::SceneObject& parent, std::string name, float horizontal);
// A child centred on its parent.
Engine::RectTransform& Centred(Engine::SceneObject& parent, std::string name, Engine::Vector2 size);

// A label that ignores the pointer.
Engine::Label& AddLabel(Engine::RectTransform& rect, std::string text, float size, Engine::Color color,
                        Engine::FontStyle style = Engine::FontStyle::Bold,
                        Engine::TextAlignment alignment = Engine::TextAlignment::Center);
// An image of a drawn sprite (DrawnSprites' name), sliced unless told otherwise.
Engine::Image& AddImage(Engine::RectTransform& rect, const char* sprite, Engine::Color color,
                        Engine::ImageType type = Engine::ImageType::Sliced);
// The same with a sprite already at hand (a sprite library's).
Engine::Image& AddImage(Engine::RectTransform& rect, std::shared_ptr<Engine::Sprite> sprite,
                        Engine::Color color, Engine::ImageType type = Engine::ImageType::Sliced);

}  // namespace Tovak::Framework::ViewKit
