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

    // A count of the changes to what the world holds: objects made, destroyed, shown, hidden or given other
    // parents, components added, destroyed, enabled or disabled. Each is a change of placement too; a frame
    // in which things only move keeps this count, so what is found by walking the world (which objects hold
    // which components) is kept across it.
    static std::uint64_t Structure() { return structure_; }
    static void StructureChanged() {
        ++structure_;
        ++version_;
    }

    // A count of the changes besides placement that can change what a point on the screen hits: a graphic
    // made a raycast target or not, a canvas group's blocking, the sorting orders of canvases, renderers
    // and sorting groups, a sprite renderer's sprite, flip, draw mode or size, a camera's depth or clip
    // planes, a sibling order. The event system casts a still pointer's ray again only when this or Version
    // changed.
    static std::uint64_t Hits() { return hits_; }
    static void HitsChanged() { ++hits_; }

    // A count of the structure changes that can change which of the components the renderer looks for
    // across the world (those whose class sets soughtByDrawing, shown or hidden) there are, or what encloses
    // them: one added, destroyed or moved to another parent with its object or one above, or one enabled or
    // disabled above another. A frame in which they were only shown, hidden, enabled or disabled, or other
    // things came and went (pictures spawned under a canvas), keeps what it found.
    static std::uint64_t Drawing() { return drawing_; }
    static void DrawingChanged() { ++drawing_; }

private:
    // A cache that starts at 0 reads as out of date.
    static inline std::uint64_t version_ = 1;
    static inline std::uint64_t structure_ = 1;
    static inline std::uint64_t hits_ = 1;
    static inline std::uint64_t drawing_ = 1;
};

}  // namespace Tovak::Engine
