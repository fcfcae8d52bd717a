/*
 * Shows a square picture as a disc by laying a drawn frame over it, so the picture itself is never
 * cut. AddRoundPicture builds the two images inside the rim and turns the inset into the inner
 * circle's share of the radius. RoundFrameSprite paints the frame for those colours and that share
 * once, then hands the same sprite to later callers.
 */
#include "framework/ui/RoundPicture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/ui/ViewKit.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework::ViewKit {

namespace {

// A square frame over a round picture: clear inside the inner circle (`inner` of the outer radius), the
// rim's colour out to the outer circle, the surround's colour in the corners; edges smoothed over a pixel.
std::shared_ptr<Engine::Sprite> RoundFrameSprite(Engine::Color rim, Engine::Color surround, float inner) {
    static std::map<std::string, std::shared_ptr<Engine::Sprite>> drawn;
    // The share is keyed to three decimals, so 0.9001 and 0.9004 get one sprite. The map shares
    // ownership, so a sprite once drawn stays for the rest of the run.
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
            // Measured from pixel centres. With inner 0.9 the clear circle ends at 115.2: up to
            // 114.7 a pixel is clear, at 115.2 it is half covered, from 115.7 it is wholly rim.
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
    auto texture = Engine::Texture::Create(size, size, "UI/RoundFrame");
    texture->SetPixels(size, size, std::move(rgba));
    return drawn[key] = Engine::Sprite::FromTexture(texture);
}

}  // namespace

Engine::Image& AddRoundPicture(Engine::RectTransform& rim, Engine::Color rimColor, Engine::Color surround,
                               float inset, std::string name, std::shared_ptr<Engine::Sprite> sprite) {
    const Engine::Vector2 size = rim.SizeDelta();
    Engine::RectTransform& picture =
        Centred(rim.Object(), std::move(name), size - Engine::Vector2(inset, inset));
    Engine::Image& image =
        AddImage(picture, std::move(sprite), Engine::Color::White(), Engine::ImageType::Simple);
    image.SetRaycastTarget(false);
    // A rim 200 wide with an inset of 10 gives 0.9: the clear circle has radius 90 while the
    // picture reaches 95 from the centre, so its edge lies under the ring. A rim of no width gives
    // 0 and avoids the division.
    const float inner = size.x > 0 ? 1 - 2 * inset / size.x : 0;
    Engine::RectTransform& frame = Centred(rim.Object(), "IMG_RoundFrame", size);
    AddImage(frame, RoundFrameSprite(rimColor, surround, inner), Engine::Color::White(),
             Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    return image;
}

}  // namespace Tovak::Framework::ViewKit
