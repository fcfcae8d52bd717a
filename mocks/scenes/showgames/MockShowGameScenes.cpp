/*
 * Defines the two show-game scenes, each as a pair of functions: one lays out the objects, the
 * other installs the services. Both scenes share the same layout apart from the title, and the
 * show id alone picks the scripted back end. The layout has to exist before the install, because
 * MockShowGameMonoInstaller looks through the scene's roots for the ShowGameService that
 * BuildShowGameScene creates.
 */
#include "mocks/scenes/showgames/MockShowGameScenes.h"

#include <memory>
#include <string>

#include "framework/ui/ViewKit.h"
#include "mocks/scenes/game/MockScenes.h"
#include "mocks/scenes/manual/TestSceneKit.h"
#include "mocks/scenes/showgames/MockShowGameMonoInstaller.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/views/showgames/ShowGameService.h"
#include "room/views/showgames/TriviaTemplates.h"
#include "room/views/showgames/WheelTemplates.h"

namespace Tovak::Mock {

namespace {

namespace Kit = Framework::ViewKit;

// Takes no camera, unlike the studio's backdrop canvas; the canvas and its scaler keep their
// default settings.
Engine::SceneObject& ScreenCanvas(Engine::Scene& scene, const char* name) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>(name).Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    return canvas;
}

// The studio behind the world's wheel; the games' canvas goes over everything.
void BuildStudio(Engine::Scene& scene, Engine::Camera& camera, const char* title) {
    Engine::SceneObject& studio = AddBackdropCanvas(scene, "Canvas_Studio", camera, Kit::Palette::Background);
    Kit::AddLabel(Kit::PlaceFromTop(studio, "Title", {0, 120}, {1000, 90}), title, 60, Kit::Palette::Gold);
    Engine::RectTransform& video = Kit::PlaceFromTop(studio, "HostVideo", {0, 240}, {1000, 620});
    Kit::AddImage(video, "UI/Panel", Kit::Palette::Panel);
    Engine::Label& onAir = Kit::AddLabel(Kit::Centred(video.Object(), "OnAir", {700, 120}), "ON AIR: MIA", 64,
                                         Kit::Palette::Soft);
    Engine::LayoutIntent::Declare(
        onAir.Object(), Engine::LayoutIntent::LiesOver,
        "the stand-in video's tag lies under the show games that play over the video");
    // Fixed text, one ball from each column of a 75-ball game; nothing here ties it to the back
    // end's BallCalled event.
    Kit::AddLabel(Kit::PlaceFromTop(studio, "Balls", {0, 1780}, {1000, 80}),
                  "B 7   I 23   N 42   G 56   O 71", 52, Engine::Color::White());
}

void BuildShowGameScene(Engine::Scene& scene, const char* title) {
    // The camera comes first because the studio's backdrop canvas is built against it.
    Engine::Camera& camera = AddSceneCamera(scene, Kit::Palette::Background);
    BuildStudio(scene, camera, title);

    // The room's show games: the trivia on the canvas, the wheel in the world with its winners on the canvas.
    Engine::SceneObject& games = ScreenCanvas(scene, "Canvas_ShowGames");
    Engine::RectTransform& canvasRoot = Kit::Inset(games, "GRP_ShowGames", 0);
    Engine::SceneObject& worldRoot = scene.CreateObject("ShowGamesWorld");
    // The installer stops at the first ShowGameService it finds under the scene's roots, so a
    // second one added here would be left without its bindings.
    auto& service = scene.CreateObject("ShowGames").AddComponent<Application::Views::ShowGameService>();
    // Both parents are handed over by address, so these two objects must stay in the scene for as
    // long as the service uses them.
    service._showGameRootCanvasTransform = &canvasRoot;
    service._showGameRootTransform = &worldRoot.Transform();
    using namespace Application::Views;
    // One winner template serves both the trivia game and the wheel's winners, so a change to it
    // shows in both.
    const std::shared_ptr<Engine::SceneTemplate> winner = TriviaTemplates::BuildWinnerItem();
    const std::shared_ptr<Engine::SceneTemplate> trivia = TriviaTemplates::BuildTriviaGame(winner);
    // Both rows are needed whichever show is built: the trivia timeline also raises a
    // show_game_wheel notification, at 20 s. Trivia uses one template for both of its slots, while
    // the wheel has a separate one for its winners.
    service._showGameSettings = {{Api::trivia, true, false, trivia, trivia},
                                 {Api::show_game_wheel, false, false, WheelTemplates::BuildWheelGame(),
                                  WheelTemplates::BuildWheelWinners(winner)}};
}

// The name is copied into the definition, but the title is captured as a bare pointer and read
// only when the scene is built. It must therefore outlive the definition, as the string literals
// passed below do.
Engine::SceneDefinition ShowGameScene(std::string_view name, const char* title, Api::ShowGameId id) {
    return Engine::SceneDefinition{
        std::string(name), "", [title](Engine::Scene& scene) { BuildShowGameScene(scene, title); },
        [id](Di::Container& container, Engine::Scene& scene) {
            // Each install makes a new random source from the same seed, so entering the scene
            // again starts the draws from the beginning.
            MockShowGameMonoInstaller installer(scene, std::make_shared<Core::Random>(MockScenesSeed));
            // Must be set before Install, since InstallBindings reads it to choose the back end;
            // left at no_show_game, no back end would be bound.
            installer._showGameId = id;
            container.Install(installer);
        }};
}

}  // namespace

Engine::SceneDefinition MockShowTriviaScene() {
    return ShowGameScene(MockShowTriviaSceneName, "FRIDAY NIGHT TRIVIA", Api::trivia);
}

Engine::SceneDefinition MockShowWheelScene() {
    // The title is only the text shown in the studio; the id is what selects the wheel's back end.
    return ShowGameScene(MockShowWheelSceneName, "PRIZE WHEEL SPECIAL", Api::show_game_wheel);
}

}  // namespace Tovak::Mock
