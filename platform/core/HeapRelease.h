#pragma once

#include <cstddef>

namespace Tovak::Core {

// Gives the system back the free pages of the heap when more than keep bytes of it lie free: pictures and
// scenes that went leave their blocks in the heap, which otherwise keeps them resident for good. Cheap when
// there is little to give back (it only counts the free blocks); meant for an end of frame now and then.
// Returns the free bytes it found. Does nothing where the C library cannot tell (0).
std::size_t ReleaseFreeHeap(std::size_t keep);

}  // namespace Tovak::Core
