#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Color.h"

namespace Tovak::Engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Framework::ViewKit {

// A picture shown round inside a rim, filling `rim`: the picture under a drawn frame whose ring, `inset`
// units wide, has the rim's colour and whose corners have the colour of what surrounds it, so that a square
// picture (a host's photo) shows as a disc. Returns the picture's image, named `name`, showing `sprite`.
Engine::Image& AddRoundPicture(Engine::RectTransform& rim, Engine::Color rimColor, Engine::Color surround,
                               float inset, std::string name, std::shared_ptr<Engine::Sprite> sprite);

}  // namespace Tovak::Framework::ViewKit
