#pragma once

#include "lobby/views/LobbyViewFactories.h"

namespace Tovak::Engine {
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class LobbyBannerPicker;
class LobbyBottomView;
class LobbyRoomPicker;
class TutorialWelcomePopupView;

// The lobby scene's screen, built when the scene loads, before its context is filled: on "Canvas_Lobby",
// room for the top HUD ("GRP_TopHud"), the banner strip with its page dots, the room carousel, the HUD
// icon column at the right edge under the top bar (the daily bonus's button, the free-credits and league
// icons), the auto-daub
// badge at the left under the banners, the bottom bar, the lobby's toast, and the tutorial's welcome pop-up
// over everything ("PopUps"). Its views are injected from the scene's context,
// which binds the card and banner factories over ObjectsOf.
namespace LobbyScreen {

inline constexpr const char* CanvasName = "Canvas_Lobby";

void Build(Engine::Scene& scene);

// The card and banner templates and their parents in the built screen; all null where it was not built.
LobbyViewFactorySettings ObjectsOf(Engine::Scene& scene);

// Parts of the built screen; null where it was not built.
LobbyRoomPicker* FindRoomPicker(Engine::Scene& scene);
LobbyBannerPicker* FindBannerPicker(Engine::Scene& scene);
LobbyBottomView* FindBottomView(Engine::Scene& scene);
TutorialWelcomePopupView* FindWelcomePopUp(Engine::Scene& scene);
// The layer over everything, where the lobby's pop-ups and other features' pop-ups placed in the lobby go.
Engine::SceneObject* FindPopUps(Engine::Scene& scene);

}  // namespace LobbyScreen

}  // namespace Tovak::Application::Views
