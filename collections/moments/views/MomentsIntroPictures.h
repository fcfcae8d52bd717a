#pragma once

#include <memory>

#include "platform/engine/math/Color.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::MomentsIntroPictures {

// The moments' how-to in three drawn pictures, each on a disc of the colour: 0 a host's photo card
// collected, 1 a set of cards fanned out, 2 the prize a set wins (a gift box). size x size pixels.
std::shared_ptr<Engine::Sprite> Step(int step, Engine::Color disc, int size);

}  // namespace Tovak::Application::Views::MomentsIntroPictures
