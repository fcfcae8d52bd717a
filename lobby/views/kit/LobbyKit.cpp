#include "lobby/views/kit/LobbyKit.h"

#include "framework/popups/GenericPopUpTemplate.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/Toggle.h"

namespace Tovak::Application::Views::LobbyKit {

Engine::RectTransform& Stretch(Engine::SceneObject& parent, std::string name) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

Engine::Image& Fill(Engine::SceneObject& parent, std::string name, Engine::Color color) {
    Engine::Image& image = Stretch(parent, std::move(name)).Object().AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

Engine::RectTransform& PlaceFromTopLeft(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                        Engine::Vector2 size) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({at.x, -at.y});
    rect.SetSizeDelta(size);
    return rect;
}

Engine::Image& AddPill(Engine::RectTransform& rect, Engine::Color color) {
    // The pill's sprite is 64 pixels high with ends of 32: scaled so that its ends are half the height.
    constexpr float SpriteHeight = 64;
    Engine::Image& image = Kit::AddImage(rect, "UI/Pill", color);
    const float height = rect.SizeDelta().y;
    if (height > 0) {
        image.SetPixelsPerUnitMultiplier(SpriteHeight / height);
    }
    return image;
}

Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                          Engine::Vector2 size, std::string caption, Engine::Color color, float fontSize,
                          Engine::Color captionColor) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Engine::Image& face = Kit::AddImage(rect, "UI/Button", color);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Caption", 20), std::move(caption), fontSize, captionColor);
    return button;
}

Engine::Button& AddIconButton(Engine::SceneObject& parent, std::string name, const char* icon,
                              Engine::Color disc, float size) {
    Engine::RectTransform& rect = Kit::Centred(parent, std::move(name), {size, size});
    Engine::Image& face = Kit::AddImage(rect, "UI/Circle", disc, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(rect.Object(), "Icon", {size * 0.6f, size * 0.6f}), icon,
                  Engine::Color::White(), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

Engine::Toggle& AddSwitch(Engine::SceneObject& parent, std::string name, Engine::Vector2 size) {
    Engine::RectTransform& rect = Kit::Centred(parent, std::move(name), size);
    Engine::Image& track = AddPill(rect, Engine::Color::FromBytes(90, 70, 130));
    Engine::RectTransform& on = Kit::Centred(rect.Object(), "IMG_On", size);
    Engine::Image& onImage = AddPill(on, Kit::Palette::Green);
    onImage.SetRaycastTarget(false);
    Engine::RectTransform& knob = Kit::Centred(on.Object(), "IMG_Knob", {size.y - 12, size.y - 12});
    knob.SetAnchors({1, 0.5f}, {1, 0.5f});
    knob.SetAnchoredPosition({-size.y / 2, 0});
    Kit::AddImage(knob, "UI/Circle", Engine::Color::White(), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Engine::RectTransform& offKnob = Kit::Centred(rect.Object(), "IMG_KnobOff", {size.y - 12, size.y - 12});
    offKnob.SetAnchors({0, 0.5f}, {0, 0.5f});
    offKnob.SetAnchoredPosition({size.y / 2, 0});
    Kit::AddImage(offKnob, "UI/Circle", Kit::Palette::Soft, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& toggle = rect.Object().AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&track);
    toggle.SetGraphic(&onImage);
    toggle.SetToggleTransition(Engine::ToggleTransition::None);
    return toggle;
}

Engine::InputField& AddTextField(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                 Engine::Vector2 size, std::string placeholder, float fontSize) {
    Engine::RectTransform& field = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Kit::AddImage(field, "UI/Panel", Kit::Palette::Gold);
    Engine::RectTransform& box = Kit::Inset(field.Object(), "Box", 6);
    box.SetOffsetMin({6, 6});
    box.SetOffsetMax({-6, -6});
    Kit::AddImage(box, "UI/Panel", Engine::Color::White());
    auto& input = box.Object().AddComponent<Engine::InputField>();
    input.SetTextComponent(&Kit::AddLabel(Kit::Inset(box.Object(), "Text", 40), "", fontSize,
                                          Kit::Palette::Ink, Engine::FontStyle::Bold,
                                          Engine::TextAlignment::Center));
    input.SetPlaceholder(&Kit::AddLabel(Kit::Inset(box.Object(), "Placeholder", 40), std::move(placeholder),
                                        fontSize, Engine::Color::FromBytes(150, 140, 170),
                                        Engine::FontStyle::Italic, Engine::TextAlignment::Center));
    return input;
}

void MakePopUpAnimated(Engine::SceneObject& root) {
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    root.Transform().SetLocalScale({0, 0, 1});
}

}  // namespace Tovak::Application::Views::LobbyKit
