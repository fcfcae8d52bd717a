/*
 * Walks a scene subtree and hands the texture of each image's and sprite renderer's sprite to
 * Texture::KeepPaintedAhead.
 */
#include "platform/engine/render/PicturesPaintedAhead.h"

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Engine {

namespace {

void PaintAhead(const std::shared_ptr<Sprite>& sprite) {
    // An image or renderer may have no sprite set; it is passed over.
    if (sprite != nullptr) {
        Texture::KeepPaintedAhead(sprite->Texture());
    }
}

}  // namespace

void PaintPicturesAhead(const SceneObject& root) {
    // The argument true takes in inactive objects, whose pictures have not been needed yet.
    for (const Image* image : root.GetComponentsInChildren<Image>(true)) {
        PaintAhead(image->Sprite());
    }
    for (const SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>(true)) {
        PaintAhead(renderer->Sprite());
    }
}

}  // namespace Tovak::Engine
