#include "collections/moments/views/MomentsIntroPictures.h"

#include <string>

#include "framework/assets/DrawnFigure.h"

namespace Tovak::Application::Views::MomentsIntroPictures {

namespace {

using Engine::Color;
using Framework::DrawnFigure;

const Color Ink = Color::FromBytes(0x3A, 0x21, 0x6E);
const Color Paper = Color::FromBytes(0xFD, 0xFB, 0xF6);
const Color Shade = Color(0, 0, 0, 0.2f);

// A photo card centred on the square's middle: a white card with its photo, a host smiling in a spotlight
// on the backdrop's colour.
DrawnFigure Card(Color backdrop, Color shirt) {
    DrawnFigure f;
    f.Box(Shade, {52, 53}, 19, 25, 3);
    f.Box(Paper, {50, 50}, 19, 25, 3);
    f.Box(backdrop, {50, 46}, 15, 17, 1.5f);
    f.Disc(Color(1, 0.95f, 0.7f, 0.45f), {50, 40}, 9);
    f.Ellipse(shirt, {50, 61}, 11, 6);
    f.Disc(Color::FromBytes(0x3B, 0x25, 0x1A), {50, 45}, 8);
    f.Disc(Color::FromBytes(0xF6, 0xD2, 0xB4), {50, 47}, 6.5f);
    f.Disc(Ink, {47.5f, 46}, 0.9f).Disc(Ink, {52.5f, 46}, 0.9f);
    f.Box(Ink, {50, 69}, 11, 1.6f, 0.8f);
    return f;
}

// A gift box with its ribbon and bow.
DrawnFigure Gift() {
    const Color box = Color::FromBytes(0xE5, 0x39, 0x35);
    const Color ribbon = Color::FromBytes(0xFF, 0xD5, 0x4F);
    DrawnFigure f;
    f.Box(Shade, {52, 63}, 24, 19, 3);
    f.Box(box, {50, 60}, 24, 19, 3);
    f.Box(Color::FromBytes(0xC6, 0x28, 0x28), {50, 43}, 27, 6, 2);
    f.Box(ribbon, {50, 55}, 5, 25, 1);
    for (const float side : {-1.0f, 1.0f}) {
        f.Ellipse(ribbon, {50 + side * 9, 32}, 10, 6, side * 25);
        f.Ellipse(Color::FromBytes(0xF0, 0xB4, 0x2E), {50 + side * 9, 32}, 4, 2.5f, side * 25);
    }
    f.Disc(ribbon, {50, 35}, 4.5f);
    // Sparkles of the win.
    for (const auto& [x, y] : {DrawnFigure::Point{20, 28}, {80, 26}, {82, 70}}) {
        f.Polygon(Color::White(), {{x, y - 6}, {x + 2, y}, {x, y + 6}, {x - 2, y}});
        f.Polygon(Color::White(), {{x - 6, y}, {x, y + 2}, {x + 6, y}, {x, y - 2}});
    }
    return f;
}

}  // namespace

std::shared_ptr<Engine::Sprite> Step(int step, Color disc, int size) {
    DrawnFigure f;
    f.Disc(disc, {50, 50}, 49);
    const Color pink = Color::FromBytes(0xEC, 0x40, 0x7A);
    const Color blue = Color::FromBytes(0x42, 0xA5, 0xF5);
    const Color green = Color::FromBytes(0x66, 0xBB, 0x6A);
    switch (step) {
        case 0:
            f.Add(Card(pink, blue), 1.15f);
            break;
        case 1:
            // Three cards of a set, each a little behind and aside the next.
            f.Add(Card(green, pink), 0.85f, {-17, -4});
            f.Add(Card(blue, green), 0.85f, {17, -4});
            f.Add(Card(pink, blue), 0.85f, {0, 6});
            break;
        default:
            f.Add(Gift());
            break;
    }
    return f.Draw("Moments/IntroStep" + std::to_string(step), size);
}

}  // namespace Tovak::Application::Views::MomentsIntroPictures
