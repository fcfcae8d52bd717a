#pragma once

#include <memory>
#include <string>

#include "framework/ui/ViewKit.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class AnimatorController;
class Button;
class Image;
class InputField;
class RectTransform;
class SceneObject;
class Toggle;
}  // namespace Tovak::Engine

// The pieces the lobby's screens are built from, on the game's palette: full-size layers, buttons with a
// caption, switches, text fields and pop-up panels.
namespace Tovak::Application::Views::LobbyKit {

namespace Kit = Framework::ViewKit;

inline constexpr Engine::Color Facebook = Engine::Color::FromBytes(24, 119, 242);
inline constexpr Engine::Color Dim = Engine::Color(0.05f, 0.02f, 0.12f, 0.72f);

// A child filling its parent.
Engine::RectTransform& Stretch(Engine::SceneObject& parent, std::string name);
// A child filling its parent with a plain colour.
Engine::Image& Fill(Engine::SceneObject& parent, std::string name, Engine::Color color);
// A child at the parent's top left: its top-left corner `at` across and down.
Engine::RectTransform& PlaceFromTopLeft(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                        Engine::Vector2 size);
// A round-ended bar ("UI/Pill") filling the rectangle, its ends sliced to the rectangle's height.
Engine::Image& AddPill(Engine::RectTransform& rect, Engine::Color color);
// A rounded button with a bold white caption, its top edge `at.y` down its parent's top middle.
Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                          Engine::Vector2 size, std::string caption, Engine::Color color, float fontSize = 56,
                          Engine::Color captionColor = Engine::Color::White());
// A round button with an icon (an "Icons/" sprite) on a disc.
Engine::Button& AddIconButton(Engine::SceneObject& parent, std::string name, const char* icon,
                              Engine::Color disc, float size);
// An on-off switch: a pill track that turns green with a knob, for a settings row.
Engine::Toggle& AddSwitch(Engine::SceneObject& parent, std::string name, Engine::Vector2 size);
// A one-line text field with its placeholder, on a white panel in a gold rim.
Engine::InputField& AddTextField(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                 Engine::Vector2 size, std::string placeholder, float fontSize);
// The open and close animation of a pop-up on "state", as the generic pop-ups have it; the object starts
// folded away until it opens.
void MakePopUpAnimated(Engine::SceneObject& root);

}  // namespace Tovak::Application::Views::LobbyKit
