#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Rect.h"

namespace Tovak::Engine {

class World;

enum class LayoutFindingKind {
    // A text's lines do not fit its rectangle: cut (lines left out), wider or taller than it, or pushed out.
    TextDoesNotFit,
    // A text ends in "…" where nothing above it declares that it shortens on purpose.
    TextShortened,
    // Two texts drawn over each other where neither declares that it lies over the other, and no surface
    // drawn
    // between them hides the lower one. Texts of the world count against the UI's only: the sprites between
    // two of them are not audited.
    TextsOverlap,
    // More than half of a button or toggle lies under raycast targets drawn above it.
    TargetCovered,
    // An element stands partly outside the screen where nothing declares that it slides in or out.
    OffScreen,
};

// One finding: the element and what it is measured against (the other element, the text's own rectangle, or
// the screen, whose path is then empty), both rectangles in screen pixels from the lower-left corner.
struct LayoutFinding {
    LayoutFindingKind kind = LayoutFindingKind::TextDoesNotFit;
    std::string path;
    Rect rect;
    std::string otherPath;
    Rect otherRect;

    // One line: what was found, both paths and both rectangles.
    std::string Describe() const;
};

// Audits the UI canvases of the world's scenes, and the texts of the world seen through its cameras, as they
// would be drawn now, from rectangles and text layouts alone (no pixels are read). Only what is seen counts:
// graphics active and enabled, with a drawn alpha above zero, inside their masks and at least partly on the
// screen. What it reports is listed in LayoutFindingKind; LayoutIntent declares what a view means on purpose.
// A surface drawn over the whole screen (a modal pop-up's shade) hides what lies under it, so buttons there
// are not checked and texts there meet none above it; so does an opaque surface over a text (a UI image, or
// a sprite of the world), and a button over the whole screen (a pop-up's backdrop) is never covered.
std::vector<LayoutFinding> AuditLayout(const World& world);

}  // namespace Tovak::Engine
