#pragma once

#include <optional>

#include "platform/engine/math/Rect.h"

namespace Tovak::Engine {

class Graphic;
class SceneObject;

// What the UI's masks ask of the renderer.
namespace UiClipping {

// The rectangle (in the object's own space) that the masks on the object clip what is drawn at and below it
// to: an enabled Mask's rect transform rectangle, an enabled RectMask2D's ClipRect, the overlap of both when
// both are there (empty when they do not meet); nothing when the object has no enabled mask.
std::optional<Rect> ClipRectOf(const SceneObject& object);
// Whether the graphic is drawn: an enabled Mask that does not show its graphic keeps only its clipping.
bool DrawsGraphic(const Graphic& graphic);

}  // namespace UiClipping

}  // namespace Tovak::Engine
