#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tovak::Engine {

// A colour with red, green, blue and alpha in [0, 1] (values outside are kept: blends may overshoot).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}
    // From bytes 0..255.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static Color LerpUnclamped(Color from, Color to, float t);
    static Color Lerp(Color from, Color to, float t);

    // Hue, saturation and value all in [0, 1]; the alpha is 1.
    static Color HSVToRGB(float hue, float saturation, float value);
    struct Hsv {
        float hue = 0;
        float saturation = 0;
        float value = 0;
    };
    static Hsv RGBToHSV(Color color);

    // An HTML colour: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; the short forms
    // double each digit) or one of these names, in any case: black, white, red, green (#008000), lime
    // (#00FF00), blue, yellow, cyan, aqua, magenta, fuchsia, gray, grey, silver, maroon, olive, navy,
    // purple, teal, orange, brown, darkblue, lightblue, and clear or transparent (transparent black).
    // Nothing for any other text.
    static std::optional<Color> TryParseHtml(std::string_view text);
    // "RRGGBB" and "RRGGBBAA", upper-case hex, each channel rounded to the nearest byte after clamping.
    std::string ToHtmlRGB() const;
    std::string ToHtmlRGBA() const;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Channel by channel.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }

    // Equal within float tolerance on every channel.
    bool operator==(Color other) const;
};

}  // namespace Tovak::Engine
