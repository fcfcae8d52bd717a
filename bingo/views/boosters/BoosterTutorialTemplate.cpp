/*
 * Builds the lesson's scene objects in code: a dimming sprite with its own animator, and one slide
 * with its panel, texts and button, wired into the components that run them. The two controllers
 * hold the looks as clips picked by the "state" integer, so BoosterTutorialView and
 * BoosterTutorialSlideView only write a number to change what is seen. Clips find objects by path
 * from the animator's object, so the child names used in building must match the paths in the
 * clips. Overlay and slide are both left inactive until a lesson starts.
 */
#include "bingo/views/boosters/BoosterTutorialTemplate.h"

#include <memory>
#include <string>

#include "bingo/views/ClipKit.h"
#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/boosters/BoosterTutorialSlideView.h"
#include "bingo/views/boosters/BoosterTutorialView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

namespace {

namespace Colors = RoundScreenColors;
using ClipKit::Active;
using ClipKit::Clip;
using Engine::AnimationCurve;

// Above the cards and the panels, below the raised cells (order 100).
constexpr int OverlayOrder = 60;
// The slide's parts take orders 110 to 112, above the raised cells at 100, so a marked cell cannot
// cover the text or the button.
constexpr int SlideOrder = 110;
constexpr float OverlayAlpha = 0.78f;
constexpr float FadeTime = 0.3f;
constexpr float OverlayScale = 16;

// "state" 2 fades the dimming in, 1 fades it out and hides it.
std::shared_ptr<Engine::AnimatorController> OverlayController() {
    auto controller = ClipKit::StateController("BoosterTutorialOverlay");
    auto& layer = controller->AddLayer("Base Layer");
    // Hidden is tied to no "state" value; it is where the layer starts, holding the alpha at 0.
    auto hidden = Clip("OverlayHidden", 0.1f);
    hidden->SetCurve("", "color.a", AnimationCurve::Constant(0, 0.1f, 0));
    layer.AddState("Hidden", hidden);
    auto shown = Clip("OverlayShown", FadeTime);
    Active(*shown, "", true);
    shown->SetCurve("", "color.a", AnimationCurve::EaseInOut(0, 0, FadeTime, OverlayAlpha));
    layer.AddState("Shown", shown);
    ClipKit::AddStateOn(layer, "Shown", BoosterTutorialView::OverlayShown);
    // Fades from OverlayAlpha, the value Shown ends on, so there is no jump between the two. The
    // active curve below stays at 1 until 0.297 s and reaches 0 at 0.3 s, which keeps the sprite
    // on for the whole fade.
    auto leaving = Clip("OverlayLeaving", FadeTime);
    leaving->SetCurve("", "color.a", AnimationCurve::EaseInOut(0, OverlayAlpha, FadeTime, 0));
    // Hidden once faded out, so the dimming takes no taps.
    leaving->SetCurve("", "active",
                      AnimationCurve({Engine::Keyframe(0, 1), Engine::Keyframe(FadeTime * 0.99f, 1),
                                      Engine::Keyframe(FadeTime, 0)}));
    layer.AddState("Leaving", leaving);
    ClipKit::AddStateOn(layer, "Leaving", BoosterTutorialView::OverlayLeaving);
    layer.SetDefaultState("Hidden");
    return controller;
}

// The slide's taps: the invitation, then the booster landing with the thanks, then the slide gone.
std::shared_ptr<Engine::AnimatorController> SlideController() {
    auto controller = ClipKit::StateController("BoosterTutorialSlide");
    auto& layer = controller->AddLayer("Base Layer");
    const char* names[] = {"Intro", "Applied", "Done"};
    for (int state = 0; state < 3; ++state) {
        auto clip = Clip(std::string("Slide") + names[state], 0.25f);
        // The clips switch GRP_Content rather than the slide's own object, because that object
        // carries the animator. Each clip sets all three objects, so none depends on what the
        // state before it left: 0 shows TXT_Use, 1 shows TXT_Applied, 2 hides both through their
        // parent.
        Active(*clip, "GRP_Content", state < 2);
        Active(*clip, "GRP_Content/TXT_Use", state == 0);
        Active(*clip, "GRP_Content/TXT_Applied", state == 1);
        if (state == 0) {
            ClipKit::Scale(*clip, "GRP_Content", AnimationCurve::EaseInOut(0, 0.7f, 0.25f, 1));
        }
        layer.AddState(names[state], clip);
        ClipKit::AddStateOn(layer, names[state], state);
    }
    layer.SetDefaultState("Intro");
    return controller;
}

BoosterTutorialSlideView& BuildInstantWinSlide(Engine::SceneObject& root) {
    Engine::SceneObject& object = WorldShapes::AddChild(root, "Slide_InstantWinBooster", {0, -3.9f});
    auto& slide = object.AddComponent<BoosterTutorialSlideView>();
    slide._itemId = Api::ItemId::InstantWinBooster;
    Engine::SceneObject& content = object.CreateChild("GRP_Content");
    WorldShapes::AddSprite(content, "IMG_Panel", "Card/Panel", Colors::Panel, {0, 0}, SlideOrder,
                           {8.6f, 3.2f});
    WorldShapes::AddSprite(content, "IMG_Icon", "Card/Star", Colors::Gold, {-3.2f, 0.55f}, SlideOrder + 1)
        .GetTransform()
        .SetLocalScale({1.3f, 1.3f, 1});
    WorldShapes::AddText(content, "TXT_Title", "Instant Win Booster!", 5.2f, Colors::Gold, {0.55f, 0.95f},
                         SlideOrder + 1);
    WorldShapes::AddText(content, "TXT_Use", "It marks a cell that wins you a bingo.", 3.4f,
                         Engine::Color::White(), {0.55f, 0.15f}, SlideOrder + 1, false);
    // Sits in the same place as TXT_Use; the clips keep at most one of the two active.
    WorldShapes::AddText(content, "TXT_Applied", "The glowing cells are yours!", 3.4f, Engine::Color::White(),
                         {0.55f, 0.15f}, SlideOrder + 1, false);
    Engine::SpriteRenderer& face = WorldShapes::AddSprite(content, "BTN_Next", "Card/Button", Colors::Win,
                                                          {0, -0.95f}, SlideOrder + 1, {3.4f, 0.95f});
    slide._closeButton = &WorldShapes::MakeButton(face);
    WorldShapes::AddText(face.Object(), "TXT_Next", "TAP", 4, Engine::Color::White(), {0, 0}, SlideOrder + 2);
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(SlideController());
    slide._animator = &animator;
    object.SetActive(false);
    return slide;
}

}  // namespace

