/*
 * Builds in code the scene objects of the lucky-rocket offer, its rockets and their landing
 * bursts, and wires the child objects into the view components' reference fields. The offer's
 * animator clips find children by path, so an object's name here and the path in a clip have to
 * change together. LuckyDaubView drives the finished offer through one animator integer, while a
 * landing burst carries its own clip and needs no driver. The container gets two empty anchors
 * beside the offer, one for rockets and one for bursts.
 */
#include "bingo/views/luckydaub/LuckyDaubTemplates.h"

#include <cmath>
#include <string>

#include "bingo/views/ClipKit.h"
#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/luckydaub/LuckyDaubContainer.h"
#include "bingo/views/luckydaub/LuckyDaubFlyingTokenView.h"
#include "bingo/views/luckydaub/LuckyDaubLandingFxView.h"
#include "bingo/views/luckydaub/LuckyDaubView.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient {

namespace {

namespace Colors = RoundScreenColors;
using ClipKit::Active;
using ClipKit::Clip;
using ClipKit::Scale;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::Keyframe;
using Engine::SceneObject;
using WorldShapes::AddChild;
using WorldShapes::AddSprite;
using WorldShapes::AddText;
using WorldShapes::MakeButton;

const Color Green = Color::FromBytes(0x43, 0xA0, 0x47);
const Color Tray = Color::FromBytes(0x2A, 0x17, 0x52);
// Both the number of star sprites in a burst and the divisor of the full circle, so changing it
// keeps the stars evenly spread.
constexpr int Sparks = 8;

// Makes one short clip per layout and ties each to a value of the animator's integer. Every clip
// sets the activity of GRP_Content, and the two visible layouts also set the buttons and the
// launch text, so neither depends on which layout came before.
std::shared_ptr<Engine::AnimatorController> OfferController() {
    auto none = Clip("LuckyDaubNone", 0.1f);
    Active(*none, "GRP_Content", false);
    auto offer = Clip("LuckyDaubOffer", 0.3f);
    Active(*offer, "GRP_Content", true);
    Active(*offer, "GRP_Content/GRP_Buttons", true);
    Active(*offer, "GRP_Content/TXT_Launch", false);
    // The panel pops in: it starts at 0.7 of its size, overshoots to 1.05 at 0.2 s and settles at
    // 1 at 0.3 s, which is the clip's full length.
    Scale(*offer, "GRP_Content",
          AnimationCurve({Keyframe(0, 0.7f), Keyframe(0.2f, 1.05f), Keyframe(0.3f, 1)}));
    auto launch = Clip("LuckyDaubLaunch", 0.2f);
    Active(*launch, "GRP_Content", true);
    Active(*launch, "GRP_Content/GRP_Buttons", false);
    Active(*launch, "GRP_Content/TXT_Launch", true);
    // Holds the scale at 1, so a launch that interrupts the offer's pop-in doesn't leave the panel
    // at an in-between size.
    Scale(*launch, "GRP_Content", AnimationCurve::Constant(0, 0.2f, 1));

    auto controller = ClipKit::StateController("LuckyDaub");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("None", none);
    layer.AddState("Offer", offer);
    layer.AddState("Launch", launch);
    // The values are the view's own constants, the same ones SetLayoutState writes, so clip and
    // state can't drift apart when a number changes.
    ClipKit::AddStateOn(layer, "None", LuckyDaubView::NoOffer);
    ClipKit::AddStateOn(layer, "Offer", LuckyDaubView::Offer);
    ClipKit::AddStateOn(layer, "Launch", LuckyDaubView::Launch);
    return controller;
}

}  // namespace

