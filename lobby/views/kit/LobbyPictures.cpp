/*
 * Draws the lobby's pictures in code. The two functions without parameters keep their sprite in a
 * function-local static, so the first call draws it and later calls share it. BannerArt keeps
 * nothing and paints a new texture at each call, so a caller that needs the same strip again has
 * to hold on to the result, as DefaultBannerSprite does.
 */
#include "lobby/views/kit/LobbyKit.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views::LobbyKit {

std::shared_ptr<Engine::Sprite> EmptyHostSprite() {
    static const std::shared_ptr<Engine::Sprite> sprite = Engine::DrawnSprites::Draw(
        {"Lobby/EmptyHost", Engine::SpriteShape::Icon, 256, 256, 0, 0, 0, "\u263A",
         Engine::Color::FromBytes(0x4B, 0x2A, 0x8C), Engine::Color::FromBytes(0xD8, 0xCC, 0xF0)});
    return sprite;
}

std::shared_ptr<Engine::Sprite> BannerArt(Engine::Color from, Engine::Color to) {
    constexpr int width = 480;
    constexpr int height = 180;
    constexpr float radius = 36;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Runs from 0 at the first pixel to 658 / 660 at the last, so the shade is constant
            // along each diagonal.
            const float t = static_cast<float>(x + y) / static_cast<float>(width + height);
            // Integer division cuts x + y into steps of 24 and lights one in four: sums 0 to 23,
            // then 96 to 119.
            const bool band = (x + y) / 24 % 4 == 0;
            const float light = band ? 0.12f : 0;
            // Rounded corners: the distance past the corner's circle fades the pixel out.
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, radius, width - radius);
            const float cy = std::clamp(static_cast<float>(y) + 0.5f, radius, height - radius);
            // Away from the corners and edges the clamp changes nothing, so outside is -36 and
            // alpha 1. Pixel (0, 0) lies 50.2 from the centre (36, 36), so outside is 14.2 and
            // alpha 0.
            const float outside = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius;
            const float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
            // The light moves a channel that share of its way to white: in a band 0.5 becomes
            // 0.56.
            const auto channel = [&](float a, float b) {
                const float value = a + (b - a) * t;
                return static_cast<std::uint8_t>(std::clamp(value + (1 - value) * light, 0.0f, 1.0f) * 255);
            };
            std::uint8_t* pixel = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
            pixel[0] = channel(from.r, to.r);
            pixel[1] = channel(from.g, to.g);
            pixel[2] = channel(from.b, to.b);
            pixel[3] = static_cast<std::uint8_t>(alpha * 255);
        }
    }
    auto texture = Engine::Texture::Create(width, height, "Lobby/BannerArt");
    texture->SetPixels(width, height, std::move(rgba));
    return Engine::Sprite::FromTexture(texture);
}

std::shared_ptr<Engine::Sprite> DefaultBannerSprite() {
    static const std::shared_ptr<Engine::Sprite> sprite =
        BannerArt(Engine::Color::FromBytes(0xEC, 0x40, 0x7A), Engine::Color::FromBytes(0x7E, 0x57, 0xC2));
    return sprite;
}

}  // namespace Tovak::Application::Views::LobbyKit
