#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {
class AnimationClip;
class AnimatorController;
class SceneObject;
class SpriteRenderer;
class WorldText;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient::SlotShapes {

// The machine's drawing orders: the cabinet's back, the reels' strips, the symbols, their badges, the
// covers and frame, the lines over the reels, the controls, and the overlays (fanfares and pop-ups).
constexpr int BackOrder = 0;
constexpr int StripOrder = 1;
constexpr int SymbolOrder = 2;
constexpr int BadgeOrder = 3;
constexpr int CoverOrder = 5;
constexpr int LineOrder = 8;
constexpr int ControlOrder = 10;
constexpr int OverlayOrder = 20;

// The machine's colours.
namespace Colors {
inline const Engine::Color Night = Engine::Color::FromBytes(0x1B, 0x0B, 0x2E);
inline const Engine::Color Back = Engine::Color::FromBytes(0x3A, 0x1C, 0x5C);
inline const Engine::Color Cover = Engine::Color::FromBytes(0x5D, 0x2A, 0x8C);
inline const Engine::Color Gold = Engine::Color::FromBytes(0xFF, 0xC1, 0x07);
inline const Engine::Color Cream = Engine::Color::FromBytes(0xFF, 0xF8, 0xE7);
inline const Engine::Color Green = Engine::Color::FromBytes(0x2E, 0xB8, 0x4B);
inline const Engine::Color Red = Engine::Color::FromBytes(0xE5, 0x39, 0x35);
inline const Engine::Color Ink = Engine::Color::FromBytes(0x2B, 0x10, 0x45);
inline const Engine::Color Dim = Engine::Color(0.55f, 0.5f, 0.6f, 1);
}  // namespace Colors

// A child at a local position with a sprite renderer: a program-drawn UI sprite (UI/Panel, UI/Circle ...)
// or one of the machine's symbol sprites.
Engine::SpriteRenderer& Picture(Engine::SceneObject& parent, const char* name, std::string_view sprite,
                                Engine::Vector3 at, int order, Engine::Color color = Engine::Color::White());
// The same sliced to a size in world units.
Engine::SpriteRenderer& Sliced(Engine::SceneObject& parent, const char* name, std::string_view sprite,
                               Engine::Vector3 at, Engine::Vector2 size, int order, Engine::Color color);
// A centred bold DejaVu text; the size in points, ten to a unit.
Engine::WorldText& Text(Engine::SceneObject& parent, const char* name, std::string text, float size,
                        Engine::Color color, Engine::Vector3 at, int order);
// A controller whose int "state" picks its states: the i-th entered from any state whenever "state" is i.
std::shared_ptr<Engine::AnimatorController> StateController(
    std::string name,
    const std::vector<std::pair<std::string, std::shared_ptr<const Engine::AnimationClip>>>& states);
// A button over a face, its normal look the face's colour, greyed while not interactable.
Framework::SpriteRendererButton& Button(Engine::SpriteRenderer& face);

}  // namespace Tovak::SlotClient::SlotShapes
