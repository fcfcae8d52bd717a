/*
 * Assembles the social pop-ups' parts out of ViewKit pieces. Frame comes first: it stretches the
 * root, adds the panel, title and close button, and returns the panel as the parent for the
 * pop-up's content. Button and TextField place themselves from the top of the parent they are
 * given, and Button makes its caption through Text. No state is kept between calls.
 */
#include "social/views/popups/SocialPopUpKit.h"

#include <utility>

#include "framework/popups/APopUpView.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKitPopUps.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"

namespace Tovak::Application::Views::SocialPopUpKit {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;

Engine::Label& Text(RectTransform& rect, std::string text, float size, Color color,
                    Engine::TextAlignment alignment) {
    Engine::Label& label =
        Kit::AddLabel(rect, std::move(text), size, color, Engine::FontStyle::Bold, alignment);
    label.SetWordWrapping(false);
    return label;
}

Engine::Button& Button(SceneObject& parent, std::string name, std::string caption, Engine::Vector2 at,
                       Engine::Vector2 size, Color color, const char* icon) {
    RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Engine::Image& background = Kit::AddImage(rect, "UI/Button", color);
    if (icon != nullptr) {
        Kit::AddImage(
            Kit::Place(rect.Object(), "IMG_Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {28, 0}, {64, 64}), icon,
            Color::White(), Engine::ImageType::Simple)
            .SetRaycastTarget(false);
    }
    // The label stretches with the button, and the size delta is what it gives up in width. On a
    // 400 wide button with an icon it is 290 wide and centred 40 to the right, so it spans 95 to
    // 385 and clears the icon at 28 to 92. Without an icon it spans 15 to 385.
    RectTransform& label =
        Kit::Place(rect.Object(), "TMP_Caption", {0, 0}, {1, 1}, {0.5f, 0.5f},
                   {icon != nullptr ? 40.0f : 0.0f, 0}, {icon != nullptr ? -110.0f : -30.0f, 0});
    Text(label, std::move(caption), 46, Color::White());
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&background);
    return button;
}

SceneObject& Frame(Engine::SceneTemplate& popUp, Engine::Vector2 size, std::string title,
                   Framework::APopUpView& view) {
    SceneObject& root = popUp.Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    // Full-stretch anchors with a zero size delta make the root follow its parent's size.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    // The gold rim lies over the panel's edge, over the features' dim as a plain fill.
    RectTransform& panel = Kit::AddPopUpFrame(root, {.size = size,
                                                     .rimName = "Rim",
                                                     .backdrop = Kit::PopUpDim,
                                                     .backdropSprite = nullptr,
                                                     .panelName = "Panel"})
                               .panel;
    Kit::AddPopUpTitleBand(panel.Object(), std::move(title), {.top = 30, .narrower = 260, .height = 110});
    // Centred 70 in from the panel's right edge and 85 below its top; being 96 wide, it covers 22
    // to 118 from that edge.
    view._closeButton = &Kit::AddIconButton(
        Kit::Place(panel.Object(), "BTN_Close", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-70, -85}, {96, 96}),
        Palette::Pink, "Icons/Close", 56);
    // The controller is built for the name "Panel", which has to stay the same as panelName above.
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Panel"));
    return panel.Object();
}

Engine::InputField& TextField(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size,
                              std::string placeholder, float fontSize) {
    RectTransform& field = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Kit::AddImage(field, "UI/Panel", Palette::Gold);
    // The white box lies 6 inside the gold image on all four sides, and the strip left uncovered
    // is the rim: a 600 by 100 field gets a 588 by 88 box.
    RectTransform& box = Kit::Inset(field.Object(), "Box", 6);
    box.SetOffsetMin({6, 6});
    box.SetOffsetMax({-6, -6});
    Kit::AddImage(box, "UI/Panel", Color::White());
    // The input sits on the inner box, so the returned component's object is "Box", not the one
    // called name.
    auto& input = box.Object().AddComponent<Engine::InputField>();
    input.SetTextComponent(&Kit::AddLabel(Kit::Inset(box.Object(), "Text", 30), "", fontSize, Palette::Ink,
                                          Engine::FontStyle::Bold, Engine::TextAlignment::Center));
    input.SetPlaceholder(&Kit::AddLabel(Kit::Inset(box.Object(), "Placeholder", 30), std::move(placeholder),
                                        fontSize, Color::FromBytes(150, 140, 170), Engine::FontStyle::Italic,
                                        Engine::TextAlignment::Center));
    return input;
}

}  // namespace Tovak::Application::Views::SocialPopUpKit
