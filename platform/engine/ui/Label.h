#pragma once

#include "platform/engine/ui/AText.h"

namespace Tovak::Engine {

// Text on a UI canvas, sized in layout units (a point is a layout unit).
class Label final : public AText {};

}  // namespace Tovak::Engine
