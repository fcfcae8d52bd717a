#pragma once

namespace Tovak::Engine {

// A point of a rectangle: where a layout group puts its children in the room they leave.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace Tovak::Engine
