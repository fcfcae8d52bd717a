/*
 * Builds the lobby views' common widgets in code: buttons, switches, text fields, popup frames and
 * picker bands. The functions create children under the given parent, mostly through the shared
 * Kit, and return the component that the caller goes on to configure. Positions and sizes are in
 * canvas units. A popup is put together in steps: AddPopUpFrame gives the root, panel and close
 * button, the caller fills the panel, and MakePopUpAnimated can then prepare the root for its
 * opening.
 */
#include "lobby/views/kit/LobbyKit.h"

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ExtendedToggle.h"
#include "framework/ui/PickerScrollList.h"
#include "framework/ui/ToggleFaces.h"
#include "framework/ui/ViewKitPopUps.h"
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
    return Kit::Stretch(parent, std::move(name));
}

Engine::Image& Fill(Engine::SceneObject& parent, std::string name, Engine::Color color) {
    return Kit::Fill(parent, std::move(name), color);
}

// The offset is given to the right and down from the parent's top left corner. The UI's y axis
// points up, hence the sign change: at {40, 30} becomes {40, -30}.
Engine::RectTransform& PlaceFromTopLeft(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                        Engine::Vector2 size) {
    return Kit::Place(parent, std::move(name), {0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, size);
}

// Keeps only the button from what the Kit returns, so the caption's label is not handed to the
// caller.
Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                          Engine::Vector2 size, std::string caption, Engine::Color color, float fontSize,
                          Engine::Color captionColor) {
    return Kit::AddCaptionedButton(parent, std::move(name), at, size, color,
                                   {.text = std::move(caption), .size = fontSize, .color = captionColor})
        .button;
}

// Places the button at the parent's centre; a caller that wants it elsewhere moves it afterwards,
// as AddPopUpFrame does. The icon takes 0.6 of the disc, so a size of 96 gives an icon of 57.6.
Engine::Button& AddIconButton(Engine::SceneObject& parent, std::string name, const char* icon,
                              Engine::Color disc, float size) {
    return Kit::AddIconButton(Kit::Centred(parent, std::move(name), {size, size}), disc, icon, size * 0.6f);
}

// The size should be wider than it is high, since the knob travels size.x - size.y, and higher
// than 12, or no knob is left. The toggle is returned without a listener.
Engine::Toggle& AddSwitch(Engine::SceneObject& parent, std::string name, Engine::Vector2 size) {
    Engine::RectTransform& rect = Kit::Centred(parent, std::move(name), size);
    // The taps land on a clear face over the whole switch; its two looks show as it stands.
    Engine::Image& area = rect.Object().AddComponent<Engine::Image>();
    area.SetColor(Engine::Color::Clear());
    auto& toggle = rect.Object().AddComponent<Framework::ExtendedToggle>();
    // Builds one complete look, with track and knob, over the full size. It captures locals by
    // reference and is therefore used only within this function.
    auto look = [&rect, &toggle, size](const char* name, Engine::Color track, Engine::Color knob,
                                       float knobX) {
        Engine::RectTransform& face = Kit::Centred(rect.Object(), name, size);
        Engine::Image& pill = AddPill(face, track);
        // Track and knob let the pointer through, so the clear area stays the one surface that
        // takes the taps.
        pill.SetRaycastTarget(false);
        // For a switch of 160 by 80 the knob is 68 across. Switched on, it is anchored to the
        // right edge and moved 40 back, switched off it is 40 in from the left, so 6 units of
        // track stay visible around it at the end.
        Engine::RectTransform& dot = Kit::Centred(face.Object(), "IMG_Knob", {size.y - 12, size.y - 12});
        dot.SetAnchors({knobX, 0.5f}, {knobX, 0.5f});
        dot.SetAnchoredPosition({knobX > 0.5f ? -size.y / 2 : size.y / 2, 0});
        Engine::Image& disc = Kit::AddImage(dot, "UI/Circle", knob, Engine::ImageType::Simple);
        disc.SetRaycastTarget(false);
        // Both looks take the switch's tint, so one that cannot be used shows dimmed, as a disabled button
        // does.
        toggle._targetGraphics.emplace_back(&pill);
        toggle._targetGraphics.emplace_back(&disc);
        return &face.Object();
    };
    Engine::SceneObject* on = look("IMG_On", Kit::Palette::Green, Engine::Color::White(), 1);
    Engine::SceneObject* off = look("IMG_Off", Engine::Color::FromBytes(90, 70, 130), Kit::Palette::Soft, 0);
    toggle.SetTargetGraphic(&area);
    // The change of look is left to ToggleFaces, which is given the toggle and both faces below;
    // the toggle's own transition is not needed.
    toggle.SetToggleTransition(Engine::ToggleTransition::None);
    auto& faces = rect.Object().AddComponent<Framework::ToggleFaces>();
    faces.toggle = &toggle;
    faces.onFace = on;
    faces.offFace = off;
    return toggle;
}

