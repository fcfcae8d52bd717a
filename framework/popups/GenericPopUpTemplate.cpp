/*
 * Builds the generic pop-up as a scene template in code, along with the animator controller that
 * scales a pop-up in and out. The layout is a frame whose panel holds every other element, placed
 * by fixed offsets from the panel's edges. The text, icon, timer and view components all go on the
 * root and are handed pointers to the elements they drive. The labels' initial texts matter beyond
 * the first look, since the text component records them as its defaults.
 */
#include "framework/popups/GenericPopUpTemplate.h"

#include <limits>
#include <string>

#include "framework/popups/GenericPopUpView.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/PopUpTimerView.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "framework/ui/ViewKitPopUps.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Framework {
namespace {

using ViewKit::Palette::Green;
using ViewKit::Palette::Ink;
using ViewKit::Palette::Pink;
// The header's deep purple, darker than the palette's.
constexpr Engine::Color Purple = Engine::Color::FromBytes(74, 35, 128);

// A child centred on a point of its parent (its anchor), moved by `position`.
Engine::RectTransform& AddRect(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                               Engine::Vector2 position, Engine::Vector2 size) {
    // One anchor given for both corners keeps the size fixed whatever the parent's size, and the
    // middle pivot makes the position that of the rectangle's centre. With a top anchor, an offset
    // of -90 and a height of 180 cover 0 to 180 below the parent's top edge.
    return ViewKit::Place(parent, std::move(name), anchor, anchor, {0.5f, 0.5f}, position, size);
}

// A wrapped label in a rectangle anchored at its parent's top middle.
Engine::Label& AddLabel(Engine::SceneObject& parent, std::string name, Engine::Vector2 position,
                        Engine::Vector2 size, std::string text, float fontSize, Engine::Color color,
                        Engine::FontStyle style) {
    auto& label = ViewKit::AddLabel(AddRect(parent, std::move(name), {0.5f, 1}, position, size),
                                    std::move(text), fontSize, color, style);
    label.SetWordWrapping(true);
    return label;
}

}  // namespace

