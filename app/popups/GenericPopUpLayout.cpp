/*
 * Builds a pop-up's scene from a GenericPopUpLook by taking the generic template and changing it
 * in place. The panel's height is added up first from the fixed rows and the look's description
 * height, then icon, description and countdown are placed by their distance from the panel's top.
 * LayOutButtons() comes last and decides which close or confirm field of the views each button and
 * label ends up in.
 */
#include "app/popups/GenericPopUpLayout.h"

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/GenericPopUpView.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/PopUpTimerView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application {
namespace {

namespace ViewKit = Framework::ViewKit;

// The panel's rows from its top: the header (180), the icon, then the description, the countdown, and
// the buttons' band at the bottom.
constexpr float DescriptionTop = 470;
constexpr float TimerRow = 110;
constexpr float ButtonsBand = 230;
constexpr float TwoButtonWidth = 380;
// With centred pivots the confirm button spans 15 to 395 and the close button -395 to -15, which
// leaves a gap of 30. Width and offset have to change together to keep it.
constexpr float ButtonOffset = 205;
constexpr float ButtonTextSize = 46;

Engine::RectTransform& RectOf(Engine::Component& component) {
    return component.Object().TransformAs<Engine::RectTransform>();
}

// Turns a distance from the panel's top into a centre position, with y growing upward. Top 220 and
// height 220 give a centre of -330, covering 220 to 440 and leaving 30 before the description at
// 470. This holds for parts anchored to the top with a centred pivot; x and width stay as the
// template set them.
void Place(Engine::Component& component, float top, float height) {
    Engine::RectTransform& rect = RectOf(component);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -top - height / 2});
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

// A copy of the wide button's shape, on the left half, in the secondary colour.
Engine::Button& AddCloseButton(Engine::SceneObject& panel, const Engine::Button& wide,
                               const std::string& text, Engine::Ref<Engine::AText>& label) {
    // Anchors, y and height are taken from the wide button so that the two stay in line; only x
    // and width are set by this layout.
    auto& rect = panel.CreateChild<Engine::RectTransform>("BTN_Close_Wide");
    const Engine::RectTransform& wideRect = wide.Object().TransformAs<Engine::RectTransform>();
    rect.SetAnchors(wideRect.AnchorMin(), wideRect.AnchorMax());
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({-ButtonOffset, wideRect.AnchoredPosition().y});
    rect.SetSizeDelta({TwoButtonWidth, wideRect.SizeDelta().y});
    Engine::Image& background = ViewKit::AddImage(rect, "UI/Button", ViewKit::Palette::Purple);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&background);
    label = &ViewKit::AddLabel(ViewKit::Inset(rect.Object(), "TMP_Close", 15), text, ButtonTextSize,
                               Engine::Color::White());
    return button;
}

void LayOutButtons(const GenericPopUpLook& look, Engine::SceneObject& panel,
                   Framework::GenericPopUpView& view, Framework::PopUpTextView& texts) {
    // Taken before the switch, because its branches clear or redirect the very fields these are
    // read from.
    Engine::Button& wide = *view._confirmButton;
    Engine::Button& cross = *view._closeButton;
    Engine::AText& wideLabel = *texts._confirmButtonText;
    wide.Object().GetComponent<Engine::Image>()->SetColor(look.confirmColor);
    cross.Object().SetActive(look.cross);
    switch (look.buttons) {
        case PopUpButtons::WideClose:
            // The wide button takes over closing and the cross becomes the second way to close.
            // Nothing confirms in this layout, so both confirm fields are cleared.
            wideLabel.SetText(look.closeText);
            texts._closeButtonText = &wideLabel;
            texts._confirmButtonText = nullptr;
            view._closeButton = &wide;
            view._closeButtonAlternative = &cross;
            view._confirmButton = nullptr;
            break;
        case PopUpButtons::WideConfirm:
            // The wide button stays the confirm button and the cross the close button, yet the
            // label is filled from closeText and filed as the close text. The look's confirmText
            // is not used here.
            wideLabel.SetText(look.closeText);
            texts._closeButtonText = &wideLabel;
            texts._confirmButtonText = nullptr;
            break;
        case PopUpButtons::CloseAndConfirm: {
            wideLabel.SetText(look.confirmText);
            wideLabel.SetFontSize(ButtonTextSize);
            Engine::RectTransform& wideRect = RectOf(wide);
            wideRect.SetAnchoredPosition({ButtonOffset, wideRect.AnchoredPosition().y});
            wideRect.SetSizeDelta({TwoButtonWidth, wideRect.SizeDelta().y});
            // The label shrinks with its button, to 350, so that the text keeps a margin inside
            // the narrower shape.
            RectOf(wideLabel).SetSizeDelta({TwoButtonWidth - 30, RectOf(wideLabel).SizeDelta().y});
            view._closeButton = &AddCloseButton(panel, wide, look.closeText, texts._closeButtonText);
            view._closeButtonAlternative = &cross;
            break;
        }
    }
}

}  // namespace

