#pragma once

#include <memory>

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::PartnersWheelPictures {

// The wheel's drawn shapes, white to tint, painted at their first use.
// A wedge of a wheel of `wedges` wedges and the radius, its tip at the bottom middle, pointing up.
std::shared_ptr<Engine::Sprite> Wedge(int wedges, int radius);
// The pointer: a triangle pointing down.
std::shared_ptr<Engine::Sprite> Pointer(int width, int height);

}  // namespace Tovak::Application::Views::PartnersWheelPictures
