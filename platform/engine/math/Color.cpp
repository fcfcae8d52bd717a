/*
 * Blends colours, converts them between RGB and HSV, and reads and writes them as HTML text.
 * Parsing goes from a name or hex digits to bytes and then to float channels, and formatting goes
 * the other way through Hex. Channels are clamped only on the way to text and in Lerp's factor, so
 * overshooting values survive the other steps.
 */
#include "platform/engine/math/Color.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/engine/math/Mathf.h"

namespace Tovak::Engine {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Values are packed as red, green, blue, alpha from the highest byte down. Names must be in lower
// case, since the lookup lowers only the caller's text, and the array's size has to follow when a
// name is added.
constexpr std::array<NamedColor, 25> namedColors = {{
    {"black", 0x000000FF},       {"white", 0xFFFFFFFF},    {"red", 0xFF0000FF},       {"green", 0x008000FF},
    {"lime", 0x00FF00FF},        {"blue", 0x0000FFFF},     {"yellow", 0xFFFF00FF},    {"cyan", 0x00FFFFFF},
    {"aqua", 0x00FFFFFF},        {"magenta", 0xFF00FFFF},  {"fuchsia", 0xFF00FFFF},   {"gray", 0x808080FF},
    {"grey", 0x808080FF},        {"silver", 0xC0C0C0FF},   {"maroon", 0x800000FF},    {"olive", 0x808000FF},
    {"navy", 0x000080FF},        {"purple", 0x800080FF},   {"teal", 0x008080FF},      {"orange", 0xFFA500FF},
    {"brown", 0xA52A2AFF},       {"darkblue", 0x00008BFF}, {"lightblue", 0xADD8E6FF}, {"clear", 0x00000000},
    {"transparent", 0x00000000},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Marks a character that is no hex digit; 0 could not, being a valid digit.
    return -1;
}

// Folds ASCII capitals in the first text only, so the second must already be in lower case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char ca = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (ca != b[i]) {
            return false;
        }
    }
    return true;
}

// Orange, 0xFFA500FF, unpacks to 255, 165, 0 and 255.
Color FromRgba(std::uint32_t rgba) {
    return Color::FromBytes(static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xFF),
                            static_cast<int>((rgba >> 8) & 0xFF), static_cast<int>(rgba & 0xFF));
}

std::string Hex(float channel) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Clamping keeps the byte in 0..255, and so both digit lookups within the table. A channel of
    // 0.5 becomes 127.5, rounds to 128 and prints as "80".
    const int byte = static_cast<int>(std::lround(Mathf::Clamp01(channel) * 255.0f));
    return {digits[byte >> 4], digits[byte & 0xF]};
}

}  // namespace

Color Color::LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::HSVToRGB(float hue, float saturation, float value) {
    if (saturation <= 0) {
        return {value, value, value, 1};
    }
    // Splits the colour circle into six sectors, with f as the position within one. Hue 0.5 at
    // full saturation and value gives h = 3, sector 3 and f = 0, so the result is (0, 1, 1), cyan.
    const float h = Mathf::Repeat(hue, 1.0f) * 6.0f;
    // The remainder keeps the sector in range should h come out as exactly 6.
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1 - saturation);
    const float q = value * (1 - saturation * f);
    const float t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0:
            return {value, t, p, 1};
        case 1:
            return {q, value, p, 1};
        case 2:
            return {p, value, t, 1};
        case 3:
            return {p, q, value, 1};
        case 4:
            return {t, p, value, 1};
        default:
            return {value, p, q, 1};
    }
}

Color::Hsv Color::RGBToHSV(Color color) {
    const float max = std::fmax(color.r, std::fmax(color.g, color.b));
    const float min = std::fmin(color.r, std::fmin(color.g, color.b));
    const float delta = max - min;
    Hsv hsv;
    hsv.value = max;
    // Black and greys have no hue, and going on would divide by zero. They return hue and
    // saturation 0 with the value already set.
    if (max <= 0 || delta <= 0) {
        return hsv;
    }
    hsv.saturation = delta / max;
    float hue;
    // The largest channel picks the third of the circle, red winning ties. Yellow (1, 1, 0) gives
    // hue 1, which becomes 1/6.
    if (color.r >= max) {
        hue = (color.g - color.b) / delta;
    } else if (color.g >= max) {
        hue = 2 + (color.b - color.r) / delta;
    } else {
        hue = 4 + (color.r - color.g) / delta;
    }
    // Brings negative hues back into range: magenta (1, 0, 1) gives -1, then -1/6, and wraps to
    // 5/6.
    hsv.hue = Mathf::Repeat(hue / 6.0f, 1.0f);
    return hsv;
}

std::optional<Color> Color::TryParseHtml(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.front() != '#') {
        for (const NamedColor& named : namedColors) {
            if (EqualsIgnoringCase(text, named.name)) {
                return FromRgba(named.rgba);
            }
        }
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts opaque, as the 3 and 6 digit forms never set it.
    std::array<int, 4> bytes = {0, 0, 0, 255};
    const bool shortForm = digits.size() <= 4;
    const std::size_t channels = shortForm ? digits.size() : digits.size() / 2;
    for (std::size_t i = 0; i < channels; ++i) {
        if (shortForm) {
            const int d = HexDigit(digits[i]);
            if (d < 0) {
                return std::nullopt;
            }
            // Doubling a digit is d * 16 + d, so "#F80" reads as 255, 136, 0.
            bytes[i] = d * 17;
        } else {
            const int high = HexDigit(digits[2 * i]);
            const int low = HexDigit(digits[2 * i + 1]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            bytes[i] = high * 16 + low;
        }
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHtmlRGB() const {
    return Hex(r) + Hex(g) + Hex(b);
}

std::string Color::ToHtmlRGBA() const {
    return ToHtmlRGB() + Hex(a);
}

bool Color::operator==(Color o) const {
    const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    // Compares the squared distance over all four channels, so small differences add up. The limit
    // is a distance of about 0.00001, far below one byte step of 1/255. Equality is not
    // transitive: two colours that both equal a third may differ from each other.
    return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

}  // namespace Tovak::Engine