GenericPopUpLook BasicGenericPopUpLook(std::string name, Engine::Color header, std::string title,
                                       std::string description) {
    // Fields not set here, such as the button layout and confirmText, keep the defaults of
    // GenericPopUpLook. Both single-button layouts label the wide button from closeText, so it
    // reads "OK" unless the caller changes it.
    GenericPopUpLook look;
    look.name = std::move(name);
    look.header = header;
    look.title = std::move(title);
    look.description = std::move(description);
    look.confirmColor = ViewKit::Palette::Green;
    look.closeText = "OK";
    return look;
}

std::shared_ptr<Engine::SceneTemplate> BuildGenericPopUpView(const GenericPopUpLook& look) {
    std::shared_ptr<Engine::SceneTemplate> popUp = Framework::BuildGenericPopUpTemplate();
    Engine::SceneObject& root = popUp->Root();
    root.SetName(look.name);
    // The lookups are dereferenced directly, so the template must hold the Panel child and all
    // four view components.
    Engine::SceneObject& panel = *root.Find("Panel");
    auto& view = *root.GetComponent<Framework::GenericPopUpView>();
    auto& texts = *root.GetComponent<Framework::PopUpTextView>();
    auto& timer = *root.GetComponent<Framework::PopUpTimerView>();
    auto& icon = *root.GetComponent<Framework::PopUpIconView>()->_iconImage;

    const float timerHeight = look.timer ? TimerRow : 0;
    // A description of 300 with a countdown gives 470 + 300 + 110 + 230 = 1110, and 1000 without
    // one.
    const float height = DescriptionTop + look.descriptionHeight + timerHeight + ButtonsBand;
    Engine::RectTransform& panelRect = panel.TransformAs<Engine::RectTransform>();
    panelRect.SetSizeDelta({panelRect.SizeDelta().x, height});
    for (const char* part : {"Header", "HeaderBase"}) {
        panel.Find(part)->GetComponent<Engine::Image>()->SetColor(look.header);
    }

    texts._titleText->SetText(look.title);
    texts._titleText->SetFontSize(56);
    Place(*texts._descriptionText, DescriptionTop, look.descriptionHeight);
    texts._descriptionText->SetFontSize(46);
    texts._descriptionText->SetText(look.description);
    Place(icon, 220, 220);
    icon.SetSprite(look.icon);
    if (look.timer) {
        // Starts right under the description, at 770 for a description of 300, and fills 90 of the
        // 110 reserved for the row.
        Place(*timer._timerText, DescriptionTop + look.descriptionHeight, 90);
    } else {
        // Hidden before the reference is cleared, since the object is reached through it.
        timer._timerText->Object().SetActive(false);
        timer._timerText = nullptr;
    }
    LayOutButtons(look, panel, view, texts);
    return popUp;
}

}  // namespace Tovak::Application
