/*
 * Reads a sprite from an image that may be absent, and shows or hides the image's object to match
 * the sprite it is given.
 */
#include "framework/popups/PopUpIconView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

std::shared_ptr<Engine::Sprite> PopUpIconView::SpriteOf(const Engine::Ref<Engine::Image>& image) {
    return image ? image->Sprite() : nullptr;
}

void PopUpIconView::Show(const Engine::Ref<Engine::Image>& image, std::shared_ptr<Engine::Sprite> sprite) {
    Engine::Image* target = image.Get();
    if (target == nullptr) {
        return;
    }
    if (sprite == nullptr) {
        // The previous sprite stays on the hidden image, so reading it back still returns that
        // sprite.
        target->Object().SetActive(false);
        return;
    }
    target->Object().SetActive(true);
    target->SetSprite(std::move(sprite));
}

}  // namespace Tovak::Framework
