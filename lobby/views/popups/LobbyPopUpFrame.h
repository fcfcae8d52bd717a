#pragma once

#include <string>

namespace Tovak::Engine {
class Button;
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The lobby's pop-up frame on the 1080 x 1920 canvas, filling a pop-up's root: a dimmed backdrop, a violet
// card with a pink header band holding the title, the description below it, a close cross, the pop-up's
// animator and its texts part. Parts are placed from the card's top.
struct LobbyPopUpFrame {
    static constexpr float Width = 900;

    Engine::SceneObject* panel = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Label* title = nullptr;
    Engine::Label* description = nullptr;

    static LobbyPopUpFrame Build(Engine::SceneObject& root, std::string title, std::string description,
                                 float height);

    // A rounded button `top` units below the card's top, centred at `x`: gold for the main action.
    Engine::Button& AddButton(std::string name, std::string text, float x, float top, float width,
                              bool primary) const;
};

}  // namespace Tovak::Application::Views
