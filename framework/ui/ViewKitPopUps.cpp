/*
 * Builds the shared parts of pop-ups: full-size fills, round buttons, the frame and the title
 * band. AddPopUpFrame creates the backdrop before the panel and returns both, so that the caller
 * can fill the panel. AddPopUpTitleBand measures the panel it is given, so the panel needs its
 * size first. The round buttons lay a disc, put an icon or mark over it and finish in Press.
 */
#include "framework/ui/ViewKitPopUps.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Framework::ViewKit {

Engine::RectTransform& Stretch(Engine::SceneObject& parent, std::string name) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, a zero delta means exactly the parent's size, also
    // when that changes.
    rect.SetSizeDelta({0, 0});
    return rect;
}

Engine::Image& Fill(Engine::SceneObject& parent, std::string name, Engine::Color color) {
    auto& image = Stretch(parent, std::move(name)).Object().AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

namespace {

// The button on the rectangle, tinting its disc.
Engine::Button& Press(Engine::RectTransform& rect, Engine::Image& face) {
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

}  // namespace

Engine::Button& AddIconButton(Engine::RectTransform& rect, Engine::Color disc, const char* icon,
                              float iconSide, std::string iconName) {
    // The disc sits on the button's own object and the icon on a child, so the icon is drawn over
    // it and keeps its colour when the disc is tinted.
    Engine::Image& face = AddImage(rect, "UI/Circle", disc, Engine::ImageType::Simple);
    AddImage(Centred(rect.Object(), std::move(iconName), {iconSide, iconSide}), icon, Engine::Color::White(),
             Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    return Press(rect, face);
}

Engine::Button& AddMarkButton(Engine::RectTransform& rect, Engine::Color disc, std::string mark,
                              float markSize, std::string markName) {
    Engine::Image& face = AddImage(rect, "UI/Circle", disc, Engine::ImageType::Simple);
    AddLabel(Inset(rect.Object(), std::move(markName), 4), std::move(mark), markSize, Engine::Color::White());
    return Press(rect, face);
}

PopUpFrame AddPopUpFrame(Engine::SceneObject& root, const PopUpFrameLook& look) {
    Engine::RectTransform& backdrop = Stretch(root, look.backdropName);
    if (look.backdropSprite != nullptr) {
        AddImage(backdrop, look.backdropSprite, look.backdrop);
    } else {
        backdrop.Object().AddComponent<Engine::Image>().SetColor(look.backdrop);
    }
    // A border counts only together with a rim colour. It makes the rim a larger panel behind the
    // real one; a rim without a border becomes a frame image stretched over the panel.
    const bool bordered = look.rim && look.rimBorder;
    const float border = bordered ? *look.rimBorder : 0;
    // The border is added on both sides: a 600 by 400 panel with a border of 8 gets a rim of 616
    // by 416.
    const Engine::Vector2 outerSize = look.size + Engine::Vector2{2 * border, 2 * border};
    std::string outerName = bordered ? std::string("Rim") : look.panelName;
    // The top is meant for the panel itself, so the rim starts one border higher: top 100 with
    // border 8 puts the rim at 92 and the panel at 100.
    Engine::RectTransform& outer =
        look.top ? PlaceFromTop(root, std::move(outerName), {0, *look.top - border}, outerSize)
                 : Centred(root, std::move(outerName), outerSize);
    // The raise applies to a centred frame only; a given top wins over it.
    if (!look.top && look.raise != 0) {
        outer.SetAnchoredPosition({0, look.raise});
    }
    if (bordered) {
        AddImage(outer, "UI/Panel", *look.rim);
    }
    // As a child of the rim the panel is drawn over it, leaving just the border visible.
    Engine::RectTransform& panel = bordered ? Centred(outer.Object(), look.panelName, look.size) : outer;
    AddImage(panel, "UI/Panel", look.panel);
    if (look.rim && !bordered) {
        AddImage(Stretch(panel.Object(), look.rimName), "UI/Frame", *look.rim).SetRaycastTarget(false);
    }
    return {backdrop, panel};
}

Engine::Label& AddPopUpTitleBand(Engine::SceneObject& panel, std::string title,
                                 const PopUpTitleBandLook& look) {
    // Measured once, so the band does not follow a later change of the panel's width.
    const float width = panel.TransformAs<Engine::RectTransform>().Width() - look.narrower;
    Engine::RectTransform& band = PlaceFromTop(panel, "Header", {0, look.top}, {width, look.height});
    AddImage(band, "UI/Button", Palette::Gold).SetRaycastTarget(false);
    Engine::Label& label = AddLabel(Inset(band.Object(), "TMP_Title", look.titleInset), std::move(title),
                                    look.fontSize, PopUpTitleInk);
    label.SetWordWrapping(false);
    return label;
}

// Fields not named here keep their defaults; the border takes effect only where rim is set too.
PopUpFrameLook RimmedPopUpLook(Engine::Vector2 size) {
    return {.size = size, .rimBorder = PopUpRimBorder, .backdrop = PopUpDim, .panelName = "Panel"};
}

}  // namespace Tovak::Framework::ViewKit
