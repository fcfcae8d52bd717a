/*
 * Draws a picture pixel by pixel into an RGBA buffer and encodes it as PNG: a vertical gradient
 * with a disc and a ring within it in the middle. The name picks one row of a fixed colour table,
 * and `wide` changes only the width, so both shapes share one drawing loop. No state is kept
 * between calls.
 */
#include "backend/areas/EventArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/graphics/ImageCodec.h"

namespace Tovak::Backend::EventArt {
namespace {

struct Look {
    const char* name;
    std::uint8_t top[3];
    std::uint8_t bottom[3];
    std::uint8_t ball[3];
};

constexpr Look Looks[] = {
    {"bingo", {255, 193, 7}, {230, 81, 0}, {255, 255, 255}},
    {"cards", {3, 169, 244}, {26, 35, 126}, {255, 213, 79}},
    {"items", {139, 195, 74}, {27, 94, 32}, {255, 235, 59}},
    {"animals", {255, 138, 101}, {121, 85, 72}, {255, 255, 255}},
    {"quest", {171, 71, 188}, {49, 27, 146}, {255, 213, 79}},
    {"gift", {240, 98, 146}, {136, 14, 79}, {255, 255, 255}},
};

}  // namespace

std::optional<std::string> Picture(const std::string& name, bool wide) {
    const Look* look = std::find_if(std::begin(Looks), std::end(Looks),
                                    [&name](const Look& candidate) { return name == candidate.name; });
    if (look == std::end(Looks)) {
        return std::nullopt;
    }
    const int height = 128;
    const int width = wide ? 384 : 128;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    const float cx = width / 2.0f;
    const float cy = height / 2.0f;
    const float r = height * 0.36f;
    for (int y = 0; y < height; ++y) {
        // Dividing by `height - 1` makes t exactly 0 on the first row and 1 on the last, so both
        // end colours are reached.
        const float t = static_cast<float>(y) / (height - 1);
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // The disc's size hangs on the height alone: with 128 rows r is 46.08, and the ring
            // lies between about 25.3 and 34.6 pixels from the centre.
            const float distance = std::hypot(x - cx, y - cy);
            const bool band = distance > r * 0.55f && distance < r * 0.75f;
            for (int c = 0; c < 3; ++c) {
                const float sky = look->top[c] + (look->bottom[c] - look->top[c]) * t;
                pixel[c] = static_cast<std::uint8_t>(distance >= r ? sky
                                                     : band        ? look->bottom[c]
                                                                   : look->ball[c]);
            }
            pixel[3] = 255;
        }
    }
    const std::vector<std::uint8_t> png = Engine::ImageCodec::EncodePng(width, height, rgba);
    return std::string(png.begin(), png.end());
}

}  // namespace Tovak::Backend::EventArt
