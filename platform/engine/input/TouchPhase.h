/*
 * Names the stages a touch on the screen can be in.
 */
#pragma once

namespace Tovak::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace Tovak::Engine
