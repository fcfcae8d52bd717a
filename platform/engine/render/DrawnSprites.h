#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Tovak::Engine {

class Sprite;

// The shapes the program draws for sprites that have no picture.
enum class SpriteShape {
    // A rounded rectangle, filled; nine-sliced at its corners.
    Panel,
    // The outline of a rounded rectangle; nine-sliced at its corners.
    Frame,
    // A rectangle with round ends; nine-sliced at its ends.
    Pill,
    Disc,
    Ring,
    // A character of DejaVu Sans, on a disc when the style has one.
    Icon,
};

// One entry of the style table: a sprite name, the shape drawn for it and the shape's measures in pixels
// (a pixel is a layout unit on a canvas, a hundredth of a world unit on a sprite renderer). Shapes are white
// unless the style gives colours, so an image's or renderer's colour tints them.
struct SpriteStyle {
    std::string_view name;
    SpriteShape shape;
    int width;
    int height;
    // Corners of panels and frames.
    float radius = 0;
    // Lines of frames and rings.
    float stroke = 0;
    // The nine-slice border on every side; 0 for none.
    int border = 0;
    // Icons: the character (UTF-8), its colour and the disc behind it (clear for none).
    std::string_view glyph = {};
    Color glyphColor = Color::White();
    Color disc = Color::Clear();
};

// Sprites drawn by the program from a small style table, so that every view has a legible look without
// pictures. The table (Styles()):
//   "UI/Panel"      a rounded panel (128 x 128, corners of 32, border 40), to tint and slice
//   "UI/Frame"      its outline, 6 pixels wide
//   "UI/Button"     a rounded button (128 x 96, corners of 24, border 32)
//   "UI/Pill"       round-ended bar (128 x 64, border 32), for badges and progress bars
//   "UI/Circle"     a disc (128 x 128); "UI/Ring" its outline, 10 pixels wide
//   "Icons/<name>"  a DejaVu character in white: Close ✕, Back ←, Forward →, Check ✓, Star ★, Heart ♥,
//                   Settings ⚙, Info ℹ, Play ▶, Music ♪, Menu ☰, Mail ✉, Home ⌂, Refresh ↻, Smile ☺,
//                   Plus +, Minus −; and on discs: Coin ($ on gold), Credits (♦ on blue), Ticket (★ on
//                   red)
// and the bingo balls "Balls/<n>" for n from 1 to 75 (160 x 160): a disc in the number's column colour with a
// white face, the column's letter and the number in dark bold text. Columns of 15 numbers each: B (1-15)
// blue #1E88E5, I (16-30) red #E53935, N (31-45) purple #8E24AA, G (46-60) green #43A047, O (61-75) orange
// #FB8C00. Each sprite is made once, at its first ask, and kept; its picture is painted when it is first
// drawn, let go when the renderer has not drawn it for a while and painted again, the same, when it is
// drawn again (see TextureCache). With a cache folder set, its picture is also kept on disk and read back
// instead of painted, by later runs and by a later painting. Main thread only.
namespace DrawnSprites {

const std::vector<SpriteStyle>& Styles();
// The drawn sprite of the name; null for a name the table has no style for.
std::shared_ptr<Sprite> Find(std::string_view name);
// Whether the sprite is one of the table's white shapes, drawn to take an image's colour (not an icon on a
// disc, a ball or any other picture).
bool IsWhiteShape(const Sprite& sprite);
// A new sprite of the style.
std::shared_ptr<Sprite> Draw(const SpriteStyle& style);
// Keeps the pictures under the folder (the user's cache folder), in a folder of the style table's version,
// so that a change to the table or the painting never reads old pictures; empty keeps nothing (the default).
void SetCacheFolder(const std::filesystem::path& folder);

// The column of a ball (0 for B to 4 for O); -1 outside 1 to 75.
int Column(int number);
char ColumnLetter(int number);
Color ColumnColor(int number);
// The ball of the number; null outside 1 to 75.
std::shared_ptr<Sprite> Ball(int number);

// The disc particles are drawn with ("UI/Circle", drawn again if someone destroyed it).
std::shared_ptr<Sprite> Disc();

}  // namespace DrawnSprites

}  // namespace Tovak::Engine
