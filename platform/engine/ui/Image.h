#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/graphics/Mesh2D.h"
#include "platform/engine/graphics/SpriteGeometry.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Graphic.h"

namespace Tovak::Engine {

class Sprite;

enum class ImageType {
    // The sprite stretched over the rectangle.
    Simple,
    // Nine slices: the sprite's border keeps its size.
    Sliced,
    // Nine slices, the middle parts repeated at their own size.
    Tiled,
    // A part of the sprite, by the fill method and amount.
    Filled,
};

// A UI graphic that draws a sprite over its rectangle (a plain rectangle of its colour without one). Sizes
// follow the canvas: a sprite pixel is 1 / PixelsPerUnit() layout units, so at the sprite's default 100
// pixels per unit and the canvas's 100 reference pixels, a pixel is a layout unit.
class Image : public Graphic {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { SetLook(sprite_, std::move(sprite)); }
    // Shown instead of the sprite while set (and alive), without replacing it.
    const std::shared_ptr<Engine::Sprite>& OverrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> sprite) {
        SetLook(overrideSprite_, std::move(sprite));
    }
    // The sprite drawn: the override, else the sprite; null when neither is alive.
    std::shared_ptr<Engine::Sprite> ActiveSprite() const;

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { SetLook(type_, type); }
    // Simple and filled images keep the sprite's aspect inside their rectangle, placed by the pivot.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { SetLook(preserveAspect_, preserve); }
    // Sliced and tiled images draw their middle part.
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { SetLook(fillCenter_, fill); }
    Engine::FillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(Engine::FillMethod method) { SetLook(fillMethod_, method); }
    // Which edge or corner a fill starts from (see FillMethod).
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { SetLook(fillOrigin_, origin); }
    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { SetLook(fillClockwise_, clockwise); }
    // Scales the pixels per unit of the border and tiles of sliced and tiled images.
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    // Values below 0.01 are taken as 0.01.
    void SetPixelsPerUnitMultiplier(float multiplier);

    // Sprite pixels per layout unit: the sprite's pixels per unit over the canvas's reference pixels per
    // unit (100 outside a canvas); 1 without a sprite.
    float PixelsPerUnit() const;
    // Sizes the rectangle to the sprite's pixels (simple and filled images), its anchors meeting.
    void SetNativeSize();
    // The sprite's size in layout units (its border's for sliced and tiled images); 0 without a sprite.
    float PreferredWidth() const { return PreferredSize().x; }
    float PreferredHeight() const { return PreferredSize().y; }

    // The part of the rectangle drawn (in the object's space), the aspect kept when asked.
    Rect DrawingRect() const;
    // The triangles to draw, in the object's space, with the sprite's texture coordinates (the whole white
    // texture without a sprite). Kept until the image's settings, its sprite or anything that places objects
    // changes (see Placement).
    const Mesh2D& BuildMesh() const;

private:
    Vector2 PreferredSize() const;
    Mesh2D MakeMesh() const;

    // What the kept mesh was made from.
    struct MeshKey {
        std::uint64_t placement = 0;
        const Engine::Sprite* sprite = nullptr;
        std::uint64_t textureVersion = 0;
        ImageType type = ImageType::Simple;
        bool preserveAspect = false;
        bool fillCenter = true;
        Engine::FillMethod fillMethod = Engine::FillMethod::Radial360;
        int fillOrigin = 0;
        float fillAmount = 1;
        bool fillClockwise = true;
        float pixelsPerUnitMultiplier = 1;
        bool operator==(const MeshKey&) const = default;
    };
    MeshKey CurrentMeshKey() const;
    struct KeptMesh {
        MeshKey key;
        // Tells a sprite gone (and maybe another at its address) from the one the mesh was made of.
        std::weak_ptr<Engine::Sprite> sprite;
        Mesh2D mesh;
    };
    mutable NotCopied<KeptMesh> kept_;

    std::shared_ptr<Engine::Sprite> sprite_;
    std::shared_ptr<Engine::Sprite> overrideSprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    Engine::FillMethod fillMethod_ = Engine::FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace Tovak::Engine
