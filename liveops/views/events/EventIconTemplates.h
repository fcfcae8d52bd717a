#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::EventIconTemplates {

// The icon's size in layout units: everything it draws lies inside it, from the badge over the frame's corner
// at its top to the progress bar at its foot.
inline constexpr float IconWidth = 200;
inline constexpr float IconHeight = 250;

// An event icon: the picture in a gold-rimmed frame (tapping it opens the pop-up), the loading ring until the
// picture is set, the countdown on a pill over the frame's foot, the progress bar under it, the badge of
// waiting stage rewards at the top right and a title over the frame (hidden unless a container asks for it).
// The icon's animator plays "state" 0 hidden, 1 idle, 2 a gentle pulse while the bar rises, 3 a pop for a
// completed stage; the countdown's shows its pill at "state" 1. The compact icon, for the top bar, is the
// frame alone, without the progress bar.
std::shared_ptr<Engine::SceneTemplate> BuildEventIcon(bool compact = false);
// The lobby's column: icons stacked top down, 12 units apart, at four fifths of their size.
std::shared_ptr<Engine::SceneTemplate> BuildLobbyHolder();
// The top bar's row in rooms: compact icons side by side, from the right, as high as the row.
std::shared_ptr<Engine::SceneTemplate> BuildTopBarHolder();

}  // namespace Tovak::Application::Views::EventIconTemplates