// Returns the input on the inner box, not the outer field, so a caller that wants to move or hide
// the whole widget has to go to its parent.
Engine::InputField& AddTextField(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                 Engine::Vector2 size, std::string placeholder, float fontSize) {
    Engine::RectTransform& field = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Kit::AddImage(field, "UI/Panel", Kit::Palette::Gold);
    // The gold panel behind shows as a rim of 6 units: a field of 600 by 100 leaves a white box of
    // 588 by 88.
    Engine::RectTransform& box = Kit::Inset(field.Object(), "Box", 6);
    box.SetOffsetMin({6, 6});
    box.SetOffsetMax({-6, -6});
    Kit::AddImage(box, "UI/Panel", Engine::Color::White());
    auto& input = box.Object().AddComponent<Engine::InputField>();
    input.SetTextComponent(&Kit::AddLabel(Kit::Inset(box.Object(), "Text", 40), "", fontSize,
                                          Kit::Palette::Ink, Engine::FontStyle::Bold,
                                          Engine::TextAlignment::Center));
    // The same inset, size and alignment as the text above, so the hint sits where the typed words
    // will appear.
    input.SetPlaceholder(&Kit::AddLabel(Kit::Inset(box.Object(), "Placeholder", 40), std::move(placeholder),
                                        fontSize, Engine::Color::FromBytes(150, 140, 170),
                                        Engine::FontStyle::Italic, Engine::TextAlignment::Center));
    return input;
}

// Returns the three parts a popup needs to go on: root to show or animate, panel to fill, close
// button to bind. No close action is attached here.
PopUpFrame AddPopUpFrame(Engine::SceneObject& parent, std::string name, std::string title,
                         Engine::Vector2 size) {
    Engine::RectTransform& root = Stretch(parent, std::move(name));
    Engine::RectTransform& panel = Kit::AddPopUpFrame(root.Object(), {.size = size,
                                                                      .panel = Engine::Color::White(),
                                                                      .rim = std::nullopt,
                                                                      .backdrop = Dim,
                                                                      .backdropSprite = nullptr,
                                                                      .backdropName = "IMG_Backdrop"})
                                       .panel;
    Engine::RectTransform& header = Kit::PlaceFromTop(panel.Object(), "IMG_Header", {0, 0}, {size.x, 170});
    Kit::AddImage(header, "UI/Panel", Kit::Palette::Purple);
    Kit::AddLabel(Kit::Inset(header.Object(), "TMP_Title", 120), std::move(title), 64,
                  Engine::Color::White());
    Engine::Button& close =
        AddIconButton(header.Object(), "BTN_Close", "Icons/Close", Kit::Palette::Pink, 96);
    // The cast is unchecked and relies on the button standing on a RectTransform, as UI objects
    // do.
    auto& closeRect = static_cast<Engine::RectTransform&>(close.GetTransform());
    closeRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    // The centre lies 80 in from the header's right edge; at 96 across, the button spans from 32
    // to 128 units from that edge.
    closeRect.SetAnchoredPosition({-80, 0});
    return {&root.Object(), &panel.Object(), &close};
}

void MakePopUpAnimated(Engine::SceneObject& root) {
    // The controller is given the animated part by name, so renaming that part in the popup means
    // changing it here as well.
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("IMG_Panel"));
    // The root starts with no width or height and stays unseen until its scale is raised; z keeps
    // 1.
    root.Transform().SetLocalScale({0, 0, 1});
}

// Makes an empty list: the caller adds the items.
Framework::PickerScrollList& PickerBand(Engine::SceneObject& parent, std::string name, float top,
                                        float height, float spacing, float width) {
    // The x offset keeps the band's left edge 540 left of the parent's centre at any width: 1080
    // gives an offset of 0, and 400 gives -340, which less half the width is -540 again.
    Engine::RectTransform& band =
        Kit::PlaceFromTop(parent, std::move(name), {width / 2 - 540, top}, {width, height});
    // A clear image draws nothing visible but gives the band a surface for the pointer to hit.
    band.Object().AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
    auto& content = band.Object().CreateChild<Engine::RectTransform>("Content");
    // The content is a point without size at the band's centre, so positions inside it are
    // measured from the middle of the band.
    content.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content.SetSizeDelta({0, 0});
    auto& scroll = band.Object().AddComponent<Framework::PickerScrollList>();
    scroll._content = &content;
    scroll._itemSpacing = spacing;
    return scroll;
}

}  // namespace Tovak::Application::Views::LobbyKit
