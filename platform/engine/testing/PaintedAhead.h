#pragma once

#include <string>
#include <vector>

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Engine::Testing {

// The pictures of the images and sprite renderers at or under the root, inactive ones too, that, once every
// picture waiting to be painted ahead is painted, hold no pixels or would let them go (those it lets go, it
// lets go): none for a root whose pictures are painted ahead and kept. A root with no pictures gives
// "no pictures".
std::vector<std::string> PicturesNotPaintedAheadAndKept(const SceneObject& root);

}  // namespace Tovak::Engine::Testing