std::shared_ptr<Engine::AnimatorController> MakePopUpAnimatorController(const std::string& scaledPath) {
    auto open = std::make_shared<Engine::AnimationClip>("PopUpOpen");
    auto close = std::make_shared<Engine::AnimationClip>("PopUpClose");
    // An infinite tangent turns the stretch after a key into a step: the value holds until the
    // next key instead of sloping toward it.
    constexpr float Step = std::numeric_limits<float>::infinity();
    // A curve drives a single number, so the scale needs one per axis, all alike to keep the
    // proportions.
    for (const char* axis : {"x", "y", "z"}) {
        const std::string property = std::string("localScale.") + axis;
        open->SetCurve(scaledPath, property, Engine::AnimationCurve::EaseInOut(0, 0.6f, 0.25f, 1));
        // Taking the length from the view's own constant keeps the clip as long as the view's
        // closing time.
        close->SetCurve(scaledPath, property,
                        Engine::AnimationCurve::EaseInOut(0, 1, APopUpView::CloseAnimationDuration, 0));
        // With an empty path the scaled object is the root itself, and these curves would then
        // compete with the eased ones above for the same property.
        if (!scaledPath.empty()) {
            // The root, and the backdrop with it, shows whole from the opening to the closing's last frame.
            open->SetCurve("", property, Engine::AnimationCurve::Constant(0, 0.25f, 1));
            // Holds 1 until the last key and drops to 0 there, so the backdrop doesn't shrink
            // along with the panel.
            close->SetCurve("", property,
                            Engine::AnimationCurve({{0, 1, 0, Step}, {APopUpView::CloseAnimationDuration, 0}}));
        }
    }
    auto controller = std::make_shared<Engine::AnimatorController>("PopUp");
    controller->AddParameter(std::string(APopUpView::StateParameterName),
                             Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    using Engine::AnimatorConditionMode;
    const std::string state(APopUpView::StateParameterName);
    // Hidden has no clip and is left only when the parameter becomes 1, so a pop-up that was never
    // opened doesn't play the closing animation.
    layer.AddState("Hidden").AddTransition("Open").AddCondition(AnimatorConditionMode::Equals, 1, state);
    layer.AddState("Open", open).AddTransition("Close").AddCondition(AnimatorConditionMode::Equals, 0, state);
    // Reopening goes straight from Close to Open; no transition leads back to Hidden.
    layer.AddState("Close", close)
        .AddTransition("Open")
        .AddCondition(AnimatorConditionMode::Equals, 1, state);
    return controller;
}

std::shared_ptr<Engine::SceneTemplate> BuildGenericPopUpTemplate() {
    auto popUpTemplate = Engine::SceneTemplate::Create<Engine::RectTransform>("GenericPopUp");
    Engine::SceneObject& root = popUpTemplate->Root();
    auto& rootRect = root.TransformAs<Engine::RectTransform>();
    // Anchors on opposite corners with no extra size stretch the root over its whole parent.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});

    // On the 1080-wide canvas a 900-wide panel leaves 90 at each side. The elements below are
    // children of this panel, not of the root, so that they scale with it while the backdrop stays
    // whole.
    Engine::SceneObject& panel =
        ViewKit::AddPopUpFrame(root, {.size = {900, 1060},
                                      .panel = Engine::Color::White(),
                                      .rim = std::nullopt,
                                      .backdrop = Engine::Color(0.05f, 0.02f, 0.12f, 0.72f),
                                      .backdropSprite = nullptr,
                                      .panelName = "Panel"})
            .panel.Object();
    ViewKit::AddImage(AddRect(panel, "Header", {0.5f, 1}, {0, -90}, {900, 180}), "UI/Panel", Purple);
    // Square lower corners where the header meets the white body.
    Engine::SceneObject& headerBase = AddRect(panel, "HeaderBase", {0.5f, 1}, {0, -155}, {900, 50}).Object();
    // Centred 155 down with a height of 50, this strip covers 130 to 180 and ends level with the
    // header. The two need the same colour to read as one shape.
    headerBase.AddComponent<Engine::Image>().SetColor(Purple);

    // The empty text becomes the default, so a title that is never set leaves its line hidden
    // rather than showing a placeholder.
    auto& title = AddLabel(panel, "TMP_Title", {0, -90}, {700, 120}, "", 64, Engine::Color::White(),
                           Engine::FontStyle::Bold);

    // Anchored to the top right corner, with its centre 90 down like the title's, so both sit on
    // the header's middle line.
    auto& closeButton = ViewKit::AddIconButton(AddRect(panel, "BTN_Close", {1, 1}, {-70, -90}, {96, 96}),
                                               Pink, "Icons/Close", 60);

    Engine::SceneObject& iconObject = AddRect(panel, "IMG_Icon", {0.5f, 1}, {0, -350}, {260, 260}).Object();
    Engine::Image& icon = iconObject.AddComponent<Engine::Image>();
    // Fits sprites of other proportions into the 260 square without stretching them; the icon
    // takes no taps either.
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);

    // Measured from the panel's top, the icon ends at 480, the description covers 510 to 730 and
    // the timer 730 to 810. Changing one height means moving what lies below it.
    auto& description =
        AddLabel(panel, "TMP_Description", {0, -620}, {780, 220}, "", 48, Ink, Engine::FontStyle::Normal);
    auto& timerText =
        AddLabel(panel, "TMP_Timer", {0, -770}, {600, 80}, "", 56, Purple, Engine::FontStyle::Bold);

    // Anchored to the bottom edge: it covers 50 to 190 above it, which in a 1060-high panel is 870
    // to 1010 from the top, 60 below the timer.
    const ViewKit::CaptionedButton confirm =
        ViewKit::AddCaptionedButton(AddRect(panel, "BTN_Confirm", {0.5f, 0}, {0, 120}, {520, 140}), Green,
                                    {.text = "OK", .size = 60, .name = "TMP_Confirm"});
    Engine::Button& confirmButton = confirm.button;
    Engine::Label& confirmLabel = confirm.caption;

    // The path must match the panelName given to the frame above, or the scale curves find no
    // object.
    root.AddComponent<Engine::Animator>(MakePopUpAnimatorController("Panel"));
    // The close button has an icon instead of a caption, so the text component's close label stays
    // unset.
    auto& texts = root.AddComponent<PopUpTextView>();
    texts._titleText = &title;
    texts._descriptionText = &description;
    texts._confirmButtonText = &confirmLabel;
    auto& icons = root.AddComponent<PopUpIconView>();
    icons._iconImage = &icon;
    auto& timer = root.AddComponent<PopUpTimerView>();
    timer._timerText = &timerText;
    // The view looks for the icon and timer components on its own object, so they have to share
    // the root with it.
    auto& view = root.AddComponent<GenericPopUpView>();
    view._closeButton = &closeButton;
    view._confirmButton = &confirmButton;
    return popUpTemplate;
}

}  // namespace Tovak::Framework
