/*
 * Builds the host scene's show-game objects in code and offers their service to the scene's
 * container. Add creates the canvas, the world root and the service and wires them together; Bind,
 * which runs later when the context binds, finds that service and registers it. Find reaches the
 * same component through its root object's name.
 */
#include "apps/vandrel-host/HostShowGames.h"

#include <memory>

#include "apps/vandrel-host/HostShowGameService.h"
#include "economy/contracts/NullEconomyServices.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "platform/di/BindUnlessBound.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/enums.pb.h"
#include "room/views/showgames/TriviaTemplates.h"
#include "room/views/showgames/WheelTemplates.h"

namespace Tovak::HostApplication::HostShowGames {

namespace {

namespace Kit = Framework::ViewKit;
namespace Views = Application::Views;

constexpr const char* CanvasName = "Canvas_ShowGames";
// Add names the root object with this and Find looks it up by it, so both must keep using the same
// constant.
constexpr const char* ServiceName = "ShowGames";
constexpr const char* WorldName = "ShowGamesWorld";
// Over the host's screens.
constexpr int CanvasOrder = 10;
// Below the winners' panel, clear of its last row.
constexpr float CloseTop = 1660;
constexpr float CloseWidth = 440;
constexpr float CloseHeight = 130;

}  // namespace

void Add(Engine::Scene& scene) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>(CanvasName).Object();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(CanvasOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    Engine::RectTransform& games = Kit::Inset(canvas, "GRP_ShowGames", 0);
    Kit::CaptionedButton close =
        Kit::AddCaptionedButton(canvas, "BTN_CloseWinners", {0, CloseTop}, {CloseWidth, CloseHeight},
                                Kit::Palette::Pink, Kit::Caption{"CLOSE", 56});
    Engine::SceneObject& world = scene.CreateObject(WorldName);
    auto& service = scene.CreateObject(ServiceName).AddComponent<HostShowGameService>();
    // The references and settings must be in place before the service is initialized, as its
    // Initialize reads the close button.
    service._showGameRootCanvasTransform = &games;
    service._showGameRootTransform = &world.Transform();
    service._closeButton = &close.button;
    // Built once and shared: the trivia template and the wheel's winners are both built from it.
    const std::shared_ptr<Engine::SceneTemplate> winner = Views::TriviaTemplates::BuildWinnerItem();
    const std::shared_ptr<Engine::SceneTemplate> trivia = Views::TriviaTemplates::BuildTriviaGame(winner);
    // Trivia uses one template for both the game and its winners, while the wheel has a separate
    // one for each.
    service._showGameSettings = {
        {Api::trivia, true, false, trivia, trivia},
        {Api::show_game_wheel, false, false, Views::WheelTemplates::BuildWheelGame(),
         Views::WheelTemplates::BuildWheelWinners(winner)},
    };
}

HostShowGameService* Find(Engine::Scene& scene) {
    Engine::SceneObject* holder = scene.FindRoot(ServiceName);
    return holder != nullptr ? holder->GetComponent<HostShowGameService>() : nullptr;
}

void Bind(Di::Container& container) {
    const Engine::World* world = Engine::World::Current();
    // Bind is given no scene, so it searches the current world; true takes in inactive objects as
    // well.
    HostShowGameService* service =
        world != nullptr ? world->FindObjectOfType<HostShowGameService>(true) : nullptr;
    // Returns before anything is bound, so without a service the rewards' null object is not added
    // either.
    if (service == nullptr) {
        return;
    }
    Di::BindUnlessBound<Application::NullRewardViewModel, Application::IRewardViewModel>(container);
    container.BindInterfacesTo<HostShowGameService>().FromInstance(Engine::Shared(service));
}

}  // namespace Tovak::HostApplication::HostShowGames