LuckyDaubView& BuildLuckyDaubView(SceneObject& object) {
    auto& view = object.AddComponent<LuckyDaubView>();
    // Everything visible hangs under this one child, so the clips can hide the offer while the
    // root, with the view and the animator on it, stays active.
    SceneObject& content = object.CreateChild("GRP_Content");
    AddSprite(content, "IMG_Panel", "Card/Panel", Tray, {0, 0}, 30, {9.8f, 3.4f});
    AddSprite(content, "IMG_Rim", "UI/Frame", Colors::Gold, {0, 0}, 31, {9.8f, 3.4f});
    AddSprite(content, "IMG_Rocket", "Items/Rocket", Color::White(), {-3.7f, 0.55f}, 32)
        .GetTransform()
        .SetLocalScale({1.3f, 1.3f, 1});
    AddText(content, "TXT_Title", "LUCKY ROCKET!", 5, Colors::Gold, {0.5f, 1.05f}, 32);
    AddText(content, "TXT_Hint", "One rocket daubs a free cell on every card", 2.6f, Colors::Soft,
            {0.5f, 0.45f}, 32, false);
    view._timerText =
        &AddText(content, "TXT_Timer", "10 seconds remaining", 3, Color::White(), {0.5f, -0.1f}, 32);
    // Same position as the rocket picture above, so the launched rockets seem to leave from it.
    // Move the two together.
    view._startPointTransform = &AddChild(content, "START_Point", {-3.7f, 0.55f}).Transform();

    // The buttons have a parent of their own so that the launch clip can switch both off with a
    // single curve. The launch text sits at the same height as the apply button and takes its
    // place.
    SceneObject& buttons = content.CreateChild("GRP_Buttons");
    auto& apply = AddSprite(buttons, "BTN_Apply", "Card/Button", Green, {0.9f, -0.95f}, 32, {4.2f, 1});
    AddText(apply.Object(), "TXT_Label", "LAUNCH", 3.4f, Color::White(), {-0.75f, -0.02f}, 33);
    AddSprite(apply.Object(), "IMG_Coin", "Icons/Coin", Color::White(), {0.75f, 0}, 33)
        .GetTransform()
        .SetLocalScale({0.55f, 0.55f, 1});
    // The "0" is a placeholder: the view writes the total price here each time it enters the offer
    // layout.
    view._applyMultiplierText =
        &AddText(apply.Object(), "TXT_Price", "0", 3.4f, Color::White(), {1.45f, -0.02f}, 33);
    view._applyButton = &MakeButton(apply);
    auto& close = AddSprite(buttons, "BTN_Close", "UI/Circle", Colors::Dim, {4.3f, 1.15f}, 32);
    close.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    AddSprite(close.Object(), "IMG_Cross", "Icons/Close", Colors::Soft, {0, 0}, 33)
        .GetTransform()
        .SetLocalScale({0.6f, 0.6f, 1});
    view._closeButton = &MakeButton(close);
    AddText(content, "TXT_Launch", "ROCKETS AWAY!", 4, Colors::Gold, {0.5f, -0.95f}, 32)
        .Object()
        .SetActive(false);
    // Starts hidden, like the "None" layout, so the panel isn't visible before the animator has
    // applied a state.
    content.SetActive(false);

    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(OfferController());
    view._animator = &animator;
    return view;
}

std::shared_ptr<Engine::SceneTemplate> BuildLuckyDaubViewTemplate() {
    return Engine::SceneTemplate::Build("LuckyDaubView", [](SceneObject& root) { BuildLuckyDaubView(root); });
}

// Only the cards' transform and the two anchors are set here. Both anchors are direct children of
// the object, at its origin.
LuckyDaubContainer& BuildLuckyDaubContainer(SceneObject& object, Engine::Transform& cardsContainer) {
    auto& container = object.AddComponent<LuckyDaubContainer>();
    container._cardsContainer = &cardsContainer;
    container._flyingTokensSnap =
        &AddChild(object, "GRP_LuckyRockets", {0, 0}).AddComponent<Framework::TransformSnap>();
    container._landingFxsSnap =
        &AddChild(object, "GRP_LuckyRocketFxs", {0, 0}).AddComponent<Framework::TransformSnap>();
    return container;
}

