#pragma once

#include <memory>

namespace Tovak::Engine {

class Sprite;

// The sprites of a selectable's sprite-swap transition; the normal state (and a state without a sprite)
// shows the image's own sprite.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;

    bool operator==(const SpriteState&) const = default;
};

}  // namespace Tovak::Engine
