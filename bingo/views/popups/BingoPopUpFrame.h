#pragma once

#include <memory>
#include <string>

namespace Tovak::Engine {
class Button;
class Label;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// The round screen's pop-up frame on the 1080 x 1920 canvas: a dimmed backdrop, a deep purple panel with
// a gold rim, the title on a gold ribbon, the description, a close cross, the pop-up's animator and its
// texts part. Its parts are placed from the panel's top.
struct BingoPopUpFrame {
    std::shared_ptr<Engine::SceneTemplate> popUp;
    Engine::SceneObject* panel = nullptr;
    Engine::Button* closeButton = nullptr;

    static BingoPopUpFrame Build(std::string name, std::string title, std::string description, float height);

    // A big gold line (a count, a price) `top` units below the panel's top.
    Engine::Label& AddHeadline(float top) const;
    // A rounded button `top` units below the panel's top, centred at `x`.
    Engine::Button& AddButton(std::string name, std::string text, float x, float top, float width,
                              bool primary) const;
};

}  // namespace Tovak::BingoClient
