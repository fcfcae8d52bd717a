/*
 * Builds the egg-opening pop-up's scene template, including its animation clips and the egg's
 * animator controller. Build sets up a stage with one shared glow and six eggs, then adds the
 * reward view and a full-screen button, and stores the parts in the view's fields. The eggs share
 * one controller, whose clips raise events naming the glow's appearance and disappearance. The
 * clip lengths here and the pop-up view's one-second steps are set separately but have to fit each
 * other.
 */
#include "collections/eggs/views/EggsOpeningTemplate.h"

#include <string>

#include "collections/eggs/views/EggOpeningAnimation.h"
#include "collections/eggs/views/EggsAnimalAnimation.h"
#include "collections/eggs/views/EggsOpeningPopUpView.h"
#include "collections/views/CollectionsPopUpTemplates.h"
#include "collections/views/CollectionsRewardPopUpView.h"
#include "collections/views/CollectionsViewKit.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::EggsOpeningTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::Keyframe;
using Engine::RectTransform;

constexpr Color Silver = Color::FromBytes(0xC9, 0xD1, 0xDE);
constexpr float EggWidth = 360;
constexpr float EggHeight = 460;
// These names serve twice, as the clips' own names in AnimalBurst and as the names each egg's
// component is given in Egg, so both sides must use the same constants.
constexpr const char* AnimalAppearClip = "AnimalAppear";
constexpr const char* AnimalDisappearClip = "AnimalDisappear";

// Puts one curve on both x and y, so the shape keeps its proportions. The empty path means the
// animated object itself, and z is left alone.
void SetScale(Engine::AnimationClip& clip, const AnimationCurve& curve) {
    for (const char* axis : {"x", "y"}) {
        clip.SetCurve("", std::string("localScale.") + axis, curve);
    }
}

