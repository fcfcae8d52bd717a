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
            const float t = static_cast<float>(x + y) / static_cast<float>(width + height);
            const bool band = (x + y) / 24 % 4 == 0;
            const float light = band ? 0.12f : 0;
            // Rounded corners: the distance past the corner's circle fades the pixel out.
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, radius, width - radius);
            const float cy = std::clamp(static_cast<float>(y) + 0.5f, radius, height - radius);
            const float outside = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius;
            const float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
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

namespace {

// A square frame over a round picture: clear inside the inner circle (`inner` of the outer radius), the
// rim's colour out to the outer circle, the surround's colour in the corners; edges smoothed over a pixel.
std::shared_ptr<Engine::Sprite> RoundFrameSprite(Engine::Color rim, Engine::Color surround, float inner) {
    static std::map<std::string, std::shared_ptr<Engine::Sprite>> drawn;
    const std::string key = fmt::format("{}/{}/{}/{}|{}/{}/{}/{}|{:.3f}", rim.r, rim.g, rim.b, rim.a,
                                        surround.r, surround.g, surround.b, surround.a, inner);
    if (auto found = drawn.find(key); found != drawn.end()) {
        return found->second;
    }
    constexpr int size = 256;
    constexpr float outer = size / 2.0f;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = std::hypot(x + 0.5f - outer, y + 0.5f - outer);
            // How far into the rim (0 inside the picture) and into the corners (0 inside the rim).
            const float intoRim = std::clamp(distance - inner * outer + 0.5f, 0.0f, 1.0f);
            const float intoCorner = std::clamp(distance - outer + 0.5f, 0.0f, 1.0f);
            const auto mix = [intoCorner](float a, float b) { return a + (b - a) * intoCorner; };
            std::uint8_t* pixel = &rgba[static_cast<std::size_t>((y * size + x) * 4)];
            pixel[0] = static_cast<std::uint8_t>(mix(rim.r, surround.r) * 255);
            pixel[1] = static_cast<std::uint8_t>(mix(rim.g, surround.g) * 255);
            pixel[2] = static_cast<std::uint8_t>(mix(rim.b, surround.b) * 255);
            pixel[3] = static_cast<std::uint8_t>(intoRim * mix(rim.a, surround.a) * 255);
        }
    }
    auto texture = Engine::Texture::Create(size, size, "Lobby/RoundFrame");
    texture->SetPixels(size, size, std::move(rgba));
    return drawn[key] = Engine::Sprite::FromTexture(texture);
}

}  // namespace

Engine::Image& AddRoundPicture(Engine::RectTransform& rim, Engine::Color rimColor, Engine::Color surround,
                               float inset, std::string name, std::shared_ptr<Engine::Sprite> sprite) {
    const Engine::Vector2 size = rim.SizeDelta();
    Engine::RectTransform& picture =
        Kit::Centred(rim.Object(), std::move(name), size - Engine::Vector2(inset, inset));
    Engine::Image& image =
        Kit::AddImage(picture, std::move(sprite), Engine::Color::White(), Engine::ImageType::Simple);
    image.SetRaycastTarget(false);
    const float inner = size.x > 0 ? 1 - 2 * inset / size.x : 0;
    Engine::RectTransform& frame = Kit::Centred(rim.Object(), "IMG_RoundFrame", size);
    Kit::AddImage(frame, RoundFrameSprite(rimColor, surround, inner), Engine::Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    return image;
}

}  // namespace Tovak::Application::Views::LobbyKit
