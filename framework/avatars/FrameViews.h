#pragma once

#include <memory>
#include <utility>

#include "framework/avatars/AFrameView.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Framework {

// What a frame image showed before its first frame: an item without a frame picture shows it again.
template <class TImage>
struct TemplateFrame {
    bool captured = false;
    std::shared_ptr<Engine::Sprite> sprite;
    Engine::Color color = Engine::Color::White();

    // Keeps the image's own look the first time, then puts the sprite on, or that look back for none.
    // False when there is nothing to show.
    bool Apply(TImage& image, std::shared_ptr<Engine::Sprite> frame, Engine::Color frameColor) {
        if (!captured) {
            captured = true;
            sprite = image.Sprite();
            color = image.Color();
        }
        if (frame == nullptr) {
            image.SetSprite(sprite);
            image.SetColor(color);
            return sprite != nullptr;
        }
        image.SetSprite(std::move(frame));
        image.SetColor(frameColor);
        return true;
    }
};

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
    // No frame sprite (an item without a frame) keeps the layout's own ring; with none, it draws no frame
    // rather than the image's plain rectangle.
    void SetFrame(std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) override {
        if (Engine::Image* image = _frameImage.Get()) {
            image->SetEnabled(templateFrame_.Apply(*image, std::move(sprite), color));
        }
    }

private:
    TemplateFrame<Engine::Image> templateFrame_;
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
    // No frame sprite keeps the layout's own ring.
    void SetFrame(std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) override {
        if (Engine::SpriteRenderer* renderer = _frameImage.Get()) {
            templateFrame_.Apply(*renderer, std::move(sprite), color);
        }
    }

private:
    TemplateFrame<Engine::SpriteRenderer> templateFrame_;
};

}  // namespace Tovak::Framework
