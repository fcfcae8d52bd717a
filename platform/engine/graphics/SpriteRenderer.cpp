/*
 * Turns a sprite and the renderer's draw settings into a mesh in the object's space. Size picks
 * the extent by draw mode, LocalRect places it around the pivot, and BuildMesh fills that
 * rectangle by way of SpriteGeometry and then applies the flips. WorldBounds measures the finished
 * mesh, so it follows the same settings. Without a live sprite the mesh stays empty.
 */
#include "platform/engine/graphics/SpriteRenderer.h"

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteGeometry.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Placement.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    SetLook(sprite_, std::move(sprite));
    Placement::HitsChanged();
    // Only a size of exactly zero on both axes is replaced, so a size set earlier survives a
    // change of sprite.
    if (IsAlive(sprite_) && size_.x == 0 && size_.y == 0) {
        size_ = sprite_->Size();
    }
}

Vector2 SpriteRenderer::Size() const {
    if (drawMode_ == SpriteDrawMode::Simple) {
        return IsAlive(sprite_) ? sprite_->Size() : Vector2::Zero();
    }
    return size_;
}

Rect SpriteRenderer::LocalRect() const {
    if (!IsAlive(sprite_)) {
        return {};
    }
    const Vector2 size = Size();
    const Vector2 pivot = sprite_->Pivot();
    // Puts the pivot at the origin: a 2 x 1 sprite with pivot (0.5, 0.5) starts at (-1, -0.5).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Mesh2D SpriteRenderer::BuildMesh() const {
    Mesh2D mesh;
    if (!IsAlive(sprite_)) {
        return mesh;
    }
    const Rect target = LocalRect();
    const Rect uv = sprite_->UV();
    const float unitsPerPixel = 1 / sprite_->PixelsPerUnit();
    const Vector4 border = sprite_->Border() * unitsPerPixel;
    switch (drawMode_) {
        case SpriteDrawMode::Simple:
            SpriteGeometry::AddSimple(mesh, target, uv);
            break;
        case SpriteDrawMode::Sliced:
            SpriteGeometry::AddSliced(mesh, target, border, uv, sprite_->UVBorder(), true);
            break;
        case SpriteDrawMode::Tiled: {
            // The unstretched middle in world units: 64 pixels with borders of 16 at 100 pixels
            // per unit leave 0.32.
            const Vector2 middle(sprite_->Size().x - border.x - border.z,
                                 sprite_->Size().y - border.y - border.w);
            SpriteGeometry::AddTiled(mesh, target, border, middle, uv, sprite_->UVBorder(), true);
            break;
        }
    }
    // Negating positions mirrors about the pivot, not the rectangle's centre, and leaves texture
    // coordinates alone.
    if (flipX_ || flipY_) {
        for (Vertex2D& vertex : mesh.vertices) {
            vertex.position = {flipX_ ? -vertex.position.x : vertex.position.x,
                               flipY_ ? -vertex.position.y : vertex.position.y};
        }
    }
    return mesh;
}

Bounds SpriteRenderer::WorldBounds() const {
    const Mesh2D mesh = BuildMesh();
    if (mesh.Empty()) {
        return Renderer::WorldBounds();
    }
    const Transform& transform = GetTransform();
    const Rect local = mesh.Bounds();
    // Starts as a point and grows over all four corners, since a rotation can make any of them the
    // outermost.
    Bounds bounds(transform.TransformPoint({local.x, local.y, 0}), Vector3::Zero());
    for (const Vector3 corner : {Vector3(local.XMax(), local.y, 0), Vector3(local.x, local.YMax(), 0),
                                 Vector3(local.XMax(), local.YMax(), 0)}) {
        bounds.Encapsulate(transform.TransformPoint(corner));
    }
    return bounds;
}

}  // namespace Tovak::Engine
