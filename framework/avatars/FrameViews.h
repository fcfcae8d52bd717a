#pragma once

#include "framework/avatars/AFrameView.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Framework {

// A frame on a UI canvas; the decoration goes under the frame image.
class FrameView : public AFrameView {
public:
    Engine::Ref<Engine::Image> _frameImage;
    using Level = Di::Level<FrameView>;
    using References = Engine::References<&FrameView::_frameImage>;

    bool IsUI() const override { return true; }
    Engine::SceneObject* TemplateRoot() const override {
        return _frameImage ? &_frameImage->Object() : nullptr;
    }
    using AFrameView::SetFrame;
    // No frame sprite (an item without a frame) draws no frame, rather than the image's plain rectangle.
    void SetFrame(std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) override {
        if (Engine::Image* image = _frameImage.Get()) {
            image->SetEnabled(sprite != nullptr);
            image->SetSprite(std::move(sprite));
            image->SetColor(color);
        }
    }
};

// A frame on a sprite renderer in the world.
class FrameSpriteRendererView : public AFrameView {
public:
    Engine::Ref<Engine::SpriteRenderer> _frameImage;
    using Level = Di::Level<FrameSpriteRendererView>;
    using References = Engine::References<&FrameSpriteRendererView::_frameImage>;

    bool IsUI() const override { return false; }
    Engine::SceneObject* TemplateRoot() const override {
        return _frameImage ? &_frameImage->Object() : nullptr;
    }
    using AFrameView::SetFrame;
    void SetFrame(std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) override {
        if (Engine::SpriteRenderer* renderer = _frameImage.Get()) {
            renderer->SetSprite(std::move(sprite));
            renderer->SetColor(color);
        }
    }
};

}  // namespace Tovak::Framework
