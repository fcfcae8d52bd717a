/*
 * Builds the auto-daub badge in code: its images and labels, the button over its whole face, and
 * an animator that shows a different set of parts for each timer state. The animator finds the
 * parts by object name and the view gets direct references to what it drives, so the names in the
 * clips and in the built hierarchy have to stay the same.
 */
#include "lobby/views/autodaub/AutoDaubTemplate.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/AutoDaubTimerRule.h"
#include "lobby/views/autodaub/AutoDaubView.h"
#include "lobby/views/kit/LobbyKit.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

namespace {

using namespace LobbyKit;
using BingoClient::AutoDaubTimerState;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::Keyframe;

// The parts each state shows.
struct Look {
    // The enum value becomes the number the animator's transition compares with, and the name
    // serves both as the state's name and as the end of its clip's name.
    AutoDaubTimerState state;
    const char* name;
    std::vector<std::string> shown;
};

// Makes a clip that writes the active flag of every part, not just of the shown ones, so nothing
// stays visible from the state before. For Ending, TMP_Time and TMP_Hurry get 1 while IMG_Buy and
// GRP_Locked get 0.
std::shared_ptr<Engine::AnimationClip> Showing(const std::string& name, const std::vector<std::string>& parts,
                                               const std::vector<std::string>& shown) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    for (const std::string& part : parts) {
        const bool on = std::find(shown.begin(), shown.end(), part) != shown.end();
        clip->SetCurve(part, "active", AnimationCurve::Constant(0, 0.2f, on ? 1 : 0));
    }
    return clip;
}

std::shared_ptr<Engine::AnimatorController> Controller() {
    // These must match the names of the objects made in BuildAutoDaubBadge. IMG_Rim and TMP_Title
    // are left out, so no state hides them; TMP_Buy, IMG_Lock and TMP_FreeTillLevel follow the
    // parent they sit under.
    const std::vector<std::string> parts{"TMP_Time", "TMP_Hurry", "IMG_Buy", "GRP_Locked"};
    const std::vector<Look> looks{
        {AutoDaubTimerState::Unset, "Unset", {}},
        {AutoDaubTimerState::Running, "Running", {"TMP_Time"}},
        {AutoDaubTimerState::Ending, "Ending", {"TMP_Time", "TMP_Hurry"}},
        {AutoDaubTimerState::Out, "Out", {"IMG_Buy"}},
        {AutoDaubTimerState::Locked, "Locked", {"GRP_Locked"}},
    };
    auto controller = std::make_shared<Engine::AnimatorController>("AutoDaub");
    // The name comes from the view's own constant, so the controller and the view agree on the
    // parameter.
    const std::string state(AutoDaubView::StateParameter);
    controller->AddParameter(state, Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    for (const Look& look : looks) {
        layer.AddState(look.name, Showing(std::string("AutoDaub") + look.name, parts, look.shown));
        // The parameter alone picks the state, whichever one is current. Its value stays set after
        // the change, so without the ban on self-transitions the condition would keep holding and
        // restart the same state.
        layer.AddAnyStateTransition(look.name)
            .AddCondition(Engine::AnimatorConditionMode::Equals, static_cast<float>(look.state), state)
            .SetCanTransitionToSelf(false);
    }
    // The free level reached: the badge pops before the timer takes over.
    auto entry = Showing("AutoDaubBuyEntry", parts, {"IMG_Buy"});
    // Both axes share one curve, which keeps the proportions: from 0.6 up to 1.15 at 0.25 s, then
    // back to 1 at 0.4 s, so the badge ends at its normal size.
    for (const char* axis : {"x", "y"}) {
        entry->SetCurve("", std::string("localScale.") + axis,
                        AnimationCurve({Keyframe(0, 0.6f), Keyframe(0.25f, 1.15f), Keyframe(0.4f, 1)}));
    }
    // No transition in this controller leads here, as it stands for no timer state; it has to be
    // played by name.
    layer.AddState("BuyAutoDaub Entry", entry);
    layer.SetDefaultState("Unset");
    return controller;
}

}  // namespace

AutoDaubView& BuildAutoDaubBadge(Engine::SceneObject& object) {
    auto& rect = object.TransformAs<Engine::RectTransform>();
    // The whole badge takes the tap.
    Engine::Image& face = Kit::AddImage(rect, "UI/Panel", Kit::Palette::Panel);
    auto& buy = object.AddComponent<Engine::Button>();
    buy.SetTargetGraphic(&face);
    // The rim, the buy pill and the lock lie over the face, so they are taken out of raycasts and
    // don't catch the tap meant for it.
    Kit::AddImage(Stretch(object, "IMG_Rim"), "UI/Frame", Kit::Palette::Gold).SetRaycastTarget(false);
    const float inner = AutoDaubBadgeWidth - 20;
    Kit::AddLabel(Kit::PlaceFromTop(object, "TMP_Title", {0, 12}, {inner, 40}), "AUTO-DAUB", 32,
                  Kit::Palette::Gold);
    Engine::Label& time =
        Kit::AddLabel(Kit::PlaceFromTop(object, "TMP_Time", {0, 54}, {inner, 50}), "", 44, Color::White());
    time.SetWordWrapping(false);
    Kit::AddLabel(Kit::PlaceFromTop(object, "TMP_Hurry", {0, 104}, {inner, 36}), "ENDING SOON!", 26,
                  Kit::Palette::Pink)
        .SetWordWrapping(false);
    // The pill spans 64 to 132 from the top and so covers the same area as the time (54 to 104)
    // and the hurry line (104 to 140). This works because no state shows it together with them.
    Engine::RectTransform& pill =
        Kit::PlaceFromTop(object, "IMG_Buy", {0, 64}, {AutoDaubBadgeWidth - 60, 68});
    AddPill(pill, Kit::Palette::Green).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Inset(pill.Object(), "TMP_Buy", 10), "BUY", 40, Color::White());
    Engine::RectTransform& locked = Stretch(object, "GRP_Locked");
    Kit::AddImage(PlaceFromTopLeft(locked.Object(), "IMG_Lock", {24, 62}, {60, 60}), "Icons/Star",
                  Kit::Palette::Soft, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Engine::Label& free =
        Kit::AddLabel(PlaceFromTopLeft(locked.Object(), "TMP_FreeTillLevel", {96, 52}, {190, 84}), "", 28,
                      Kit::Palette::Soft, Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    free.SetWordWrapping(true);
    auto& animator = object.AddComponent<Engine::Animator>(Controller());
    auto& view = object.AddComponent<AutoDaubView>();
    // The time and free-level labels are built empty and handed to the view; the title, the hurry
    // line and the buy text are fixed and need no reference.
    view._text = &time;
    view._freeTillLevelText = &free;
    view._buyButton = &buy;
    view._animator = &animator;
    return view;
}

}  // namespace Tovak::Application::Views
