#pragma once

#include <memory>
#include <string_view>

#include "lobby/contracts/popups/LobbyPopUpAddresses.h"

namespace Tovak::Engine {
class AssetCatalog;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class HostSchedulePopUpView;
class LobbyTokenPopUpView;
class MultipleRoomChangePopUpView;
class MultipleRoomTopHudHint;
class TutorialWelcomePopupView;

// The lobby's pop-ups built in code: the room code, the room change and the host schedule that the overlay
// opens by address, and the tutorial's welcome pop-up that the lobby screen holds.
namespace LobbyViewTemplates {

inline constexpr std::string_view LobbyTokenPopup = LobbyPopUpAddresses::LobbyTokenPopup;
inline constexpr std::string_view MultipleRoomChangePopUp = LobbyPopUpAddresses::MultipleRoomChangePopUp;
inline constexpr std::string_view HostSchedulePopUp = LobbyPopUpAddresses::HostSchedulePopUp;

// Each fills `root` (a rect transform) and wires its view.
LobbyTokenPopUpView& BuildLobbyTokenPopUp(Engine::SceneObject& root);
MultipleRoomChangePopUpView& BuildMultipleRoomChangePopUp(Engine::SceneObject& root);
HostSchedulePopUpView& BuildHostSchedulePopUp(Engine::SceneObject& root);
TutorialWelcomePopupView& BuildTutorialWelcomePopUp(Engine::SceneObject& root);
// The room-closing hint for a room's top HUD, under `parent` with its top edge `top` units below the
// parent's top (the bar's lower edge): a band that slides down into view from under that edge while the
// animator's "show" is set, and back up out of sight when it is cleared.
MultipleRoomTopHudHint& BuildRoomClosingHint(Engine::SceneObject& parent, float top);

// Registers the three overlay pop-ups under their addresses.
void Add(Engine::AssetCatalog& catalog);

}  // namespace LobbyViewTemplates

}  // namespace Tovak::Application::Views
