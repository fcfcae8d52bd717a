#pragma once

#include <memory>

namespace Tovak::Api {
enum ShowGameId : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// How the room shows one kind of live-show game: its game view (question or wheel) and its winners view.
struct ShowGameSetting {
    // no_show_game until set.
    Api::ShowGameId ShowGameId{};
    // True: the game view goes under the canvas root; false: under the scene's world root.
    bool IsCanvasGame = true;
    // Copied into the made view; the view then leaves its dimming backdrop off.
    bool TransparentBackground = false;
    std::shared_ptr<Engine::SceneTemplate> GameTemplate;
    std::shared_ptr<Engine::SceneTemplate> WinnersTemplate;
};

}  // namespace Tovak::Application::Views
