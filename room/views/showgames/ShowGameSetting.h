#pragma once

#include <memory>

#include "protocol/common.pb.h"

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// How the room shows one kind of live-show game: its game view (question or wheel) and its winners view.
struct ShowGameSetting {
    Api::ShowGameId ShowGameId = Api::no_show_game;
    // True: the game view goes under the canvas root; false: under the scene's world root.
    bool IsCanvasGame = true;
    // Copied into the made view; the view then leaves its dimming backdrop off.
    bool TransparentBackground = false;
    std::shared_ptr<Engine::SceneTemplate> GameTemplate;
    std::shared_ptr<Engine::SceneTemplate> WinnersTemplate;
};

}  // namespace Tovak::Application::Views
