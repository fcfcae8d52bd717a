#pragma once

#include <memory>

#include "platform/engine/graphics/Mesh2D.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Graphic.h"

namespace Tovak::Engine {

class Texture;

// A UI graphic that draws a part of a texture (its UV rectangle, 0 to 1 from the lower-left corner) over its
// rectangle; a plain rectangle of its colour without a live texture.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Engine::Texture>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Engine::Texture> texture) { SetLook(texture_, std::move(texture)); }
    Rect UVRect() const { return uvRect_; }
    void SetUVRect(Rect uv) { SetLook(uvRect_, uv); }

    // Sizes the rectangle to the texture's pixels in the UV rectangle, its anchors meeting.
    void SetNativeSize();
    Mesh2D BuildMesh() const;

private:
    std::shared_ptr<Engine::Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Tovak::Engine
