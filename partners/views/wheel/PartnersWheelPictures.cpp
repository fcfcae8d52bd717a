/*
 * Draws the wheel's shapes in code, so no image files are needed for them. Wedge and Pointer each
 * describe their shape as a test of whether a point lies inside, and Painted samples that test to
 * make a smooth-edged sprite.
 */
#include "partners/views/wheel/PartnersWheelPictures.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"

namespace Tovak::Application::Views::PartnersWheelPictures {
namespace {

constexpr float Pi = 3.14159265f;

// White pixels whose alpha is the share of four samples inside the shape; y counts up from the bottom row.
std::shared_ptr<Engine::Sprite> Painted(int width, int height, std::string name,
                                        std::function<bool(float, float)> inside) {
    // The painter runs later, so it captures the sizes and the shape test by value; references to
    // these parameters would be dangling by then.
    auto texture = Engine::Texture::CreateDeferred(width, height, name, [width, height, inside] {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                                       255);
        for (int row = 0; row < height; ++row) {
            // Rows are stored from the top, while shapes count y from the bottom: in a height of
            // 10, row 0 is y 9.
            const int y = height - 1 - row;
            for (int x = 0; x < width; ++x) {
                int hits = 0;
                for (const float dx : {0.25f, 0.75f}) {
                    for (const float dy : {0.25f, 0.75f}) {
                        hits += inside(static_cast<float>(x) + dx, static_cast<float>(y) + dy) ? 1 : 0;
                    }
                }
                // Writes the fourth byte of the pixel, its alpha; colour stays at 255. Two hits
                // out of four give 2 * 255 / 4 = 127.
                rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                         4 +
                     3] = static_cast<std::uint8_t>(hits * 255 / 4);
            }
        }
        return rgba;
    });
    return Engine::Sprite::Create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)},
                                  {0.5f, 0.5f}, Engine::Sprite::DefaultPixelsPerUnit, {}, std::move(name));
}

}  // namespace

std::shared_ptr<Engine::Sprite> Wedge(int wedges, int radius) {
    // Half the wedge's angle, measured to each side of straight up. The count must be above zero.
    const float half = Pi / static_cast<float>(wedges);
    // The chord at the rim plus two spare pixels: 4 wedges at radius 100 give 141.4, rounded up to
    // 142, so 144 wide.
    const int width = static_cast<int>(std::ceil(2 * static_cast<float>(radius) * std::sin(half))) + 2;
    const int height = radius + 1;
    const float r = static_cast<float>(radius);
    return Painted(width, height, "PartnersWheelWedge" + std::to_string(wedges), [=](float x, float y) {
        // Measures x from the middle, where the tip is. Passing dx first to atan2 makes the angle
        // 0 point straight up.
        const float dx = x - static_cast<float>(width) / 2;
        // A thin gap between neighbours.
        return std::sqrt(dx * dx + y * y) <= r && std::abs(std::atan2(dx, y)) <= half - 0.01f;
    });
}

std::shared_ptr<Engine::Sprite> Pointer(int width, int height) {
    // The allowed distance from the middle grows with y: at 20 by 10, y 5 allows 5 to each side.
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    return Painted(width, height, "PartnersWheelPointer", [=](float x, float y) {
        // The tip at the bottom middle, the base along the top.
        return std::abs(x - w / 2) <= (w / 2) * (y / h);
    });
}

}  // namespace Tovak::Application::Views::PartnersWheelPictures
