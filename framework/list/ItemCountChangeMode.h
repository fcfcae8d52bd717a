#pragma once

namespace Tovak::Framework {

// How the item count of a recycling list changed.
enum class ItemCountChangeMode { Reset, Insert, Remove };

}  // namespace Tovak::Framework
