// The UI safety operations and the rectangle helpers of Utils.

#include "framework/utils/Utils.h"

#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Framework {

std::optional<std::string> Utils::GetLabelText(Engine::Ref<Engine::AText> label) {
    // No value means no label, while a label without text gives an empty string, so callers can
    // tell the two apart.
    if (!label) {
        return std::nullopt;
    }
    return label->Text();
}

void Utils::SetLabelText(Engine::Ref<Engine::AText> label, std::string_view value,
                         std::string_view defaultValue) {
    if (!label) {
        return;
    }
    // An empty value with the default "0" shows "0"; with no default as well, the label is hidden.
    const std::string_view text = value.empty() ? defaultValue : value;
    if (text.empty()) {
        // Returns before SetText, so a hidden label keeps its previous text.
        label->Object().SetActive(false);
        return;
    }
    // Needed because an earlier call with an empty result may have hidden the object. Without it
    // the new text would be set but stay out of sight.
    label->Object().SetActive(true);
    label->SetText(std::string(text));
}

void Utils::SetInteractable(Engine::Ref<Engine::Button> button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

Rx::Observable<Rx::Unit> Utils::OnClickAsObservableSafe(Engine::Ref<Engine::Button> button) {
    if (!button) {
        // Callers can subscribe without checking the button first; they simply get no clicks.
        return Rx::Observable<>::Never<Rx::Unit>();
    }
    return Rx::Observable<>::FromEvent(button->OnClick(), button->Token());
}

void Utils::SetInteractable(Engine::Ref<SpriteRendererButton> button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

Rx::Observable<Rx::Unit> Utils::OnClickAsObservableSafe(Engine::Ref<SpriteRendererButton> button) {
    if (!button) {
        return Rx::Observable<>::Never<Rx::Unit>();
    }
    return Rx::Observable<>::FromEvent(button->onClick(), button->Token());
}

void Utils::SetSceneObjectActive(Engine::Ref<Engine::Component> component, bool active) {
    if (component) {
        // Switches the whole object that holds the component, so its other components are affected
        // too.
        component->Object().SetActive(active);
    }
}

Engine::Rect Utils::RectTransformToScreenSpace(const Engine::RectTransform& element, int screenHeight) {
    const Engine::Vector3 position = element.Position();
    const Engine::Vector2 anchored = element.AnchoredPosition();
    const Engine::Vector3 scale = element.LossyScale();
    const Engine::Rect rect = element.Rect();
    // The y axis is flipped: with a screen height of 1080, position y 200 and anchored y 30, the
    // result is 850. Width and height use the world scale, so a width of 100 at scale 0.5 is 50.
    return {position.x + anchored.x, static_cast<float>(screenHeight) - position.y - anchored.y,
            rect.width * scale.x, rect.height * scale.y};
}

Engine::Rect Utils::CheckTextureOnMinSize(const Engine::Texture& texture, Engine::Rect rect) {
    return CheckTextureOnMinSize(texture.Width(), texture.Height(), rect);
}

Engine::Rect Utils::CheckTextureOnMinSize(int textureWidth, int textureHeight, Engine::Rect rect) {
    const auto width = static_cast<float>(textureWidth);
    const auto height = static_cast<float>(textureHeight);
    // This case must come first, since the two single-side tests below would also match it and
    // trim only one side. It also drops the corner to (0, 0), which they keep. For a 100 by 50
    // texture, a 200 by 80 rectangle at (10, 10) becomes 100 by 50 at (0, 0), while a 200 by 40
    // one becomes 100 by 40 at (10, 10).
    if (rect.width > width && rect.height > height) {
        return {0, 0, width, height};
    }
    if (rect.height > height) {
        return {rect.x, rect.y, rect.width, height};
    }
    if (rect.width > width) {
        return {rect.x, rect.y, width, rect.height};
    }
    // Sides equal to or smaller than the texture's are left as they are; nothing is enlarged.
    return rect;
}

}  // namespace Tovak::Framework
