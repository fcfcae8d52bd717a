#pragma once

#include <cstdint>

namespace Tovak::Engine {

// A count of the changes that can move anything in the world: an object's local position, rotation, scale
// or rectangle, its parents, its components (a canvas drives its object's rectangle), an enabled flag, and
// what a driven canvas follows (the screen, a canvas scaler, a camera). Transforms keep their world matrix,
// and graphics their rectangle, mesh and canvas, while the count stays the same, so a frame in which nothing
// moves reads them all from memory, and a frame in which something moves computes each once. Every change
// counts after it is made. Main thread only.
class Placement {
public:
    static std::uint64_t Version() { return version_; }
    static void Changed() { ++version_; }

private:
    // A cache that starts at 0 reads as out of date.
    static inline std::uint64_t version_ = 1;
};

}  // namespace Tovak::Engine
