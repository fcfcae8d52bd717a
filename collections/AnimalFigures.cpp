/*
 * Draws animals from plain shapes on a square of about 100 by 100 units, with x = 50 as the middle
 * and y growing downwards. Figure looks an id up in the table that Table fills and runs the
 * builder found there, or falls back to Paw. Shapes added later lie over earlier ones, so the
 * builders work from back to front and the order of their calls is part of the picture. Head, Bird
 * and Swimmer supply a base that entries extend, and paired parts are mirrored with 50 + side *
 * offset, side being -1 and then 1.
 */
#include "collections/AnimalFigures.h"

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Tovak::Application::AnimalFigures {

namespace {

using Engine::Color;
using Framework::DrawnFigure;

const Color Ink = Color::FromBytes(0x2B, 0x1B, 0x17);
const Color White = Color::White();
const Color Cream = Color::FromBytes(0xF6, 0xEB, 0xD9);
const Color Pink = Color::FromBytes(0xF4, 0x8F, 0xB1);

// The highlight moves right and up on both eyes instead of being mirrored, as if lit from one
// side. By default the pupils are at x 39 and 61 with radius 4.5, and the left highlight is at
// (40.35, 46.43) with radius 1.44. All offsets scale with size, so it stays inside the pupil.
void Eyes(DrawnFigure& f, float y = 48, float apart = 11, float size = 4.5f) {
    for (const float side : {-1.0f, 1.0f}) {
        f.Disc(Ink, {50 + side * apart, y}, size);
        f.Disc(White, {50 + side * apart + size * 0.3f, y - size * 0.35f}, size * 0.32f);
    }
}

// The two measures are radii, so the default width of 5 gives a nose 10 across and 7 high.
void Nose(DrawnFigure& f, float y, Color color = Ink, float width = 5) {
    f.Ellipse(color, {50, y}, width, width * 0.7f);
}

// The ear shapes that Head can draw. Small has no inner part and None draws nothing, so the inner
// colour has no effect with either.
enum class Ears { None, Pointed, Round, Long, Tall, Small };

// A furred head: ears behind, the face, a lighter muzzle, eyes and nose.
DrawnFigure Head(Color fur, Color muzzle, Ears ears, Color inner = Pink, float width = 30,
                 float muzzleY = 64) {
    // The ears come first so that the face, added after the loop, covers their roots. A new ear
    // shape needs its own case here.
    DrawnFigure f;
    for (const float side : {-1.0f, 1.0f}) {
        switch (ears) {
            case Ears::Pointed:
                f.Polygon(fur, {{50 + side * 12, 34}, {50 + side * 30, 10}, {50 + side * 31, 40}});
                f.Polygon(inner, {{50 + side * 17, 33}, {50 + side * 28, 17}, {50 + side * 28, 36}});
                break;
            case Ears::Tall:
                // Same build as the pointed ears, but the tip is at y 2 instead of 10.
                f.Polygon(fur, {{50 + side * 8, 34}, {50 + side * 32, 2}, {50 + side * 30, 40}});
                f.Polygon(inner, {{50 + side * 14, 33}, {50 + side * 29, 10}, {50 + side * 27, 36}});
                break;
            case Ears::Round:
                f.Disc(fur, {50 + side * 24, 27}, 11);
                f.Disc(inner, {50 + side * 24, 27}, 6);
                break;
            case Ears::Small:
                f.Disc(fur, {50 + side * 22, 30}, 7);
                break;
            case Ears::Long:
                // The tilt takes the sign of side, so the two ears lean in opposite directions.
                // They reach from about y -4 to 36, slightly above the square.
                f.Ellipse(fur, {50 + side * 12, 16}, 7, 20, side * 10);
                f.Ellipse(inner, {50 + side * 12, 17}, 3.5f, 14, side * 10);
                break;
            case Ears::None:
                break;
        }
    }
    // Only the half width of the face varies between animals; its height is fixed, from y 26 to
    // 82. Parts that entries add on top rely on these bounds.
    f.Ellipse(fur, {50, 54}, width, 28);
    f.Ellipse(muzzle, {50, muzzleY}, 14, 10);
    Eyes(f);
    // The nose follows the muzzle, 5 above its centre: the default 64 puts it at y 59, the fox's
    // 66 at 61. Eyes and nose have to come after the muzzle, which would otherwise cover the nose.
    Nose(f, muzzleY - 5);
    return f;
}

// Only the forehead stroke moves with top: 30 draws it from y 30 to 40. The cheek strokes keep
// their places, starting near the rim of a face with the default width. Call this after Head, or
// the face hides the stripes.
void Stripes(DrawnFigure& f, Color color, float top = 30) {
    f.Line(color, {50, top}, {50, top + 10}, 4);
    for (const float side : {-1.0f, 1.0f}) {
        f.Line(color, {50 + side * 28, 46}, {50 + side * 18, 50}, 4);
        f.Line(color, {50 + side * 29, 56}, {50 + side * 19, 58}, 4);
    }
}

// The lift raises only the tips, from y 10 to y 6 for a lift of 4, while the roots stay put.
// Callers add the horns before the head so that the face covers the roots.
void Horns(DrawnFigure& f, Color color, float lift = 0) {
    for (const float side : {-1.0f, 1.0f}) {
        f.Polygon(color, {{50 + side * 12, 32}, {50 + side * 30, 10 - lift}, {50 + side * 20, 34}});
    }
}

// A bird's head: the face, a beak and what it wears on top.
DrawnFigure Bird(Color feathers, Color face, Color beak, float beakLength = 12) {
    DrawnFigure f;
    f.Ellipse(feathers, {50, 54}, 29, 30);
    f.Ellipse(face, {50, 58}, 21, 20);
    Eyes(f, 50, 10, 4.5f);
    // The base of the beak stays at y 58 and beakLength moves only the tip, which is at y 70 by
    // default.
    f.Polygon(beak, {{43, 58}, {57, 58}, {50, 58 + beakLength}});
    return f;
}

// A sea creature's body seen from the side, head to the left: a body, a tail and a fin.
DrawnFigure Swimmer(Color body, Color belly, float length = 36, float height = 17) {
    DrawnFigure f;
    // The tail's root is 4 units inside the right end of the body for any length: with 36 it is at
    // x 78 and the body ends at 46 + 36 = 82. The far end stays at x 96, so a longer body shows
    // less tail.
    f.Polygon(body, {{50 + length - 8, 52}, {96, 34}, {90, 54}, {96, 72}});
    f.Ellipse(body, {46, 54}, length, height);
    // The belly scales with the body and so stays within its outline: for 36 by 17 it is about 25
    // by 7.7 and ends at y 69.7, above the body's lower edge at 71.
    f.Ellipse(belly, {42, 62}, length * 0.7f, height * 0.45f);
    // The eye does not scale; it keeps its place and size whatever the length and height.
    f.Disc(Ink, {24, 49}, 3.5f);
    f.Disc(White, {25, 48}, 1.2f);
    return f;
}

std::map<std::string, std::function<DrawnFigure()>> Table() {
    const Color brown = Color::FromBytes(0x8D, 0x5A, 0x3B);
    const Color dark = Color::FromBytes(0x3E, 0x2C, 0x23);
    const Color grey = Color::FromBytes(0x90, 0x98, 0xA4);
    const Color orange = Color::FromBytes(0xEF, 0x7D, 0x20);
    const Color gold = Color::FromBytes(0xE8, 0xB0, 0x40);
    const Color sea = Color::FromBytes(0x5C, 0x8F, 0xC4);
    const Color red = Color::FromBytes(0xE0, 0x4A, 0x3A);
    const Color green = Color::FromBytes(0x5F, 0xB0, 0x4A);
    // The builders run long after this function has returned, so they capture the colours by
    // value; a capture by reference would dangle. Ids have to be unique, since the map keeps just
    // one entry for a key.
    return {
        {"fox", [=] { return Head(orange, White, Ears::Pointed, dark, 30, 66); }},
        {"owl",
         [=] {
             DrawnFigure f;
             for (const float side : {-1.0f, 1.0f}) {
                 f.Polygon(brown, {{50 + side * 10, 30}, {50 + side * 28, 12}, {50 + side * 28, 36}});
             }
             f.Ellipse(brown, {50, 56}, 30, 30);
             for (const float side : {-1.0f, 1.0f}) {
                 // The eye rims have radius 11 around x 37 and 63, which leaves a gap of 4 between
                 // them.
                 f.Disc(Cream, {50 + side * 13, 50}, 11);
                 f.Disc(Ink, {50 + side * 13, 50}, 5.5f);
                 // The 52 shifts both highlights 2 to the right, so they are not mirrored.
                 f.Disc(White, {52 + side * 13, 48}, 1.8f);
             }
             f.Polygon(gold, {{45, 60}, {55, 60}, {50, 70}});
             return f;
         }},
        {"deer",
         [=] {
             DrawnFigure f;
             for (const float side : {-1.0f, 1.0f}) {
                 // The first line is the main beam; the next two start on it, near y 18 and y 10,
                 // and form the branches.
                 f.Line(dark, {50 + side * 12, 32}, {50 + side * 24, 6}, 4);
                 f.Line(dark, {50 + side * 19, 18}, {50 + side * 32, 14}, 4);
                 f.Line(dark, {50 + side * 22, 10}, {50 + side * 14, 2}, 4);
             }
             // The head goes on after the antlers and hides their lower ends, which lie inside the
             // face at y 32.
             return f.Add(Head(brown, Cream, Ears::Small, Pink, 24, 68));
         }},
        {"bear", [=] { return Head(brown, Color::FromBytes(0xC8, 0xA0, 0x80), Ears::Round, dark); }},
        {"wolf",
         [=] {
             return Head(grey, Color::FromBytes(0xE3, 0xE6, 0xEA), Ears::Pointed,
                         Color::FromBytes(0x50, 0x56, 0x60));
         }},
        {"hare", [=] { return Head(Color::FromBytes(0xB8, 0x9A, 0x7A), Cream, Ears::Long, Pink, 26); }},
        {"lynx",
         [=] {
             DrawnFigure f = Head(gold, Cream, Ears::Tall, dark);
             for (const float side : {-1.0f, 1.0f}) {
                 // The tufts start at the tips of the tall ears, (18, 2) and (82, 2), and end at y
                 // -4, above the square. A change to the Tall shape has to be carried over here.
                 f.Line(dark, {50 + side * 32, 2}, {50 + side * 33, -4}, 3);
                 f.Disc(dark, {50 + side * 20, 62}, 2);
             }
             return f;
         }},
        {"boar",
         [=] {
             DrawnFigure f = Head(dark, Color::FromBytes(0x8A, 0x6A, 0x5A), Ears::Pointed, brown, 30, 66);
             for (const float side : {-1.0f, 1.0f}) {
                 // The tusks point upwards, from about y 70 to the tip at 56, and are added after
                 // Head so that they lie over the muzzle.
                 f.Polygon(Cream, {{50 + side * 9, 70}, {50 + side * 18, 56}, {50 + side * 14, 72}});
             }
             return f;
         }},
        {"mole",
         [=] {
             DrawnFigure f;
             f.Ellipse(Color::FromBytes(0x4A, 0x40, 0x4E), {50, 56}, 30, 26);
             f.Ellipse(Pink, {50, 66}, 9, 7);
             for (const float side : {-1.0f, 1.0f}) {
                 // Level strokes instead of Eyes make the eyes look shut.
                 f.Line(Ink, {50 + side * 14, 48}, {50 + side * 8, 48}, 2.5f);
                 f.Ellipse(Pink, {50 + side * 30, 74}, 9, 6, side * 20);
             }
             return f;
         }},
        {"acorn",
         [=] {
             DrawnFigure f;
             f.Line(dark, {50, 20}, {54, 10}, 4);
             f.Ellipse(Color::FromBytes(0xC0, 0x7A, 0x30), {50, 58}, 22, 28);
             // The cap follows the nut to cover its top, and with a half width of 28 against 22 it
             // sticks out by 6 on each side.
             f.Ellipse(brown, {50, 34}, 28, 13);
             f.Line(dark, {30, 34}, {70, 34}, 2);
             // White at 35% opacity lets the nut's colour show through as a soft gleam.
             f.Ellipse(Color(1, 1, 1, 0.35f), {42, 56}, 5, 12);
             return f;
         }},
        {"dolphin",
         [=] {
             DrawnFigure f = Swimmer(sea, Color::FromBytes(0xC8, 0xDD, 0xF0));
             // The fin's base lies a little below the upper edge of the body, and with the same
             // colour the two merge without a seam.
             f.Polygon(sea, {{42, 40}, {56, 22}, {60, 42}});
             // The snout reaches to x 2, which is 8 beyond the left end of the body at x 10.
             f.Ellipse(sea, {10, 58}, 8, 4);
             return f;
         }},
        {"whale",
         [=] {
             DrawnFigure f =
                 Swimmer(Color::FromBytes(0x3D, 0x5A, 0x98), Color::FromBytes(0xB0, 0xC4, 0xE8), 40, 22);
             // Both jets leave the same point just above the back and part by 6 to either side.
             f.Line(Color::FromBytes(0x9A, 0xD4, 0xF4), {36, 30}, {30, 14}, 3);
             f.Line(Color::FromBytes(0x9A, 0xD4, 0xF4), {36, 30}, {42, 14}, 3);
             return f;
         }},
        {"shark",
         [=] {
             DrawnFigure f = Swimmer(grey, White);
             f.Polygon(grey, {{40, 40}, {54, 14}, {60, 42}});
             for (int i = 0; i < 3; ++i) {
                 // The three gill strokes are at x 34, 38 and 42, behind the eye at x 24.
                 f.Line(Color::FromBytes(0x60, 0x68, 0x74), {34.0f + i * 4, 50}, {34.0f + i * 4, 58}, 1.5f);
             }
             return f;
         }},
        {"turtle",
         [=] {
             DrawnFigure f;
             // Head and feet come before the shell so that it overlaps them; the lighter plates
             // then go on top of it.
             f.Ellipse(Color::FromBytes(0x9C, 0xCC, 0x65), {18, 56}, 10, 8);
             for (const float x : {30.0f, 70.0f}) {
                 f.Ellipse(Color::FromBytes(0x9C, 0xCC, 0x65), {x, 74}, 7, 5);
             }
             f.Ellipse(Color::FromBytes(0x4E, 0x7D, 0x2E), {52, 56}, 32, 22);
             f.Disc(Color::FromBytes(0x7C, 0xA8, 0x45), {52, 54}, 9);
             for (const float x : {34.0f, 70.0f}) {
                 f.Disc(Color::FromBytes(0x7C, 0xA8, 0x45), {x, 56}, 7);
             }
             f.Disc(Ink, {15, 54}, 2);
             return f;
         }},
        {"octopus",
         [=] {
             DrawnFigure f;
             const Color body = Color::FromBytes(0xE0, 0x6C, 0x9F);
             for (int i = 0; i < 6; ++i) {
                 // Six arms start at x 26 to 74 in steps of 9.6. Their ends swing by turns 5 left
                 // and 5 right, and since the count is even the outer ends, 21 and 79, stay
                 // symmetric about 50.
                 const float x = 26 + static_cast<float>(i) * 9.6f;
                 f.Line(body, {x, 56}, {x + (i % 2 == 0 ? -5.0f : 5.0f), 90}, 7);
             }
             f.Ellipse(body, {50, 40}, 26, 28);
             Eyes(f, 44, 10, 5);
             return f;
         }},
        {"crab",
         [=] {
             DrawnFigure f;
             for (const float side : {-1.0f, 1.0f}) {
                 for (int i = 0; i < 3; ++i) {
                     // The ends drop faster than the starts, by 7 against 5 for each leg, so the
                     // legs fan out.
                     f.Line(red, {50 + side * 20, 62.0f + i * 5}, {50 + side * 40, 72.0f + i * 7}, 3.5f);
                 }
                 f.Line(red, {50 + side * 18, 48}, {50 + side * 32, 32}, 4);
                 f.Disc(red, {50 + side * 34, 26}, 9);
                 f.Line(red, {50 + side * 6, 44}, {50 + side * 8, 30}, 3);
                 f.Disc(White, {50 + side * 8, 28}, 4.5f);
                 f.Disc(Ink, {50 + side * 8, 28}, 2.5f);
             }
             // The body comes last to hide the roots of the claw arms and eye stalks.
             f.Ellipse(red, {50, 56}, 26, 16);
             return f;
         }},
        {"seahorse",
         [=] {
             DrawnFigure f;
             const Color body = Color::FromBytes(0xF2, 0xB1, 0x3C);
             f.Ellipse(body, {52, 28}, 13, 11);
             f.Line(body, {42, 26}, {26, 30}, 7);
             f.Ellipse(body, {54, 52}, 13, 18);
             // Both tail strokes meet at (50, 82), which gives the bend; move that point in both
             // lines together.
             f.Line(body, {56, 66}, {50, 82}, 9);
             f.Line(body, {50, 82}, {60, 90}, 7);
             f.Polygon(Color::FromBytes(0xE0, 0x90, 0x20), {{66, 42}, {76, 50}, {66, 60}});
             f.Disc(Ink, {54, 26}, 2.8f);
             return f;
         }},
        {"jellyfish",
         [=] {
             DrawnFigure f;
             const Color body = Color::FromBytes(0xB3, 0x88, 0xFF);
             for (int i = 0; i < 5; ++i) {
                 const float x = 32 + static_cast<float>(i) * 9;
                 // The tentacles start at y 50, behind the bell and the box that are added after
                 // them, so their upper ends do not show.
                 f.Line(body, {x, 50}, {x + (i % 2 == 0 ? 4.0f : -4.0f), 88}, 3.5f);
             }
             f.Ellipse(body, {50, 40}, 28, 22);
             // The box is given by half sizes: it spans x 22 to 78, as wide as the bell, and
             // squares off its lower rim.
             f.Box(body, {50, 50}, 28, 6, 3);
             Eyes(f, 40, 9, 3.5f);
             return f;
         }},
        {"ray",
         [=] {
             DrawnFigure f;
             const Color body = Color::FromBytes(0x6D, 0x7F, 0xA8);
             // The tail starts at y 60, 8 above the lower corner of the body, which then covers
             // the joint.
             f.Line(body, {50, 60}, {50, 94}, 3);
             f.Polygon(body, {{50, 14}, {92, 48}, {50, 68}, {8, 48}});
             Eyes(f, 36, 8, 3);
             return f;
         }},
        {"orca",
         [=] {
             // A larger body than the default, 38 by 19; the fin repeats its colour so that both
             // read as one shape.
             DrawnFigure f = Swimmer(Color::FromBytes(0x22, 0x22, 0x2A), White, 38, 19);
             f.Polygon(Color::FromBytes(0x22, 0x22, 0x2A), {{42, 40}, {50, 12}, {58, 40}});
             f.Ellipse(White, {30, 46}, 6, 3.5f);
             return f;
         }},
        {"starfish",
         [=] {
             DrawnFigure f;
             std::vector<DrawnFigure::Point> star;
             for (int i = 0; i < 10; ++i) {
                 // The ten corners are 36 degrees (0.6283) apart and start at -90 degrees, which
                 // points up because y grows downwards. Even corners are tips at radius 42 and odd
                 // ones notches at 17, so the first tip is at (50, 12).
                 const float angle = -1.5708f + static_cast<float>(i) * 0.6283f;
                 const float r = i % 2 == 0 ? 42.0f : 17.0f;
                 star.emplace_back(50 + r * std::cos(angle), 54 + r * std::sin(angle));
             }
             f.Polygon(Color::FromBytes(0xFF, 0x8A, 0x65), star);
             Eyes(f, 52, 7, 3.5f);
             return f;
         }},
        {"kraken",
         [=] {
             DrawnFigure f;
             const Color body = Color::FromBytes(0x7B, 0x1F, 0xA2);
             for (int i = 0; i < 8; ++i) {
                 const float x = 14 + static_cast<float>(i) * 10.3f;
                 // The upper ends are drawn in to 40% of the distance from the middle, so the arms
                 // fan out: the first runs from x 35.6 to 14. The head covers those ends.
                 f.Line(body, {50 + (x - 50) * 0.4f, 54}, {x, 92}, 6);
             }
             f.Ellipse(body, {50, 36}, 30, 30);
             for (const float side : {-1.0f, 1.0f}) {
                 f.Ellipse(Color::FromBytes(0xFF, 0xD5, 0x4F), {50 + side * 12, 42}, 7, 5);
                 // Narrow upright ellipses, 2 by 4.5 in radius, make slit pupils, which Eyes
                 // cannot draw.
                 f.Ellipse(Ink, {50 + side * 12, 42}, 2, 4.5f);
             }
             return f;
         }},
        {"lion",
         [=] {
             DrawnFigure f;
             // The mane: a ring of tufts round the head.
             for (int i = 0; i < 12; ++i) {
                 // Twelve tufts at steps of 30 degrees (0.5236) close the ring. Neighbours are
                 // about 16.6 apart and have radius 12, so they overlap and leave no gaps.
                 const float angle = static_cast<float>(i) * 0.5236f;
                 f.Disc(Color::FromBytes(0xB0, 0x5A, 0x20),
                        {50 + 32 * std::cos(angle), 54 + 32 * std::sin(angle)}, 12);
             }
             // The head covers the inner part of the tufts; added before them it would lose its
             // rim to the mane.
             return f.Add(Head(gold, Cream, Ears::Small, brown, 27));
         }},
        {"zebra",
         [=] {
             DrawnFigure f = Head(White, Color::FromBytes(0x50, 0x50, 0x58), Ears::Pointed, Ink, 24, 70);
             // The forehead stroke begins at y 28, just inside the top of the face at 26.
             Stripes(f, Ink, 28);
             return f;
         }},
        {"giraffe",
         [=] {
             DrawnFigure f;
             for (const float side : {-1.0f, 1.0f}) {
                 f.Line(brown, {50 + side * 8, 34}, {50 + side * 10, 14}, 4);
                 f.Disc(brown, {50 + side * 10, 13}, 4.5f);
             }
             f.Add(Head(gold, Color::FromBytes(0xF0, 0xD0, 0x90), Ears::Small, brown, 24, 70));
             // Only the first spot spells out std::pair; the type of the list is deduced from it
             // and the other braces follow. The spots are placed unevenly on purpose of pattern,
             // so they are listed instead of mirrored.
             for (const auto& [x, y] :
                  {std::pair{34.0f, 44.0f}, {66.0f, 46.0f}, {40.0f, 72.0f}, {62.0f, 74.0f}}) {
                 f.Disc(brown, {x, y}, 4);
             }
             return f;
         }},
        {"hippo",
         [=] {
             DrawnFigure f = Head(Color::FromBytes(0x9A, 0x8C, 0xB4), Color::FromBytes(0xC4, 0xB6, 0xDA),
                                  Ears::Small, Pink, 30, 66);
             for (const float side : {-1.0f, 1.0f}) {
                 // The nostrils flank the nose that Head has already drawn at y 66 - 5 = 61.
                 f.Disc(Ink, {50 + side * 6, 62}, 2.2f);
             }
             return f;
         }},
        {"cow",
         [=] {
             DrawnFigure f;
             Horns(f, Cream);
             f.Add(Head(White, Pink, Ears::Small, Pink, 28, 68));
             // The patch is on one side only and ends above the eye, whose upper edge is at y
             // 43.5.
             f.Ellipse(Ink, {62, 36}, 8, 5, 20);
             return f;
         }},
        {"pig",
         [=] {
             DrawnFigure f = Head(Pink, Color::FromBytes(0xF8, 0xBB, 0xD0), Ears::Pointed,
                                  Color::FromBytes(0xE0, 0x70, 0x98));
             for (const float side : {-1.0f, 1.0f}) {
                 // The nostrils lie on the muzzle's centre line at y 64, below the nose at 59.
                 f.Disc(Color::FromBytes(0xC0, 0x50, 0x78), {50 + side * 5, 64}, 2.5f);
             }
             return f;
         }},
        {"hen",
         [=] {
             DrawnFigure f;
             for (int i = 0; i < 3; ++i) {
                 // The comb goes behind the head: its discs reach up to y 19 and the head begins
                 // at 24, so only the upper part shows.
                 f.Disc(red, {40.0f + i * 10, 26}, 7);
             }
             f.Add(Bird(White, White, gold));
             // The wattle starts at y 68 and so overlaps the tip of the beak at 70.
             f.Ellipse(red, {50, 74}, 4, 6);
             return f;
         }},
        {"goat",
         [=] {
             DrawnFigure f;
             Horns(f, Color::FromBytes(0x8D, 0x7B, 0x68), 4);
             f.Add(Head(Color::FromBytes(0xE8, 0xE0, 0xD4), Cream, Ears::Small, Pink, 24, 68));
             // The beard begins at y 78, inside the face that ends at 82, so there is no gap at
             // the chin.
             f.Polygon(Color::FromBytes(0xC8, 0xBC, 0xAC), {{44, 78}, {56, 78}, {50, 92}});
             return f;
         }},
        {"tiger",
         [=] {
             DrawnFigure f = Head(orange, White, Ears::Round, Ink);
             Stripes(f, Ink);
             return f;
         }},
        {"parrot",
         [=] {
             DrawnFigure f;
             f.Ellipse(Color::FromBytes(0x43, 0xA0, 0x47), {50, 54}, 29, 30);
             f.Ellipse(Color::FromBytes(0xFF, 0xEB, 0x3B), {50, 62}, 18, 16);
             Eyes(f, 46, 12, 4.5f);
             // The beak has four corners, which the triangle in Bird does not allow, so this head
             // is put together from its own shapes.
             f.Polygon(Color::FromBytes(0x50, 0x50, 0x58), {{42, 54}, {58, 54}, {56, 66}, {50, 74}});
             f.Polygon(red, {{40, 28}, {50, 10}, {60, 28}});
             return f;
         }},
        {"monkey",
         [=] {
             DrawnFigure f;
             for (const float side : {-1.0f, 1.0f}) {
                 // The ears are centred at x 20 and 80, close to the edges of the head at 22 and
                 // 78, and it covers their inner halves.
                 f.Disc(brown, {50 + side * 30, 52}, 10);
                 f.Disc(Color::FromBytes(0xE8, 0xC0, 0x9A), {50 + side * 30, 52}, 5);
             }
             f.Ellipse(brown, {50, 52}, 28, 29);
             f.Ellipse(Color::FromBytes(0xE8, 0xC0, 0x9A), {50, 58}, 19, 20);
             Eyes(f, 50, 8, 4);
             f.Line(dark, {44, 68}, {56, 68}, 2.5f);
             return f;
         }},
        {"sloth",
         [=] {
             DrawnFigure f;
             f.Ellipse(Color::FromBytes(0x9E, 0x86, 0x6C), {50, 54}, 30, 28);
             f.Ellipse(Color::FromBytes(0xE6, 0xD6, 0xBE), {50, 56}, 22, 18);
             for (const float side : {-1.0f, 1.0f}) {
                 // The dark patches share the eyes' offset of 11 and have to come before them.
                 // Their tilt is the reverse of side, so the two slant opposite ways.
                 f.Ellipse(Color::FromBytes(0x5D, 0x47, 0x37), {50 + side * 11, 52}, 8, 5, side * -20);
             }
             Eyes(f, 52, 11, 3);
             Nose(f, 60, Ink, 4);
             return f;
         }},
        {"seal",
         [=] {
             DrawnFigure f;
             f.Ellipse(Color::FromBytes(0x9A, 0xA4, 0xB0), {50, 54}, 30, 28);
             f.Ellipse(Color::FromBytes(0xD0, 0xD6, 0xDE), {50, 64}, 14, 10);
             Eyes(f, 48, 12, 5);
             Nose(f, 59);
             for (const float side : {-1.0f, 1.0f}) {
                 // The whiskers rise by 2 towards their outer ends, from y 64 to 62.
                 f.Line(Ink, {50 + side * 10, 64}, {50 + side * 26, 62}, 1.2f);
             }
             return f;
         }},
        {"penguin",
         [=] {
             DrawnFigure f;
             f.Ellipse(Color::FromBytes(0x26, 0x32, 0x38), {50, 54}, 29, 30);
             // The white face is added over the dark head and leaves a dark rim 9 wide at the
             // sides.
             f.Ellipse(White, {50, 60}, 20, 20);
             Eyes(f, 52, 9, 4);
             f.Polygon(orange, {{44, 60}, {56, 60}, {50, 70}});
             return f;
         }},
        {"walrus",
         [=] {
             DrawnFigure f = Head(Color::FromBytes(0xA0, 0x70, 0x58), Color::FromBytes(0xC8, 0x98, 0x80),
                                  Ears::None, Pink, 30, 62);
             for (const float side : {-1.0f, 1.0f}) {
                 // The tusks end at y 92, 10 below the face, and come after Head so that their
                 // upper ends lie over the muzzle.
                 f.Polygon(Cream, {{50 + side * 5, 68}, {50 + side * 12, 68}, {50 + side * 9, 92}});
             }
             return f;
         }},
        {"puffin",
         [=] {
             DrawnFigure f;
             f.Ellipse(Color::FromBytes(0x26, 0x32, 0x38), {50, 54}, 29, 30);
             f.Ellipse(White, {50, 54}, 21, 20);
             Eyes(f, 50, 11, 3.5f);
             f.Polygon(orange, {{42, 56}, {58, 56}, {50, 74}});
             // The band crosses the beak and has to follow it.
             f.Line(Color::FromBytes(0xFF, 0xC1, 0x07), {43, 62}, {57, 62}, 2);
             return f;
         }},
        {"camel",
         [=] {
             DrawnFigure f;
             const Color sand = Color::FromBytes(0xD4, 0xA5, 0x6A);
             f.Disc(sand, {38, 44}, 15);
             f.Disc(sand, {62, 44}, 15);
             // The box spans y 48 to 72 and takes in the lower parts of the humps, whose tops at y
             // 29 stay visible. The legs start at y 64 within it, all in one colour, so no joints
             // show.
             f.Box(sand, {50, 60}, 34, 12, 10);
             for (const float x : {24.0f, 36.0f, 64.0f, 76.0f}) {
                 f.Line(sand, {x, 64}, {x, 90}, 5);
             }
             f.Line(sand, {82, 58}, {88, 28}, 8);
             f.Ellipse(sand, {92, 26}, 8, 6);
             f.Disc(Ink, {93, 23}, 1.6f);
             return f;
         }},
        {"scorpion",
         [=] {
             DrawnFigure f;
             const Color body = Color::FromBytes(0x8B, 0x4A, 0x2B);
             for (const float side : {-1.0f, 1.0f}) {
                 for (int i = 0; i < 3; ++i) {
                     // The legs spread towards their ends: starts are 6 apart, ends 9.
                     f.Line(body, {50 + side * 10, 58.0f + i * 6}, {50 + side * 28, 62.0f + i * 9}, 3);
                 }
                 f.Line(body, {50 + side * 12, 50}, {50 + side * 26, 38}, 4);
                 f.Disc(body, {50 + side * 28, 34}, 7);
             }
             f.Ellipse(body, {50, 62}, 14, 18);
             // Each tail segment starts where the one before it ended and is thinner, 6, 5 and
             // then 4 wide. The sting sits on the last point, so moving that means moving the
             // polygon too.
             f.Line(body, {50, 78}, {62, 90}, 6);
             f.Line(body, {62, 90}, {78, 74}, 5);
             f.Line(body, {78, 74}, {74, 54}, 4);
             f.Polygon(Ink, {{70, 56}, {78, 54}, {72, 46}});
             return f;
         }},
        {"fennec", [=] { return Head(Color::FromBytes(0xF0, 0xC8, 0x8C), White, Ears::Tall, Pink, 26, 66); }},
        {"lizard",
         [=] {
             DrawnFigure f;
             const Color body = Color::FromBytes(0x7C, 0xB3, 0x42);
             f.Line(body, {62, 60}, {92, 84}, 5);
             for (const float x : {38.0f, 60.0f}) {
                 // Legs go up and down from the body, as seen from above, with each foot 6 nearer
                 // to the head at the left.
                 f.Line(body, {x, 56}, {x - 6, 42}, 4);
                 f.Line(body, {x, 64}, {x - 6, 78}, 4);
             }
             f.Ellipse(body, {48, 60}, 20, 8);
             f.Ellipse(body, {22, 58}, 11, 7);
             f.Disc(Ink, {20, 55}, 2);
             return f;
         }},
        {"frog",
         [=] {
             DrawnFigure f;
             for (const float side : {-1.0f, 1.0f}) {
                 // The eye bulges come before the face, which covers their lower rims and makes
                 // the eyes seem set into it.
                 f.Disc(green, {50 + side * 16, 34}, 11);
                 f.Disc(White, {50 + side * 16, 33}, 7);
                 f.Disc(Ink, {50 + side * 16, 33}, 3.5f);
             }
             f.Ellipse(green, {50, 58}, 34, 24);
             f.Ellipse(Color::FromBytes(0xC5, 0xE1, 0xA5), {50, 66}, 22, 12);
             f.Line(Color::FromBytes(0x33, 0x69, 0x1E), {38, 60}, {62, 60}, 2.5f);
             return f;
         }},
        {"heron",
         [=] {
             DrawnFigure f;
             const Color body = Color::FromBytes(0xB0, 0xBE, 0xC5);
             // The neck comes first, so the head and the body, added later, cover its two ends.
             f.Line(body, {56, 44}, {50, 80}, 10);
             f.Ellipse(body, {58, 34}, 14, 12);
             f.Polygon(gold, {{48, 32}, {48, 40}, {10, 38}});
             f.Line(Ink, {62, 26}, {80, 20}, 2.5f);
             f.Disc(Ink, {56, 32}, 2.5f);
             f.Ellipse(body, {54, 82}, 22, 10);
             return f;
         }},
        {"otter",
         [=] {
             DrawnFigure f = Head(brown, Cream, Ears::Small, dark, 30, 64);
             for (const float side : {-1.0f, 1.0f}) {
                 f.Line(Ink, {50 + side * 10, 66}, {50 + side * 24, 64}, 1.2f);
             }
             return f;
         }},
        {"beaver",
         [=] {
             DrawnFigure f = Head(Color::FromBytes(0x79, 0x4B, 0x2E), Color::FromBytes(0xB8, 0x8A, 0x64),
                                  Ears::Small, dark, 30, 62);
             f.Box(White, {50, 74}, 6, 5, 1);
             // The grey line runs the full height of the white box, y 69 to 79, and splits it into
             // two teeth.
             f.Line(Color::FromBytes(0xB0, 0xB0, 0xB0), {50, 69}, {50, 79}, 1);
             return f;
         }},
    };
}

// What an id the table does not know shows: a paw print.
DrawnFigure Paw() {
    DrawnFigure f;
    const Color pad = Color::FromBytes(0x5D, 0x40, 0x37);
    f.Ellipse(pad, {50, 62}, 18, 15);
    // The four toes mirror each other about x 50: 28 with 72 and 42 with 58.
    f.Disc(pad, {28, 42}, 8);
    f.Disc(pad, {42, 30}, 8);
    f.Disc(pad, {58, 30}, 8);
    f.Disc(pad, {72, 42}, 8);
    return f;
}

}  // namespace

DrawnFigure Figure(const std::string& animal) {
    // The table is built on the first call and kept, and the language guarantees that this happens
    // once even when threads race. Filling it here rather than at start-up also means that Table
    // does not run unless a figure is asked for.
    static const auto table = Table();
    const auto found = table.find(animal);
    // The builder runs on every call, so nothing is cached between calls. The match is exact and
    // case-sensitive: "fox" finds its entry while "Fox" gets the paw.
    return found != table.end() ? found->second() : Paw();
}

}  // namespace Tovak::Application::AnimalFigures
