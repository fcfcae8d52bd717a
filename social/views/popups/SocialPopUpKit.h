#pragma once

#include <string>

#include "framework/ui/ViewKit.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Engine {
class Button;
class InputField;
class RectTransform;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class APopUpView;
}  // namespace Tovak::Framework

// The parts the social pop-ups are built of: their frame (a dim backdrop, the panel with its gold rim, the
// title band, the close button and the pop-up's animator), one-line texts and captioned buttons.
namespace Tovak::Application::Views::SocialPopUpKit {

// Returns the panel; the view gets the close button.
Engine::SceneObject& Frame(Engine::SceneTemplate& popUp, Engine::Vector2 size, std::string title,
                           Framework::APopUpView& view);
// A one-line label.
Engine::Label& Text(Engine::RectTransform& rect, std::string text, float size, Engine::Color color,
                    Engine::TextAlignment alignment = Engine::TextAlignment::Center);
// A rounded button with its caption, and an icon at its left when one is named.
Engine::Button& Button(Engine::SceneObject& parent, std::string name, std::string caption, Engine::Vector2 at,
                       Engine::Vector2 size, Engine::Color color, const char* icon = nullptr);

// A text field: a gold-rimmed white box with its text and its placeholder, centred.
Engine::InputField& TextField(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                              Engine::Vector2 size, std::string placeholder, float fontSize);

}  // namespace Tovak::Application::Views::SocialPopUpKit
