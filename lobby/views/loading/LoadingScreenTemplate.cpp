/*
 * Builds the loading canvas in code: four full-size screens under one root, with the view's
 * references pointed at each screen as it is made. BuildOn does the shared work for both entry
 * points, one of which makes a canvas in a scene while the other fills the root of a template. The
 * brand, the turning ball and the animator controllers come from small helpers, so a change to one
 * of those shows on every screen that uses it.
 */
#include "lobby/views/loading/LoadingScreenTemplate.h"

#include <memory>
#include <string>

#include "framework/views/LoadingSign.h"
#include "lobby/contracts/views/GameTitle.h"
#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/loading/LoadingScreenView.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views {

namespace {

using namespace LobbyKit;
using Engine::Color;
using Kit::Palette::Background;
using Kit::Palette::Gold;
using Kit::Palette::Soft;

// A clip that turns the object under `path` a full circle a second, for ever.
std::shared_ptr<Engine::AnimationClip> Turning(const std::string& path) {
    auto clip = std::make_shared<Engine::AnimationClip>("Turn");
    clip->SetWrapMode(Engine::WrapMode::Loop);
    // Both ends of the curve are the same angle, so the loop has no visible jump; a quarter of a
    // second in, the ball stands at -90.
    clip->SetCurve(path, "localEulerAngles.z", Engine::AnimationCurve::Linear(0, 0, 1, -360));
    return clip;
}

// A controller that plays one looping clip from the start.
std::shared_ptr<Engine::AnimatorController> Looping(std::shared_ptr<Engine::AnimationClip> clip) {
    auto controller = std::make_shared<Engine::AnimatorController>("Loading");
    // The state has no transition out of it, and the clip's own wrap mode does the repeating.
    controller->AddLayer("Base Layer").AddState("Loop", std::move(clip));
    return controller;
}

// The see-through screen's controller: "state" 1 while it is shown, 0 while hidden; its sign turns its ring
// by itself.
std::shared_ptr<Engine::AnimatorController> TransparentController() {
    auto controller = std::make_shared<Engine::AnimatorController>("TransparentLoading");
    // The name comes from the view's constant, because the view sets the parameter by that same
    // name; a name typed here could drift from it and the screen would stop changing state.
    const std::string state(LoadingScreenView::StateAnimationParameterName);
    controller->AddParameter(state, Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    using Engine::AnimatorConditionMode;
    // The two transitions answer only to the values the view sends, 1 and 0, so sending the same
    // value twice leaves the state as it is. The target is given by name, since Shown is added
    // only in the next statement.
    layer.AddState("Hidden").AddTransition("Shown").AddCondition(AnimatorConditionMode::Equals, 1, state);
    layer.AddState("Shown")
        .AddTransition("Hidden")
        .AddCondition(AnimatorConditionMode::Equals, 0, state);
    return controller;
}

// The game's title over the screen's own background.
void AddBrand(Engine::SceneObject& screen, Color background) {
    Fill(screen, "IMG_Background", background);
    // The title takes 520 to 690 from the top and the tagline starts at 690, so a taller title
    // means moving the tagline too.
    Kit::AddLabel(Kit::PlaceFromTop(screen, "TMP_Title", {0, 520}, {1000, 170}), GameTitle, GameTitleSize,
                  Gold);
    Kit::AddLabel(Kit::PlaceFromTop(screen, "TMP_Tagline", {0, 690}, {1000, 70}),
                  "LIVE BINGO WITH REAL HOSTS", 44, Soft, Engine::FontStyle::Normal);
}

// A bingo ball that turns, with a caption under it.
void AddTurningBall(Engine::SceneObject& screen, int number, const std::string& caption) {
    Engine::RectTransform& holder = Kit::PlaceFromTop(screen, "GRP_Ball", {0, 900}, {260, 260});
    // The ball is a child of the holder because the animator sits on the holder and finds its
    // target by path: this name and the one given to Turning below must stay the same. The ball
    // ends at 1160, which leaves 80 above the caption.
    Engine::RectTransform& ball = Kit::Centred(holder.Object(), "IMG_Ball", {260, 260});
    Kit::AddImage(ball, Engine::DrawnSprites::Ball(number), Color::White(), Engine::ImageType::Simple);
    holder.Object().AddComponent<Engine::Animator>(Looping(Turning("IMG_Ball")));
    Kit::AddLabel(Kit::PlaceFromTop(screen, "TMP_Caption", {0, 1240}, {1000, 80}), caption, 56,
                  Color::White());
}

void AddFullScreen(Engine::SceneObject& root, LoadingScreenView& view) {
    Engine::SceneObject& screen = Stretch(root, "LoadingScreen").Object();
    AddBrand(screen, Background);
    AddTurningBall(screen, 42, "LOADING...");
    Kit::AddLabel(Kit::PlaceFromTop(screen, "TMP_Tip", {0, 1660}, {900, 120}),
                  "Tip: the host calls a ball every few seconds, daub fast!", 38, Soft,
                  Engine::FontStyle::Normal)
        .SetWordWrapping(true);
    // Switched off here, while the first-time and see-through screens are left on for the view to
    // hide in its own start and creation steps.
    screen.SetActive(false);
    view._loadingScreen = &screen;
}

void AddFirstTimeScreen(Engine::SceneObject& root, LoadingScreenView& view) {
    Engine::SceneObject& screen = Stretch(root, "FirstTimeLoadingScreen").Object();
    AddBrand(screen, Color::FromBytes(0x1A, 0x0C, 0x3A));
    AddTurningBall(screen, 7, "WELCOME!");
    // The caption above ends at 1320, so the message clears it by 20.
    Kit::AddLabel(Kit::PlaceFromTop(screen, "TMP_Message", {0, 1340}, {900, 160}),
                  "Getting your first bingo cards ready", 44, Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(true);
    view._firstTimeLoadingScreen = &screen;
}

void AddTransparentScreen(Engine::SceneObject& root, LoadingScreenView& view) {
    Engine::SceneObject& screen = Stretch(root, "TransparentLoadingScreen").Object();
    // The alpha of 0.55 lets the picture behind show through the dimming.
    Fill(screen, "IMG_Dim", Color(0.05f, 0.02f, 0.12f, 0.55f));
    Engine::SceneObject& sign = Framework::LoadingSign::AddCentred(screen, "IMG_Panel");
    // The caption is found by name inside the sign, so the sign must hold a child called this. The
    // view later reads its text as the default caption.
    view._transparentLoadingScreenText = sign.Find("TMP_Caption")->GetComponent<Engine::Label>();
    // The animator goes on the screen object itself, because the view looks for it there in its
    // creation step.
    screen.AddComponent<Engine::Animator>(TransparentController());
    view._transparentLoadingScreen = &screen;
}

void AddInitialFiller(Engine::SceneObject& root, LoadingScreenView& view) {
    Engine::SceneObject& filler = Stretch(root, "InitialFiller").Object();
    // Same brand and colour as the full screen, so passing from the filler to it only adds the
    // ball, the caption and the tip.
    AddBrand(filler, Background);
    view._initialFiller = &filler;
}

}  // namespace

namespace {

LoadingScreenView& BuildOn(Engine::SceneObject& root) {
    root.AddComponent<Engine::Canvas>().SetSortingOrder(LoadingScreenSortingOrder);
    root.AddComponent<Engine::CanvasScaler>();
    // The view is added before the screens, as each of the calls below fills in one or more of its
    // references.
    auto& view = root.AddComponent<LoadingScreenView>();
    AddInitialFiller(root, view);
    AddFullScreen(root, view);
    AddFirstTimeScreen(root, view);
    AddTransparentScreen(root, view);
    return view;
}

}  // namespace

LoadingScreenView& BuildLoadingScreen(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject<Engine::RectTransform>("LoadingScreenCanvas").Object();
    // Built inactive, so that the view's creation step finds its parts set.
    root.SetActive(false);
    LoadingScreenView& view = BuildOn(root);
    root.SetActive(true);
    return view;
}

std::shared_ptr<Engine::SceneTemplate> BuildLoadingScreenTemplate() {
    auto source = Engine::SceneTemplate::Create<Engine::RectTransform>("LoadingScreenCanvas");
    // The returned view is not needed: its references are already set on the component, and the
    // caller gets the template that holds it.
    BuildOn(source->Root());
    return source;
}

}  // namespace Tovak::Application::Views
