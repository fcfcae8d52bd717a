/*
 * Builds the overlay's scene objects in code and stores pointers to them in the views that drive
 * them. A sliding part is made of two rects: a slot fixed near the screen's edge, and a panel that
 * fills the slot but starts shifted out of it. The slide code can therefore use 0 as the shown
 * position for every panel, wherever its slot lies.
 */
#include "room/views/host/HostViewTemplate.h"

#include <string>

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/views/host/HostBreakEndView.h"
#include "room/views/host/HostMessageView.h"
#include "room/views/host/HostView.h"

namespace Tovak::Application::Views {
namespace {

namespace Kit = Framework::ViewKit;

Engine::RectTransform& Stretch(Engine::SceneObject& parent, std::string name) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    // Anchors at the parent's corners with no size difference make the rect follow the parent's
    // size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

// A slot at the top (from its top edge) or the bottom (from its bottom edge) of the screen, with its panel
// resting `hidden` units beyond the screen's edge.
Engine::RectTransform& SlidingPanel(Engine::SceneObject& parent, std::string name, bool top, float inset,
                                    Engine::Vector2 size, float hidden) {
    auto& slot = parent.CreateChild<Engine::RectTransform>(name + "Slot");
    const float edge = top ? 1.0f : 0.0f;
    slot.SetAnchors({0.5f, edge}, {0.5f, edge});
    // With the pivot on the same edge as the anchors, the inset is the gap between the screen's
    // edge and the slot's near side.
    slot.SetPivot({0.5f, edge});
    // Y grows upwards, so an inset of 60 from the top becomes -60 and one of 140 from the bottom
    // stays 140.
    slot.SetAnchoredPosition({0, top ? -inset : inset});
    slot.SetSizeDelta(size);
    auto& panel = slot.Object().CreateChild<Engine::RectTransform>(std::move(name));
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({0, 0});
    // The views read this offset in OnStart as the place to slide back to, so it has to be set by
    // then.
    panel.SetAnchoredPosition({0, top ? hidden : -hidden});
    return panel;
}

HostMessageView& MessagePanel(Engine::SceneObject& parent, std::string name, float inset, float hidden) {
    Engine::RectTransform& panel =
        SlidingPanel(parent, std::move(name), true, inset,
                     {HostViewTemplate::PanelWidth, HostViewTemplate::PanelHeight}, hidden);
    auto& view = panel.Object().AddComponent<HostMessageView>();
    view._rectTransform = &panel;
    Engine::Image& background = Kit::AddImage(panel, "UI/Panel", view._redColor);
    view._background = &background;
    // HostMessageView looks for its button on its own object, so the button belongs on the panel
    // and not on a child.
    auto& tap = panel.Object().AddComponent<Engine::Button>();
    tap.SetTargetGraphic(&background);
    Engine::RectTransform& text = Kit::Inset(panel.Object(), "TMP_Message", 36);
    view._message = &Kit::AddLabel(text, "", 44, Engine::Color::White());
    return view;
}

}  // namespace

void HostViewTemplate::Build(Engine::SceneObject& object, HostView& view) {
    Engine::RectTransform& frame = Stretch(object, "IMG_FrameAlert");
    view._frameAlert = &Kit::AddImage(frame, "UI/Frame", view._frameFlashColor);
    // A broad band round the screen's edge.
    view._frameAlert->SetPixelsPerUnitMultiplier(0.25f);
    // The frame covers the whole screen and would otherwise catch taps meant for what lies under
    // it.
    view._frameAlert->SetRaycastTarget(false);
    frame.Object().SetActive(false);

    // The slot reaches from 60 to 210 below the top edge, so a shift of 400 leaves the panel's
    // lower side 190 above the screen. The next slot starts at 240, so both messages can be shown
    // together.
    view._roundBreakMessageView = &MessagePanel(object, "RoundBreakMessage", 60, 400);
    view._hostMessageView = &MessagePanel(object, "HostMessage", 240, 600);

    Engine::RectTransform& countdown =
        SlidingPanel(object, "HostBreakEnd", false, 140, {CountdownWidth, CountdownHeight}, 420);
    auto& breakEnd = countdown.Object().AddComponent<HostBreakEndView>();
    breakEnd._rectTransform = &countdown;
    Kit::AddImage(countdown, "UI/Panel", Kit::Palette::Purple);
    Engine::RectTransform& text = Kit::Inset(countdown.Object(), "TMP_Message", 40);
    breakEnd._message = &Kit::AddLabel(text, "", 56, Kit::Palette::Gold);
    view._hostBreakEndView = &breakEnd;
}

}  // namespace Tovak::Application::Views
