#pragma once

#include <string>

#include "framework/ui/ViewKit.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class Button;
class Image;
class Label;
class RectTransform;
class SceneObject;
}  // namespace Tovak::Engine

// The view kit's controls: the captioned button that screens and pop-ups built in code share, and the pill,
// with their sizes as parameters, so every button looks and presses one way.
namespace Tovak::Framework::ViewKit {

// A round-ended bar ("UI/Pill") filling the rectangle, its ends sliced to the rectangle's height.
Engine::Image& AddPill(Engine::RectTransform& rect, Engine::Color color);

// The caption of a captioned button: its text, size and colour, the child that holds it (named `name`, inset
// `inset` from the button's sides) and whether a long caption wraps.
struct Caption {
    std::string text;
    float size = 48;
    Engine::Color color = Engine::Color::White();
    float inset = 20;
    std::string name = "TMP_Caption";
    bool wrap = true;
};

// The parts of a captioned button, for the views that change its face or caption later.
struct CaptionedButton {
    Engine::Button& button;
    Engine::Image& face;
    Engine::Label& caption;
};

// A button filling the rectangle: a face of a drawn sprite ("UI/Button" unless told otherwise) in the colour,
// which the button tints while it is pressed, under a bold caption that ignores the pointer.
CaptionedButton AddCaptionedButton(Engine::RectTransform& rect, Engine::Color color, Caption caption,
                                   const char* sprite = "UI/Button");
// The same on a new child placed as PlaceFromTop places it.
CaptionedButton AddCaptionedButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                   Engine::Vector2 size, Engine::Color color, Caption caption);

}  // namespace Tovak::Framework::ViewKit
