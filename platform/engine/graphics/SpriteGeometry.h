#pragma once

#include "platform/engine/graphics/Mesh2D.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

namespace Tovak::Engine {

// How a filled picture shows a part of itself.
enum class FillMethod {
    // From the left (origin 0) or the right (origin 1).
    Horizontal,
    // From the bottom (origin 0) or the top (origin 1).
    Vertical,
    // A quarter turn about a corner: lower left (0), upper left (1), upper right (2), lower right (3).
    Radial90,
    // A half turn about the middle of an edge: bottom (0), left (1), top (2), right (3).
    Radial180,
    // A full turn about the centre, starting towards the bottom (0), right (1), top (2) or left (3).
    Radial360,
};

// The shapes that sprites and UI images are drawn with: a target rectangle in local units and the sprite's
// texture coordinates. Borders are x left, y bottom, z right, w top; in target units for positions and in
// texture fractions for coordinates.
namespace SpriteGeometry {

// The border shrunk, each axis in proportion, so that its two sides fit in the target.
Vector4 AdjustedBorder(Vector4 border, Vector2 size);
// The border adjusted to fit the target, and along an axis where the picture's borders meet (no middle in
// its texture fractions) grown in proportion to fill the target, so no gap is left between them.
Vector4 FilledBorder(Vector4 border, Vector2 size, Vector2 uvSize, Vector4 uvBorder);

// The whole picture stretched over the target.
void AddSimple(Mesh2D& mesh, const Rect& target, const Rect& uv);
// Nine slices: corners at their border size, edges stretched along one axis, the centre along both (left
// out without fillCenter). The border is filled to the target first (FilledBorder).
void AddSliced(Mesh2D& mesh, const Rect& target, Vector4 border, const Rect& uv, Vector4 uvBorder,
               bool fillCenter);
// As sliced, with the edges and centre repeated at the size of the picture's middle part (tileSize, in
// target units) instead of stretched; the last tile of a row is cut short. A picture without a middle part
// to repeat is drawn sliced.
void AddTiled(Mesh2D& mesh, const Rect& target, Vector4 border, Vector2 tileSize, const Rect& uv,
              Vector4 uvBorder, bool fillCenter);
// The part of the picture that the fill method shows at the amount (0 to 1); radial fills turn clockwise
// when asked, else counter-clockwise.
void AddFilled(Mesh2D& mesh, const Rect& target, const Rect& uv, FillMethod method, int origin, float amount,
               bool clockwise);

}  // namespace SpriteGeometry

}  // namespace Tovak::Engine
