#pragma once

#include <optional>

#include "platform/engine/math/Rect.h"

namespace Tovak::Engine {

class Graphic;
class SceneObject;

// What the UI's masks ask of the renderer.
namespace UiClipping {

// The rectangle (in the object's own space) that a mask on the object clips what is drawn at and below it
// to; nothing when the object has no enabled mask.
std::optional<Rect> ClipRectOf(const SceneObject& object);
// Whether the graphic is drawn: a mask that hides its own graphic keeps only its clipping.
bool DrawsGraphic(const Graphic& graphic);

}  // namespace UiClipping

}  // namespace Tovak::Engine
