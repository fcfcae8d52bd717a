/*
 * Builds the start show's scene and its animation clips in code. Build creates the objects and
 * wires them into CollectionStartAnimationView, while PartClip writes the curves that move them.
 * The two halves meet only through names: curve paths must match the object names under the
 * holder, clip names come from the view's ClipName, and event names must be ones the view's
 * OnAnimationEvent knows. The view later plays a clip, and the clip's events call back into it to
 * start the flights and send the buddy's animal away.
 */
#include "collections/views/CollectionStartAnimationTemplate.h"

#include <string>

#include "collections/views/CollectionStartAnimationView.h"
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
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views::CollectionStartAnimationTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::Keyframe;
using Engine::RectTransform;

// Used both as the object's name in Build and as the first part of each curve path, so the two
// can't drift apart.
constexpr const char* Holder = "GRP_AnimationHolder";
// The vertical middle of the animals, measured from the top; the band, the texts and the buddy's
// group are placed relative to it.
constexpr float PetsY = 760;
constexpr float PetSize = 320;
// The two animals of a double show sit this far either side of the middle.
constexpr float DoubleOffset = 220;
constexpr float BuddyScale = 0.55f;

std::string Path(const char* child) {
    return std::string(Holder) + "/" + child;
}

// Drives x and y together so that a part keeps its proportions; z is left as Build set it.
void ScaleCurve(Engine::AnimationClip& clip, const std::string& path, const AnimationCurve& curve) {
    clip.SetCurve(path, "localScale.x", curve);
    clip.SetCurve(path, "localScale.y", curve);
}

// Stays at zero until `at`, overshoots to 1.1, settles at 1 and holds. For at = 0.2 and length =
// 1.2 the peak is at 0.45 and the rest at 0.55. `length` must lie beyond at + 0.35 to keep the
// keys in time order.
AnimationCurve In(float at, float length) {
    return AnimationCurve({Keyframe(0, 0), Keyframe(at, 0), Keyframe(at + 0.25f, 1.1f),
                           Keyframe(at + 0.35f, 1), Keyframe(length, 1)});
}

// The same pop, then a shrink to zero that takes 0.2 seconds from `outAt`, which must lie beyond
// at + 0.35. In the Part2 clip the text rests from 0.55, starts to leave at 1.0 and is gone at
// 1.2.
AnimationCurve InThenOut(float at, float outAt) {
    return AnimationCurve({Keyframe(0, 0), Keyframe(at, 0), Keyframe(at + 0.25f, 1.1f),
                           Keyframe(at + 0.35f, 1), Keyframe(outAt, 1), Keyframe(outAt + 0.2f, 0)});
}

// One part's clip: the animals pop in (side by side when double), the name follows, the double caption
// with it when double; the flight (when the part has one) takes the texts away and is called at `flyAt`.
std::shared_ptr<Engine::AnimationClip> PartClip(const char* name, bool isDouble, float appearAt, float length,
                                                float flyAt, const char* flyCall, float buddyHideAt) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetLength(length);
    ScaleCurve(*clip, Path("GRP_Pets"), In(appearAt, length));
    // A single animal stands in the middle. Pet_1 keeps its offset in both variants, because the
    // view fills Pet_0 first and leaves Pet_1 empty when there is one animal.
    const float left = isDouble ? -DoubleOffset : 0;
    clip->SetCurve(Path("GRP_Pets/Pet_0"), "anchoredPosition.x", AnimationCurve::Constant(0, length, left));
    clip->SetCurve(Path("GRP_Pets/Pet_1"), "anchoredPosition.x",
                   AnimationCurve::Constant(0, length, DoubleOffset));
    const float textAt = appearAt + 0.2f;
    // Without a flight call there is no moment for the texts to leave, so they stay up to the end
    // of the clip and `flyAt` goes unused.
    const AnimationCurve text = flyCall != nullptr ? InThenOut(textAt, flyAt) : In(textAt, length);
    ScaleCurve(*clip, Path("TMP_ItemName"), text);
    // The single variant pins the caption at zero instead of leaving it out, so a caption scaled
    // up by an earlier double clip doesn't linger.
    ScaleCurve(*clip, Path("TMP_DoubleAnimal"), isDouble ? text : AnimationCurve::Constant(0, length, 0));
    if (flyCall != nullptr) {
        clip->AddEvent(Engine::AnimationEvent(flyAt, flyCall));
    }
    // Zero means that the clip has no exit event for the buddy's animal.
    if (buddyHideAt > 0) {
        clip->AddEvent(Engine::AnimationEvent(buddyHideAt, "HideBuddyAnimal"));
    }
    return clip;
}

