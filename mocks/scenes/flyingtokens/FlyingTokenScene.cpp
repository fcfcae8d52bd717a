/*
 * Assembles a scene for trying out the flying tokens by hand. The build function creates a camera,
 * then the overlay with the top bar whose counters are the tokens' targets, then the testers'
 * canvas with marked start points and a grid of buttons. Pressing a button calls a method of one
 * of the two tester components, which turns marker positions into screen points through that same
 * camera. The definition pairs this build function with an installer that supplies the services
 * the testers and pop-ups are injected with.
 */
#include "mocks/scenes/flyingtokens/FlyingTokenScene.h"

#include <memory>
#include <string>

#include "app/overlay/OverlaySceneObjects.h"
#include "app/scenes/ApplicationScenes.h"
#include "framework/ui/ViewKit.h"
#include "lobby/views/hud/TopHudTemplate.h"
#include "lobby/views/hud/TopHudView.h"
#include "mocks/scenes/flyingtokens/FlyingTokenSceneTester.h"
#include "mocks/scenes/flyingtokens/FlyingTokenVolleyTester.h"
#include "mocks/scenes/flyingtokens/MockFlyingTokenMonoInstaller.h"
#include "mocks/scenes/game/MockScenes.h"
#include "mocks/scenes/manual/TestSceneKit.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Mock {

namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;

// Serves as the disc's width and height and, less 10, as its caption's width, so the two scale
// together.
constexpr float MarkerSize = 170;
// The lowest markers are centred at 1110 and reach down to 1195, which leaves 75 above the
// buttons. Moving a marker down or enlarging the discs uses up that gap.
constexpr float ButtonsTop = 1270;

// A start or end point of the tokens: a disc with its caption, centred `top` units down the canvas.
Engine::SceneObject& Marker(Engine::SceneObject& canvas, const char* name, const char* caption, float x,
                            float top, Engine::Color color) {
    // PlaceFromTop takes the upper edge while callers give the centre, hence the half size: a
    // centre at 620 puts the edge at 535 and the disc spans 535 to 705.
    Engine::RectTransform& marker =
        Kit::PlaceFromTop(canvas, name, {x, top - MarkerSize / 2}, {MarkerSize, MarkerSize});
    Kit::AddImage(marker, "UI/Circle", color, Engine::ImageType::Simple);
    Kit::AddLabel(Kit::Centred(marker.Object(), "Caption", {MarkerSize - 10, 60}), caption, 28,
                  Engine::Color::White());
    return marker.Object();
}