// The sprites sit under "Body" and not on the root, so the view can turn the body through
// _bodyTransform without turning the root that carries the view. The flame is offset to the left,
// behind a rocket that points right.
std::shared_ptr<Engine::SceneTemplate> BuildLuckyDaubFlyingTokenTemplate() {
    return Engine::SceneTemplate::Build("LuckyDaubFlyingToken", [](SceneObject& root) {
        auto& rocket = root.AddComponent<LuckyDaubFlyingTokenView>();
        SceneObject& body = root.CreateChild("Body");
        AddSprite(body, "IMG_Flame", "UI/Circle", Color::FromBytes(0xFF, 0xB3, 0x00), {-0.45f, 0}, 44)
            .GetTransform()
            .SetLocalScale({0.42f, 0.28f, 1});
        AddSprite(body, "IMG_Rocket", "Items/Rocket", Color::White(), {0, 0}, 45)
            .GetTransform()
            .SetLocalScale({1.2f, 1.2f, 1});
        rocket._bodyTransform = &body.Transform();
    });
}

// One clip of 0.6 s animates the ring and all the sparks, and every curve ends at that same time.
// By then the ring and the sparks are fully transparent.
std::shared_ptr<Engine::SceneTemplate> BuildLuckyDaubLandingFxTemplate() {
    return Engine::SceneTemplate::Build("LuckyDaubLandingFx", [](SceneObject& root) {
        root.AddComponent<LuckyDaubLandingFxView>();
        auto burst = Clip("LuckyDaubBurst", 0.6f);
        AddSprite(root, "IMG_Ring", "UI/Ring", Colors::Gold, {0, 0}, 42);
        // The ring grows from 0.2 to 1.3 of its size while its alpha falls from 1 to 0.
        Scale(*burst, "IMG_Ring", AnimationCurve::EaseInOut(0, 0.2f, 0.6f, 1.3f));
        burst->SetCurve("IMG_Ring", "color.a", AnimationCurve::EaseInOut(0, 1, 0.6f, 0));
        for (int spark = 0; spark < Sparks; ++spark) {
            const std::string name = "IMG_Spark_" + std::to_string(spark);
            // Splits the full turn, in radians, into equal steps: with 8 sparks, spark 1 points at
            // 45 degrees and spark 2 at 90.
            const float angle = static_cast<float>(spark) * 6.2831853f / Sparks;
            AddSprite(root, name, "Card/Star", Color::White(), {0, 0}, 43)
                .GetTransform()
                .SetLocalScale({0.35f, 0.35f, 1});
            // Each spark travels 0.9 units from the centre along its angle. Spark 1 ends near
            // (0.64, 0.64) and spark 2 at about (0, 0.9). The curve is bound by the sprite's name,
            // so both have to use the same string.
            burst->SetCurve(name, "localPosition.x",
                            AnimationCurve::EaseInOut(0, 0, 0.6f, 0.9f * std::cos(angle)));
            burst->SetCurve(name, "localPosition.y",
                            AnimationCurve::EaseInOut(0, 0, 0.6f, 0.9f * std::sin(angle)));
            // Unlike the ring, a spark stays opaque for the first 0.4 s and fades only over the
            // last 0.2 s, so its flight can be seen.
            burst->SetCurve(name, "color.a",
                            AnimationCurve({Keyframe(0, 1), Keyframe(0.4f, 1), Keyframe(0.6f, 0)}));
        }
        auto& animation = root.AddComponent<Engine::Animation>();
        animation.AddClip(burst);
        animation.SetClip(burst);
        animation.SetPlayAutomatically(true);
    });
}

namespace LuckyDaubTemplates {

// The catalog gets a builder function, not a finished template. Only the offer is registered here;
// the rocket and burst templates have no address in this function.
void Add(Engine::AssetCatalog& catalog) {
    catalog.Add<Engine::SceneTemplate>(OfferView, [] { return BuildLuckyDaubViewTemplate(); });
}

}  // namespace LuckyDaubTemplates

}  // namespace Tovak::BingoClient