// Intro and Host last 1.2 seconds and carry no events. Full and Part2 run 0.3 seconds past their
// flight time, which leaves room for the texts' 0.2 second exit: Full flies at 1.8, its texts are
// gone at 2.0 and it ends at 2.1.
void AddClips(Engine::Animation& animation) {
    for (const bool isDouble : {false, true}) {
        animation.AddClip(
            PartClip(CollectionStartAnimationView::ClipName(CollectionAnimation::Intro, isDouble), isDouble,
                     0, 1.2f, 0, nullptr, 0));
        animation.AddClip(
            PartClip(CollectionStartAnimationView::ClipName(CollectionAnimation::Full, isDouble), isDouble, 0,
                     FullFlyAt + 0.3f, FullFlyAt, "StartFullAnimationFly", FullBuddyHideAt));
        animation.AddClip(
            PartClip(CollectionStartAnimationView::ClipName(CollectionAnimation::Part2, isDouble), isDouble,
                     0, Part2FlyAt + 0.3f, Part2FlyAt, "StartPart2AnimationFly", Part2BuddyHideAt));
        animation.AddClip(
            PartClip(CollectionStartAnimationView::ClipName(CollectionAnimation::Host, isDouble), isDouble, 0,
                     1.2f, 0, nullptr, 0));
    }
}