// The egg's states: hidden until "IsVisible" is set, then it pops up; clearing it (or "Skip" from any state)
// shakes the egg and bursts it away within the second before the animal shows.
std::shared_ptr<Engine::AnimatorController> EggController() {
    auto hidden = std::make_shared<Engine::AnimationClip>("EggHidden");
    SetScale(*hidden, AnimationCurve::Constant(0, 0.1f, 0));
    // The egg grows past its full size to 1.12 at 0.3 seconds and settles at 1 by 0.5.
    auto show = std::make_shared<Engine::AnimationClip>("EggShow");
    SetScale(*show, AnimationCurve({Keyframe(0, 0), Keyframe(0.3f, 1.12f), Keyframe(0.5f, 1)}));
    // The egg tilts from side to side for half a second at full size, then swells to 1.35 at 0.7
    // and is gone at 0.9. That must stay below the pop-up view's StepSeconds of 1.0, after which
    // the reward opens.
    auto open = std::make_shared<Engine::AnimationClip>("EggOpen");
    open->SetCurve("", "localEulerAngles.z",
                   AnimationCurve({Keyframe(0, 0), Keyframe(0.1f, 12), Keyframe(0.2f, -12),
                                   Keyframe(0.3f, 10), Keyframe(0.4f, -10), Keyframe(0.5f, 0)}));
    SetScale(*open,
             AnimationCurve({Keyframe(0, 1), Keyframe(0.5f, 1), Keyframe(0.7f, 1.35f), Keyframe(0.9f, 0)}));
    // As the egg bursts the animal's glow comes out of it; a hidden egg takes it back.
    open->AddEvent(Engine::AnimationEvent(0.6f, EggsAnimalAnimation::AppearEvent));
    // Shrinks the egg in 0.3 seconds without any shaking; its event is raised at the very start.
    auto hide = std::make_shared<Engine::AnimationClip>("EggHide");
    SetScale(*hide, AnimationCurve::EaseInOut(0, 1, 0.3f, 0));
    hide->AddEvent(Engine::AnimationEvent(0, EggsAnimalAnimation::DisappearEvent));

    auto controller = std::make_shared<Engine::AnimatorController>("EggOpening");
    controller->AddParameter(EggOpeningAnimation::IsVisibleParameter,
                             Engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter(EggOpeningAnimation::SkipTrigger,
                             Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    using Engine::AnimatorConditionMode;
    // The parameter works as a two-way signal: setting it moves Hidden to Show, and clearing it
    // moves Show to Open. Clearing it while still in Hidden has no effect, since Hidden only waits
    // for it to be set.
    layer.AddState("Hidden", hidden)
        .AddTransition("Show")
        .AddCondition(AnimatorConditionMode::If, 0, EggOpeningAnimation::IsVisibleParameter);
    layer.AddState("Show", show)
        .AddTransition("Open")
        .AddCondition(AnimatorConditionMode::IfNot, 0, EggOpeningAnimation::IsVisibleParameter);
    // No transition added here leads out of Open, so an egg that has burst does not come back by
    // itself.
    layer.AddState("Open", open);
    layer.AddState("Hide", hide);
    // The trigger reaches Open from any state, so a wild egg can burst without first passing
    // through Show.
    layer.AddAnyStateTransition("Open").AddCondition(AnimatorConditionMode::If, 0,
                                                     EggOpeningAnimation::SkipTrigger);
    return controller;
}

// The animal's glow over the stage, scaled to nothing until an egg's clip calls it out, with its two clips.
Engine::Animation& AnimalBurst(Engine::SceneObject& stage) {
    RectTransform& burst =
        CollectionsViewKit::Disc(stage, "IMG_AnimalBurst", 520, Color(1, 0.93f, 0.55f, 0.55f))
            .Object()
            .TransformAs<RectTransform>();
    // The clips play only when called for, so the starting scale has to hide the glow. Leaving out
    // this line would show it from the first frame.
    burst.SetLocalScale({0, 0, 1});
    Kit::AddImage(Kit::Centred(burst.Object(), "IMG_Star", {300, 300}), "Icons/Star", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& animation = burst.Object().AddComponent<Engine::Animation>();
    animation.SetPlayAutomatically(false);
    auto appear = std::make_shared<Engine::AnimationClip>(AnimalAppearClip);
    // Started by the event at 0.6 seconds into the egg's clip, the glow peaks 0.3 later, at 0.9,
    // just as the egg's scale reaches 0. It settles at 0.6 + 0.45 = 1.05, about when the reward
    // opens.
    SetScale(*appear, AnimationCurve({Keyframe(0, 0), Keyframe(0.3f, 1.2f), Keyframe(0.45f, 1)}));
    animation.AddClip(appear);
    auto disappear = std::make_shared<Engine::AnimationClip>(AnimalDisappearClip);
    SetScale(*disappear, AnimationCurve::EaseInOut(0, 1, 0.3f, 0));
    animation.AddClip(disappear);
    return animation;
}

// Builds one egg, inactive, with its own Animator but with the controller and glow that all the
// eggs share. Only the name, the colour and the spots differ.
Engine::SceneObject& Egg(Engine::SceneObject& stage, const char* name, Color color, bool wild,
                         const std::shared_ptr<Engine::AnimatorController>& controller,
                         Engine::Animation& burst) {
    RectTransform& rect = Kit::Centred(stage, name, {EggWidth, EggHeight});
    Kit::AddImage(rect, "UI/Circle", color, Engine::ImageType::Simple).SetRaycastTarget(false);
    if (wild) {
        // A wild egg's spots in the three rarities' colours.
        const std::pair<Engine::Vector2, Color> spots[] = {{{-90, 60}, Kit::Palette::Pink},
                                                           {{80, 120}, Kit::Palette::Teal},
                                                           {{40, -80}, Kit::Palette::Purple},
                                                           {{-60, -150}, Kit::Palette::Blue}};
        // Offsets are measured from the egg's centre. The lowest spot is centred at -150 and
        // reaches down to -185, inside the egg's half height of 230. The spots share one name, so
        // they cannot be told apart by it.
        for (const auto& [at, spot] : spots) {
            RectTransform& dot = Kit::Centred(rect.Object(), "IMG_Spot", {70, 70});
            dot.SetAnchoredPosition(at);
            Kit::AddImage(dot, "UI/Circle", spot, Engine::ImageType::Simple).SetRaycastTarget(false);
        }
    }
    // Anchored to the top left corner with its pivot in the middle, so its centre lies at -180 +
    // 110 = -70 across and 230 - 120 = 110 up from the egg's centre.
    Kit::AddImage(
        Kit::Place(rect.Object(), "IMG_Shine", {0, 1}, {0, 1}, {0.5f, 0.5f}, {110, -120}, {76, 104}),
        "UI/Circle", Color(1, 1, 1, 0.7f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    rect.Object().AddComponent<Engine::Animator>(controller);
    // The component sits on the same object as the Animator whose clips carry its event names, and
    // it points to the glow, which is a sibling of the egg and not its child.
    auto& animal = rect.Object().AddComponent<EggsAnimalAnimation>();
    animal._animation = &burst;
    animal._appearAnim = AnimalAppearClip;
    animal._disappearAnim = AnimalDisappearClip;
    rect.Object().SetActive(false);
    return rect.Object();
}

}  // namespace

// Parts are added from back to front: backdrop, glow, stage, hint, reward view and, last, the tap
// area. A new part should be placed in that order with care, since the tap area has to stay on
// top.
std::shared_ptr<Engine::SceneTemplate> Build() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("EggOpeningPopUp");
    Engine::SceneObject& root = made->Root();
    RectTransform& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    CollectionsViewKit::Stretched(root, "Backdrop")
        .Object()
        .AddComponent<Engine::Image>()
        .SetColor(Color(0.05f, 0.02f, 0.12f, 0.85f));
    auto& view = root.AddComponent<EggsOpeningPopUpView>();

    CollectionsViewKit::Disc(root, "IMG_Glow", 720, Color(1, 0.85f, 0.3f, 0.18f))
        .Object()
        .TransformAs<RectTransform>()
        .SetAnchoredPosition({0, 60});
    // The stage has the same offset of 60 as the glow disc, so the two stay concentric; move them
    // together.
    RectTransform& stage = Kit::Centred(root, "GRP_Egg", {EggWidth, EggHeight});
    stage.SetAnchoredPosition({0, 60});
    auto& eggs = stage.Object().AddComponent<EggOpeningAnimation>();
    // The controller and the glow are made before the eggs because each call to Egg takes both.
    const std::shared_ptr<Engine::AnimatorController> controller = EggController();
    Engine::Animation& burst = AnimalBurst(stage.Object());
    // One egg for each of the three rarities, ordinary and wild. The view names an egg by item id,
    // so a further kind of egg needs its own object here as well as an id there.
    eggs._commonEgg = &Egg(stage.Object(), "Egg_Plain", Kit::Palette::Cell, false, controller, burst);
    eggs._silverEgg = &Egg(stage.Object(), "Egg_Silver", Silver, false, controller, burst);
    eggs._goldEgg = &Egg(stage.Object(), "Egg_Gold", Kit::Palette::Gold, false, controller, burst);
    eggs._commonEggWild = &Egg(stage.Object(), "Egg_PlainWild", Kit::Palette::Cell, true, controller, burst);
    eggs._silverEggWild = &Egg(stage.Object(), "Egg_SilverWild", Silver, true, controller, burst);
    eggs._goldEggWild = &Egg(stage.Object(), "Egg_GoldWild", Kit::Palette::Gold, true, controller, burst);
    view._eggAnimationController = &eggs;

    Kit::AddLabel(Kit::PlaceFromTop(root, "TMP_Tap", {0, 1420}, {900, 100}), "Tap to open!", 64,
                  Kit::Palette::Gold)
        .SetWordWrapping(false);

    // The animal's reward view, hidden (scaled to nothing) until it opens over the egg.
    const std::shared_ptr<Engine::SceneTemplate> reward = CollectionsPopUpTemplates::BuildRewardPopUp();
    // The reward pop-up's whole template is instantiated as a child of this root, so a change to
    // BuildRewardPopUp also shows here.
    Engine::SceneObject& rewardObject = *Engine::SceneObject::From(reward->Instantiate(&root, {}).get());
    rewardObject.SetName("CollectionsRewardView");
    // Hidden by its scale and not by deactivating it, so the object itself stays active.
    rewardObject.Transform().SetLocalScale({0, 0, 0});
    view._collectionsRewardView = rewardObject.GetComponent<CollectionsRewardPopUpView>();

    // A tap anywhere moves the opening on; it lies over everything, the reward view's buttons too.
    RectTransform& screen = CollectionsViewKit::Stretched(root, "BTN_Screen");
    // The image is fully transparent and only gives the button a graphic covering the whole
    // screen.
    auto& face = screen.Object().AddComponent<Engine::Image>();
    face.SetColor(Color::Clear());
    auto& button = screen.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    Engine::LayoutIntent::Declare(screen.Object(), Engine::LayoutIntent::LiesOver,
                                  "a tap anywhere moves the egg's opening on");
    // The view sends this button's clicks to GoToNextState, which decides whether a tap counts at
    // that moment.
    view._screenButton = &button;

    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

}  // namespace Tovak::Application::Views::EggsOpeningTemplate
