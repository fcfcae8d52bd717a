/*
 * Gathers the textures under a root, finishes the waiting painting and only then tests each
 * texture, so that a picture still in the queue is not reported. The test itself may release
 * pixels.
 */
#include "platform/engine/testing/PaintedAhead.h"

#include <memory>

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Engine::Testing {

std::vector<std::string> PicturesNotPaintedAheadAndKept(const SceneObject& root) {
    std::vector<std::shared_ptr<Texture>> pictures;
    const auto add = [&pictures](const std::shared_ptr<Sprite>& sprite) {
        if (sprite != nullptr && sprite->Texture() != nullptr) {
            pictures.push_back(sprite->Texture());
        }
    };
    for (const Image* image : root.GetComponentsInChildren<Image>(true)) {
        add(image->Sprite());
    }
    for (const SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>(true)) {
        add(renderer->Sprite());
    }
    // A non-empty answer, so that a test expecting no misses cannot pass on a root that shows
    // nothing.
    if (pictures.empty()) {
        return {"no pictures"};
    }
    while (Texture::PaintOneAhead()) {
    }
    std::vector<std::string> missed;
    for (const std::shared_ptr<Texture>& picture : pictures) {
        // The order matters: a release is tried only on a picture that holds pixels.
        if (!picture->HoldsPixels() || picture->ReleasePainted()) {
            missed.push_back(picture->Name());
        }
    }
    return missed;
}

}  // namespace Tovak::Engine::Testing
