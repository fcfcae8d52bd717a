#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::WheelTemplates {

inline constexpr int Wedges = 12;
// World units: the round camera shows 19.2 units from bottom to top.
inline constexpr float Radius = 4.4f;
inline constexpr float WheelHeight = 0.2f;

// A pie slice of the wheel, its point at the wheel's centre (the pivot) and its arc at the top.
std::shared_ptr<Engine::Sprite> WedgeSprite();
// The prize wheel in the world: 12 wedges on sprite renderers, the pointer at the top, the hub, the three
// fanfares and the dimming backdrop; the spin eases out on a custom curve.
std::shared_ptr<Engine::SceneTemplate> BuildWheelGame();
// The wheel's winners on the canvas: the prize (text or amount with its icon) with its big-win badge and
// the winners in two rows.
std::shared_ptr<Engine::SceneTemplate> BuildWheelWinners(std::shared_ptr<Engine::SceneTemplate> winnerItem);

}  // namespace Tovak::Application::Views::WheelTemplates
