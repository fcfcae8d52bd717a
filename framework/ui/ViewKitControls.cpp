#include "framework/ui/ViewKitControls.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Framework::ViewKit {

Engine::Image& AddPill(Engine::RectTransform& rect, Engine::Color color) {
    // The pill's sprite is 64 pixels high with ends of 32: scaled so that its ends are half the height.
    constexpr float SpriteHeight = 64;
    Engine::Image& image = AddImage(rect, "UI/Pill", color);
    const float height = rect.SizeDelta().y;
    if (height > 0) {
        image.SetPixelsPerUnitMultiplier(SpriteHeight / height);
    }
    return image;
}

CaptionedButton AddCaptionedButton(Engine::RectTransform& rect, Engine::Color color, Caption caption,
                                   const char* sprite) {
    Engine::Image& face = AddImage(rect, sprite, color);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    // The button's colour tint darkens the face while it is pressed.
    button.SetTargetGraphic(&face);
    Engine::Label& label = AddLabel(Inset(rect.Object(), std::move(caption.name), caption.inset),
                                    std::move(caption.text), caption.size, caption.color);
    label.SetWordWrapping(caption.wrap);
    return {button, face, label};
}

CaptionedButton AddCaptionedButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                   Engine::Vector2 size, Engine::Color color, Caption caption) {
    return AddCaptionedButton(PlaceFromTop(parent, std::move(name), at, size), color, std::move(caption));
}

}  // namespace Tovak::Framework::ViewKit
