/*
 * Assembles a reward pop-up's shell from ViewKit parts under a root object and ties it to the view
 * by storing the collect button there. The caller sets the title and the panel's height, then adds
 * its own content to the returned panel.
 */
#include "liveops/views/rewards/EventRewardPopUpFrame.h"

#include "framework/popups/APopUpView.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitPopUps.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Views::EventRewardPopUpFrame {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

}  // namespace

Engine::SceneObject& Build(Engine::SceneObject& root, Framework::APopUpView& view, const std::string& title,
                           float height) {
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    Engine::SceneObject& panel =
        Kit::AddPopUpFrame(root, Kit::RimmedPopUpLook({Width, height})).panel.Object();

    Kit::AddPopUpTitleBand(panel, title, {.top = -56, .narrower = 160, .height = 124, .fontSize = 54});

    // The offset follows the panel's height, so the button keeps its distance from the bottom
    // edge: a height of 900 puts it at 700, and its 140 units leave 60 beneath.
    RectTransform& collect = Kit::PlaceFromTop(panel, "BTN_Collect", {0, height - 200}, {520, 140});
    Engine::Image& face = Kit::AddImage(collect, "UI/Button", Kit::Palette::Green);
    Kit::AddLabel(Kit::Inset(collect.Object(), "TMP_Label", 30), "COLLECT", 54, Color::White())
        .SetWordWrapping(false);
    auto& button = collect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    // No click listener is added here; the view reaches the button through this pointer.
    view._confirmButton = &button;

    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Rim"));
    return panel;
}

}  // namespace Tovak::Views::EventRewardPopUpFrame