// Hidden while "show" is false; scales in when it is set and away when it is cleared.
std::shared_ptr<Engine::AnimatorController> BuddyController() {
    using Engine::AnimatorConditionMode;
    auto controller = std::make_shared<Engine::AnimatorController>("CollectionStartBuddy");
    // The transitions below test this name, and the view has to pass the same one to SetBool.
    controller->AddParameter("show", Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    auto scaled = [](const char* name, const AnimationCurve& curve) {
        auto clip = std::make_shared<Engine::AnimationClip>(name);
        ScaleCurve(*clip, "", curve);
        return clip;
    };
    layer.AddState("Hidden", scaled("Hidden", AnimationCurve::Constant(0, 0.1f, 0)))
        .AddTransition("Shown")
        .AddCondition(AnimatorConditionMode::If, 0, "show");
    layer.AddState("Shown", scaled("Shown", AnimationCurve({Keyframe(0, 0), Keyframe(0.3f, 1)})))
        .AddTransition("Leaving")
        .AddCondition(AnimatorConditionMode::IfNot, 0, "show");
    // Leaving brings the scale to zero itself and has no transition to Hidden; setting the flag
    // again leads straight back to Shown.
    layer.AddState("Leaving", scaled("Leaving", AnimationCurve({Keyframe(0, 1), Keyframe(0.25f, 0)})))
        .AddTransition("Shown")
        .AddCondition(AnimatorConditionMode::If, 0, "show");
    return controller;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("CollectionStartAnimationView");
    Engine::SceneObject& root = made->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    auto& view = root.AddComponent<CollectionStartAnimationView>();
    view._itemNameFormat = "{0}!";
    auto& animation = root.AddComponent<Engine::Animation>();
    // Clips start only when the view calls Play, since it must choose the part and the variant
    // first.
    animation.SetPlayAutomatically(false);
    AddClips(animation);
    view._animationComponent = &animation;

    RectTransform& holder = Kit::Inset(root, Holder, 0);
    view._animationHolder = &holder.Object();

    RectTransform& band = Kit::PlaceFromTop(holder.Object(), "IMG_Band", {0, PetsY - 300}, {1080, 820});
    Kit::AddImage(band, "UI/Panel", Color(0.05f, 0.02f, 0.12f, 0.72f)).SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(band.Object(), "TMP_Title", {0, 24}, {1000, 70}), "HOT ROUND!", 54,
                  Kit::Palette::Gold)
        .SetWordWrapping(false);

    // The group starts at 760 - 160 = 600 and is 320 high, which puts its middle at PetsY.
    RectTransform& pets =
        Kit::PlaceFromTop(holder.Object(), "GRP_Pets", {0, PetsY - PetSize / 2}, {PetSize, PetSize});
    // Zero scale keeps the animals out of sight until a clip's curve scales the group up. The
    // texts and the buddy's group below start the same way.
    pets.SetLocalScale({0, 0, 1});
    // Made before the two animal holders so that, as an earlier sibling, it is drawn behind them.
    RectTransform& fire = Kit::Centred(pets.Object(), "FX_FireBall", {PetSize + 120, PetSize + 120});
    Kit::AddImage(fire, "UI/Ring", Color::FromBytes(0xFF, 0x70, 0x20), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    fire.Object().SetActive(false);
    view._fireBallFX = &fire.Object();
    // The names are the ones PartClip's position curves address, and the order is the one in which
    // the view fills the holders.
    for (const char* name : {"Pet_0", "Pet_1"}) {
        view._petHolders.emplace_back(&Kit::Centred(pets.Object(), name, {PetSize, PetSize}));
    }

    RectTransform& itemName =
        Kit::PlaceFromTop(holder.Object(), "TMP_ItemName", {0, PetsY + PetSize / 2 + 40}, {1000, 80});
    view._itemName = &Kit::AddLabel(itemName, "", 60, Color::White());
    view._itemName->SetWordWrapping(false);
    itemName.SetLocalScale({0, 0, 1});
    RectTransform& doubleAnimal =
        Kit::PlaceFromTop(holder.Object(), "TMP_DoubleAnimal", {0, PetsY + PetSize / 2 + 120}, {480, 130});
    view._textDoubleAnimal = &Kit::AddLabel(doubleAnimal, "", 44, Kit::Palette::Gold);
    doubleAnimal.SetLocalScale({0, 0, 1});

    RectTransform& buddy =
        Kit::PlaceFromTop(holder.Object(), "GRP_Buddy", {370, PetsY + PetSize / 2 + 60}, {240, 250});
    buddy.SetLocalScale({0, 0, 1});
    view._animatorBuddy = &buddy.Object().AddComponent<Engine::Animator>(BuddyController());
    RectTransform& buddyPets = Kit::PlaceFromTop(buddy.Object(), "GRP_BuddyPets", {0, 0}, {PetSize, PetSize});
    // With the pivot at the top middle, the scale shrinks the group towards its top edge: 320 *
    // 0.55 = 176, which ends above the name label at 186. The position is set after the pivot
    // because it is measured to the pivot.
    buddyPets.SetPivot({0.5f, 1});
    buddyPets.SetAnchoredPosition({0, 0});
    buddyPets.SetLocalScale({BuddyScale, BuddyScale, 1});
    for (const char* name : {"BuddyPet_0", "BuddyPet_1"}) {
        view._petHoldersBuddy.emplace_back(&Kit::Centred(buddyPets.Object(), name, {PetSize, PetSize}));
    }
    view._textBuddyAnimal = &Kit::AddLabel(
        Kit::PlaceFromTop(buddy.Object(), "TMP_BuddyAnimal", {0, 186}, {240, 60}), "", 34, Color::White());
    view._textBuddyAnimal->SetWordWrapping(false);

    // The host's animals fly to the screen's top middle, where the host's strip shows them.
    RectTransform& hostTarget = Kit::PlaceFromTop(root, "GRP_HostTargetFly", {0, 320}, {10, 10});
    // The target hangs from the root and not from the holder, so it stays active while the show is
    // hidden.
    view._hostTargetFly = &hostTarget;

    // Only the holder is switched off. The root stays active so that the view on it can start and
    // subscribe; ShowAnimationInternal turns the holder on.
    holder.Object().SetActive(false);
    return made;
}

}  // namespace Tovak::Application::Views::CollectionStartAnimationTemplate
