#pragma once

#include "platform/engine/ui/Graphic.h"

namespace Tovak::Framework {

// A UI graphic that draws nothing and still catches the pointer over its rectangle.
class NoRenderingGraphic : public Engine::Graphic {};

// The same, as an invisible raycast target over a rectangle.
class EmptyRaycastTarget : public Engine::Graphic {};

}  // namespace Tovak::Framework
