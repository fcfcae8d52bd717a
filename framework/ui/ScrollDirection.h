#pragma once

namespace Tovak::Framework {

// The axis a snapping scroll view pages along.
enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

}  // namespace Tovak::Framework
