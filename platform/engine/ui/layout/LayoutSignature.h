#pragma once

#include <cstdint>
#include <vector>

namespace Tovak::Engine {

class Component;

namespace Detail {

// What a layout controller's result depends on, in a form to compare from frame to frame: its rectangle's
// size, the layout inputs of its own object, and its children in order with their active flags, sizes,
// scales and layout inputs (texts by their settings and a hash of their text, not by measuring them).
std::vector<std::uint64_t> LayoutSignature(const Component& controller);

}  // namespace Detail

}  // namespace Tovak::Engine