BoosterTutorialView& BuildBoosterTutorialView(Engine::SceneObject& root) {
    Engine::SceneObject& object = root.CreateChild("BoosterTutorial");
    auto& view = object.AddComponent<BoosterTutorialView>();
    // A plain cell stretched over the whole screen (a slice that large leaves gaps in the corners' maths).
    Engine::SpriteRenderer& dim =
        WorldShapes::AddSprite(object, "IMG_Overlay", "Card/Cell", Colors::Dim, {0, 0}, OverlayOrder);
    // With OverlayScale 16 this is a local scale of 16 by 28.8, taller than wide for a portrait
    // screen.
    dim.GetTransform().SetLocalScale({OverlayScale, OverlayScale * 1.8f, 1});
    auto& overlay = dim.Object().AddComponent<Engine::Animator>();
    overlay.SetController(OverlayController());
    view._backgroundOverlay = &overlay;
    // The overlay starts off, and its Leaving clip ends by switching it off again, so
    // BoosterTutorialView::Check activates the object before setting its state.
    dim.Object().SetActive(false);
    // Check searches this list by item id; a booster without a slide here gets no lesson.
    view._boosterTutorialSlides.emplace_back(&BuildInstantWinSlide(object));
    return view;
}

}  // namespace Tovak::BingoClient
