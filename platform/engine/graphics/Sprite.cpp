/*
 * Makes sprites from a texture and converts their pixel measures into fractions of that texture.
 * Create checks its arguments one after another, reports the first that fails to the console and
 * returns null; FromTexture prepares arguments for the whole texture and goes through the same
 * checks. The constructor checks nothing, so code calling it directly must supply valid values. UV
 * and UVBorder are worked out from the texture's current size on each call.
 */
#include "platform/engine/graphics/Sprite.h"

#include "platform/core/Console.h"
#include "platform/engine/graphics/Texture.h"

namespace Tovak::Engine {

Sprite::Sprite(std::shared_ptr<Engine::Texture> texture, Engine::Rect rect, Vector2 pivot,
               float pixelsPerUnit, Vector4 border, std::string name, bool packed)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border),
      name_(std::move(name)),
      packed_(packed) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Engine::Texture> texture, Engine::Rect rect,
                                       Vector2 pivot, float pixelsPerUnit, Vector4 border, std::string name) {
    // Holds the name by reference, so it may only be used before the name is moved into the sprite
    // at the end.
    auto refuse = [&name](const std::string& why) {
        Core::Console::Error("Cannot make the sprite \"" + name + "\": " + why);
        return nullptr;
    };
    if (!IsAlive(texture)) {
        return refuse("it has no texture");
    }
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    // The sizes are tested as !(x > 0) so that NaN is refused along with zero and negative values.
    if (!(rect.width > 0) || !(rect.height > 0) || rect.x < 0 || rect.y < 0 || rect.x + rect.width > width ||
        rect.y + rect.height > height) {
        return refuse("its rectangle does not lie inside the texture");
    }
    if (!(pixelsPerUnit > 0)) {
        return refuse("its pixels per unit must be positive");
    }
    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > rect.width ||
        border.y + border.w > rect.height) {
        return refuse("its border does not fit its rectangle");
    }
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border, std::move(name),
                                    false);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Engine::Texture> texture) {
    if (!IsAlive(texture)) {
        // Create tests the texture before the rectangle, so the empty rectangle is not looked at
        // and the error is reported there.
        return Create(std::move(texture), {});
    }
    const Engine::Rect whole(0, 0, static_cast<float>(texture->Width()),
                             static_cast<float>(texture->Height()));
    // Read before the texture is moved into the call below.
    std::string name = texture->Name();
    return Create(std::move(texture), whole, {0.5f, 0.5f}, DefaultPixelsPerUnit, {}, std::move(name));
}

Engine::Rect Sprite::UV() const {
    // A missing texture or a zero size divides by 1 instead of 0. In a 200 x 100 texture the
    // rectangle (50, 25, 100, 50) gives (0.25, 0.25, 0.5, 0.5).
    const float width =
        texture_ != nullptr && texture_->Width() > 0 ? static_cast<float>(texture_->Width()) : 1;
    const float height =
        texture_ != nullptr && texture_->Height() > 0 ? static_cast<float>(texture_->Height()) : 1;
    return {rect_.x / width, rect_.y / height, rect_.width / width, rect_.height / height};
}

Vector4 Sprite::UVBorder() const {
    const Engine::Rect uv = UV();
    const float toU = rect_.width > 0 ? uv.width / rect_.width : 0;
    const float toV = rect_.height > 0 ? uv.height / rect_.height : 0;
    return {border_.x * toU, border_.y * toV, border_.z * toU, border_.w * toV};
}

}  // namespace Tovak::Engine
