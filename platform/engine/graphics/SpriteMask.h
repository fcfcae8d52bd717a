#pragma once

#include <memory>

#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/scene/Looks.h"

namespace Tovak::Engine {

class Sprite;

// Masks the sprite renderers that interact with masks by the shape of its sprite: the pixels whose alpha is
// above the cut-off. Moving the cut-off over a sprite with an alpha ramp makes a fill.
class SpriteMask final : public Renderer {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { ChangeLook(sprite_, std::move(sprite)); }
    float AlphaCutoff() const { return alphaCutoff_; }
    // Clamped to [0, 1].
    void SetAlphaCutoff(float cutoff);

private:
    std::shared_ptr<Engine::Sprite> sprite_;
    float alphaCutoff_ = 0.2f;
};

}  // namespace Tovak::Engine
