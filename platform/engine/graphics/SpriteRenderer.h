#pragma once

#include <memory>

#include "platform/engine/graphics/Mesh2D.h"
#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Looks.h"
#include "platform/engine/scene/Placement.h"

namespace Tovak::Engine {

class Sprite;

enum class SpriteDrawMode {
    // The sprite at its own size.
    Simple,
    // Nine slices over Size(): the border keeps its size.
    Sliced,
    // Nine slices over Size(), the middle parts repeated at their own size.
    Tiled,
};

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite on a world object, in world units (the sprite's pixels over its pixels per unit), with its
// pivot at the object's origin, tinted by its colour.
class SpriteRenderer final : public Renderer {
public:
    static constexpr bool soughtByDrawing = true;

    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
    // A renderer that had no size takes the sprite's.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { SetLook(color_, color); }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) {
        flipX_ = flip;
        Placement::HitsChanged();
    }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) {
        flipY_ = flip;
        Placement::HitsChanged();
    }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) {
        drawMode_ = mode;
        Placement::HitsChanged();
    }
    SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { SetLook(maskInteraction_, interaction); }

    // The drawn size in world units: the sprite's for Simple (zero without a sprite), the size set for
    // Sliced and Tiled.
    Vector2 Size() const;
    void SetSize(Vector2 size) {
        size_ = size;
        Placement::HitsChanged();
    }

    // The drawn rectangle in the object's space; empty without a live sprite.
    Rect LocalRect() const;
    // The triangles to draw, in the object's space, with the sprite's texture coordinates.
    Mesh2D BuildMesh() const;
    Bounds WorldBounds() const override;

private:
    std::shared_ptr<Engine::Sprite> sprite_;
    Engine::Color color_ = Engine::Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
    Vector2 size_;
};

}  // namespace Tovak::Engine
