/*
 * Sizes a sprite in layout units and builds the triangles that draw it. BuildMesh compares a key
 * of everything the mesh depends on with the key of the kept one, and calls MakeMesh only when
 * they differ. MakeMesh takes its area from DrawingRect and its scale from PixelsPerUnit, then
 * leaves the geometry to SpriteGeometry. Colour is not part of the mesh, so a fade does not
 * rebuild it.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/Placement.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine {

std::shared_ptr<Engine::Sprite> Image::ActiveSprite() const {
    if (IsAlive(overrideSprite_)) {
        return overrideSprite_;
    }
    return IsAlive(sprite_) ? sprite_ : nullptr;
}

void Image::SetFillAmount(float amount) {
    SetLook(fillAmount_, Mathf::Clamp01(amount));
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The floor keeps the divisions by the multiplier in PreferredSize and MakeMesh away from zero
    // and negative values.
    SetLook(pixelsPerUnitMultiplier_, std::max(multiplier, 0.01f));
}

float Image::PixelsPerUnit() const {
    const auto sprite = ActiveSprite();
    if (sprite == nullptr) {
        return 1;
    }
    const Engine::Canvas* canvas = Canvas();
    // A sprite of 200 pixels per unit on a canvas of 100 gives 2, so 50 sprite pixels cover 25
    // layout units.
    return sprite->PixelsPerUnit() / (canvas != nullptr ? canvas->ReferencePixelsPerUnit() : 100.0f);
}

void Image::SetNativeSize() {
    const auto sprite = ActiveSprite();
    RectTransform* rect = GetRectTransform();
    if (sprite == nullptr || rect == nullptr || (type_ != ImageType::Simple && type_ != ImageType::Filled)) {
        return;
    }
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite->Rect().Size() / PixelsPerUnit());
}

Vector2 Image::PreferredSize() const {
    const auto sprite = ActiveSprite();
    if (sprite == nullptr) {
        return {};
    }
    // Only the borders count, since the middle can shrink to nothing: borders of 12 left and 8
    // right prefer a width of 20 at one pixel per unit.
    if (type_ == ImageType::Sliced || type_ == ImageType::Tiled) {
        const Vector4 border = sprite->Border();
        return Vector2(border.x + border.z, border.y + border.w) /
               (PixelsPerUnit() * pixelsPerUnitMultiplier_);
    }
    return sprite->Rect().Size() / PixelsPerUnit();
}

Rect Image::DrawingRect() const {
    const RectTransform* rectTransform = GetRectTransform();
    Rect rect = rectTransform != nullptr ? rectTransform->Rect() : Rect();
    const auto sprite = ActiveSprite();
    if (!preserveAspect_ || sprite == nullptr || (type_ != ImageType::Simple && type_ != ImageType::Filled) ||
        rect.width <= 0 || rect.height <= 0) {
        return rect;
    }
    const Vector2 pivot = rectTransform->Pivot();
    const float spriteRatio = sprite->Rect().width / sprite->Rect().height;
    // A sprite wider in proportion than the rectangle keeps the full width and loses height;
    // otherwise it keeps the height. A square sprite in 200 x 100 becomes 100 wide, and the 100
    // left over moves x by 50 with a pivot of 0.5, or by 0 with a pivot of 0.
    if (spriteRatio > rect.width / rect.height) {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

// Any new setting that MakeMesh or DrawingRect reads must be added here and to MeshKey, or
// changing it would leave the old mesh in use. The rectangle itself is covered by the placement
// version.
Image::MeshKey Image::CurrentMeshKey() const {
    const auto sprite = ActiveSprite();
    return {Placement::Version(),
            sprite.get(),
            sprite != nullptr && sprite->Texture() != nullptr ? sprite->Texture()->Version() : 0,
            type_,
            preserveAspect_,
            fillCenter_,
            fillMethod_,
            fillOrigin_,
            fillAmount_,
            fillClockwise_,
            pixelsPerUnitMultiplier_};
}

const Mesh2D& Image::BuildMesh() const {
    KeptMesh& kept = *kept_;
    const MeshKey key = CurrentMeshKey();
    // The key holds a bare address, which a new sprite may reuse after the old one is freed; the
    // expired weak pointer reveals that.
    const bool spriteGone = key.sprite != nullptr && kept.sprite.expired();
    // A placement of 0 marks a KeptMesh that has not been filled yet.
    if (kept.key.placement == 0 || !(kept.key == key) || spriteGone) {
        kept.mesh = MakeMesh();
        kept.key = key;
        kept.sprite = ActiveSprite();
    }
    return kept.mesh;
}

Mesh2D Image::MakeMesh() const {
    Mesh2D mesh;
    const Rect target = DrawingRect();
    const auto sprite = ActiveSprite();
    const Rect uv = sprite != nullptr ? sprite->UV() : Rect(0, 0, 1, 1);
    // Layout units for one sprite pixel: with PixelsPerUnit() of 1 and a multiplier of 2, a border
    // of 20 pixels is drawn 10 units wide. The texture border is a share of the texture and is not
    // scaled.
    const float unitsPerPixel = 1 / (PixelsPerUnit() * pixelsPerUnitMultiplier_);
    const Vector4 border = sprite != nullptr ? sprite->Border() * unitsPerPixel : Vector4();
    const Vector4 uvBorder = sprite != nullptr ? sprite->UVBorder() : Vector4();
    switch (type_) {
        case ImageType::Simple:
            SpriteGeometry::AddSimple(mesh, target, uv);
            break;
        case ImageType::Sliced:
            SpriteGeometry::AddSliced(mesh, target, border, uv, uvBorder, fillCenter_);
            break;
        case ImageType::Tiled: {
            Vector2 middle;
            if (sprite != nullptr) {
                // The size of one middle tile is the sprite less its borders, in layout units: 60
                // x 60 with borders of 10 leaves 40 x 40 at one unit per pixel.
                middle =
                    sprite->Rect().Size() * unitsPerPixel - Vector2(border.x + border.z, border.y + border.w);
            }
            SpriteGeometry::AddTiled(mesh, target, border, middle, uv, uvBorder, fillCenter_);
            break;
        }
        case ImageType::Filled:
            SpriteGeometry::AddFilled(mesh, target, uv, fillMethod_, fillOrigin_, fillAmount_,
                                      fillClockwise_);
            break;
    }
    return mesh;
}

}  // namespace Tovak::Engine
