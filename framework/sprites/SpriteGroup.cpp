/*
 * Writes the shared alpha to each renderer whose reference still resolves; an empty list does
 * nothing.
 */
#include "framework/sprites/SpriteGroup.h"

#include "framework/utils/ColorExtensions.h"

namespace Tovak::Framework {

void SpriteGroup::OnLateUpdate() {
    for (const auto& sprite : _sprites) {
        if (Engine::SpriteRenderer* renderer = sprite.Get()) {
            SetAlpha(*renderer, _alpha);
        }
    }
}

}  // namespace Tovak::Framework