void BuildTesters(Engine::Scene& scene, Engine::Camera& camera) {
    // Under the top bar, the pop-ups and the tokens.
    Engine::SceneObject& canvas = AddBackdropCanvas(scene, "Canvas_Testers", camera, Palette::Background);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "Title", {0, 300}, {1000, 80}), "FLYING TOKENS", 60,
                  Palette::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "Hint", {0, 380}, {1000, 60}),
                  "Tokens fly from the discs to their counters in the top bar", 34, Palette::Soft,
                  Engine::FontStyle::Normal);

    // The tester is a component of the COINS disc itself, because its first volley starts from its
    // own object's transform. On another object the tokens would no longer leave from this disc.
    auto& tester = Marker(canvas, "FlyingTokenSceneTester", "COINS", 0, 620, Palette::Gold)
                       .AddComponent<FlyingTokenSceneTester>();
    // The markers lie on a canvas the camera draws: their places become screen points through it.
    tester._camera = &camera;
    // These two starts are optional to the tester: with either left unset, that volley leaves from
    // the COINS disc instead.
    tester._secondVolleyStart =
        &Marker(canvas, "SecondVolleyStart", "CREDITS", -300, 860, Palette::Blue).Transform();
    tester._thirdVolleyStart =
        &Marker(canvas, "ThirdVolleyStart", "XP", 300, 860, Palette::Purple).Transform();

    // This tester takes both ends from references, so its own object needs no place on the canvas.
    // It sends nothing unless both ends are set.
    auto& volley = scene.CreateObject("FlyingTokenVolleyTester").AddComponent<FlyingTokenVolleyTester>();
    volley._from = &Marker(canvas, "VolleyFrom", "A", -330, 1110, Palette::Teal).Transform();
    volley._to = &Marker(canvas, "VolleyTo", "B", 330, 1110, Palette::Pink).Transform();
    volley._camera = &camera;

    using Scene = FlyingTokenSceneTester;
    // The slot numbers are written by hand and run from 0 to 10 across both testers, so a further
    // button takes 11.
    AddGridButton<Scene>(canvas, ButtonsTop, 0, "SEND VOLLEY", Palette::Green, tester, &Scene::SendVolley);
    AddGridButton<Scene>(canvas, ButtonsTop, 1, "SEND 3 VOLLEYS", Palette::Green, tester,
                         &Scene::SendVolleys);
    AddGridButton<Scene>(canvas, ButtonsTop, 2, "SPEED UP", Palette::Pink, tester, &Scene::SpeedUp);
    AddGridButton<Scene>(canvas, ButtonsTop, 3, "DAILY BONUS", Palette::Blue, tester,
                         &Scene::ShowDailyBonusPopUp);
    AddGridButton<Scene>(canvas, ButtonsTop, 4, "FACEBOOK BONUS", Palette::Blue, tester,
                         &Scene::ShowFacebookBonusPopUp);
    AddGridButton<Scene>(canvas, ButtonsTop, 5, "INVITEE REWARD", Palette::Blue, tester,
                         &Scene::ShowFriendInviteeRewardPopUp);
    AddGridButton<Scene>(canvas, ButtonsTop, 6, "INVITER REWARD", Palette::Blue, tester,
                         &Scene::ShowFriendInviterRewardPopUp);
    AddGridButton<Scene>(canvas, ButtonsTop, 7, "INVITE A FRIEND", Palette::Blue, tester,
                         &Scene::ShowFriendInvitePopUp);
    AddGridButton<Scene>(canvas, ButtonsTop, 8, "ROUND REWARD", Palette::Blue, tester,
                         &Scene::ShowRoundRewardPopUp);
    // The template argument changes with the target: the last two buttons call the volley tester,
    // not the scene tester.
    AddGridButton<FlyingTokenVolleyTester>(canvas, ButtonsTop, 9, "VOLLEY A TO B", Palette::Teal, volley,
                                           &FlyingTokenVolleyTester::SendVolley);
    AddGridButton<FlyingTokenVolleyTester>(canvas, ButtonsTop, 10, "SPEED UP A TO B", Palette::Pink, volley,
                                           &FlyingTokenVolleyTester::SpeedUp);
}

void BuildFlyingTokenScene(Engine::Scene& scene) {
    // The camera that draws the testers' canvas; the tokens fly over it, on the overlay's own canvas.
    Engine::Camera& camera = AddSceneCamera(scene, Palette::Background);
    // The overlay's objects with the top bar, whose counters the tokens fly to.
    Application::Feature topBar;
    // The callback is stored in the feature here and needs the overlay's objects, which it
    // receives as an argument. It has to be in place before BuildOverlayScene is handed the
    // feature.
    topBar.overlayScreens.emplace_back([](Engine::Scene& built, Application::OverlaySceneObjects& overlay) {
        const Application::Views::TopHudView& hud = Application::Views::BuildTopHud(built);
        // Connects the counters of the bar just built to the flying token service. The pointer is
        // dereferenced unchecked, so the overlay's service must be set by the time the callback
        // runs.
        Application::Views::SetFlyingTokenTargets(hud, *overlay._flyingTokenService);
    });
    Application::BuildOverlayScene(scene, {topBar});
    BuildTesters(scene, camera);
}

}  // namespace

// Pairs the two halves of the scene: one function creates the objects, the other installs the
// bindings they are injected from.
Engine::SceneDefinition FlyingTokenScene() {
    return Engine::SceneDefinition{std::string(FlyingTokenSceneName), "", &BuildFlyingTokenScene,
                                   [](Di::Container& container, Engine::Scene& scene) {
                                       // A new generator is made whenever this function runs, from
                                       // the same seed, so the canned rewards repeat from one run
                                       // to the next as long as the draws come in the same order.
                                       // Pressing the buttons in another order gives other
                                       // amounts.
                                       container.Install<MockFlyingTokenMonoInstaller>(
                                           scene, std::make_shared<Core::Random>(MockScenesSeed));
                                   }};
}

}  // namespace Tovak::Mock
