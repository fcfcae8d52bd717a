#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/scene/Looks.h"

namespace Tovak::Engine {

class Texture;

// A picture to draw: a rectangle of a texture in its pixels (from the lower-left corner, y up), a pivot as
// a fraction of that rectangle, the pixels that make one world unit, and a nine-slice border in pixels
// (x left, y bottom, z right, w top) whose corners keep their size when the sprite is stretched. A sprite of
// an atlas is packed: its rectangle lies in the atlas's texture. Sprites are shared (std::shared_ptr) and
// compared by identity; a destroyed sprite reads as missing to those who test IsAlive.
class Sprite final {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    Sprite(std::shared_ptr<Engine::Texture> texture, Engine::Rect rect, Vector2 pivot, float pixelsPerUnit,
           Vector4 border, std::string name, bool packed);
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // A sprite of the texture; null, with a console error, when the texture is missing, the rectangle does
    // not lie inside it, the pixels per unit are not positive or the border does not fit the rectangle.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Engine::Texture> texture, Engine::Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = DefaultPixelsPerUnit, Vector4 border = {},
                                          std::string name = {});
    // The whole texture, pivot at the centre, the default pixels per unit, named after the texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Engine::Texture> texture);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Engine::Texture>& Texture() const { return texture_; }
    Engine::Rect Rect() const { return rect_; }
    // Where the sprite's pixels lie in its texture (its rectangle: sprites are packed whole).
    Engine::Rect TextureRect() const { return rect_; }
    // The pivot as a fraction of the rectangle, and in pixels from its lower-left corner.
    Vector2 Pivot() const { return pivot_; }
    Vector2 PivotPixels() const { return Vector2::Scale(pivot_, rect_.Size()); }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 Border() const { return border_; }
    bool Packed() const { return packed_; }

    // The size in world units.
    Vector2 Size() const { return rect_.Size() / pixelsPerUnit_; }
    // The rectangle as a fraction of the texture (0 to 1, from the lower-left corner).
    Engine::Rect UV() const;
    // The border as a fraction of the texture's width (x, z) and height (y, w).
    Vector4 UVBorder() const;

    void Destroy() {
        destroyed_ = true;
        Looks::Changed();
    }
    bool IsDestroyed() const { return destroyed_; }

private:
    std::shared_ptr<Engine::Texture> texture_;
    Engine::Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
    std::string name_;
    bool packed_;
    bool destroyed_ = false;
};

}  // namespace Tovak::Engine
