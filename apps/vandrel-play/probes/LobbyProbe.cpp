/*
 * Finds the lobby's controls and room cards anew at each call and turns them into screen points,
 * with no point when a control is absent. Room cards are reached through the project's "Lobby"
 * scene and its room picker; the bars, the menu and the loading screen are searched for in the
 * world, and the room code through the open pop-up. Since nothing is remembered between calls, a
 * point holds only for the moment it was taken, which matters while the carousel moves.
 */
#include "apps/vandrel-play/probes/LobbyProbe.h"

#include <cmath>

#include "app/composition/ProjectContext.h"
#include "apps/vandrel-play/LobbyPlayProbe.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "lobby/views/LobbyScreen.h"
#include "lobby/views/bottom/LobbyBottomView.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/loading/HostLoadingScreenView.h"
#include "lobby/views/menu/MenuView.h"
#include "lobby/views/popups/LobbyTokenPopUpView.h"
#include "lobby/views/rooms/LobbyRoomPicker.h"
#include "lobby/views/rooms/ShowRoomView.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"

namespace Tovak::Play {

namespace {

namespace Views = Application::Views;

// The screen's centre line, where the carousel selects.
constexpr float CentreX = 540.0f;

// Picks among the cards of one room by horizontal distance to the centre line; height plays no
// part. With copies at x 200 and 700 the distances are 340 and 160, so the second wins; at equal
// distance the earlier card stays, as the comparison is strict. Null means no lobby scene, no
// picker, or no card of that room with a screen point.
Views::ShowRoomView* NearestCard(const Application::ProjectContext& project, const std::string& roomId) {
    Engine::Scene* lobby = project.Scenes().GetSceneByName("Lobby");
    Views::LobbyRoomPicker* picker = lobby != nullptr ? Views::LobbyScreen::FindRoomPicker(*lobby) : nullptr;
    if (picker == nullptr) {
        return nullptr;
    }
    Views::ShowRoomView* nearest = nullptr;
    float distance = 0;
    for (Views::ShowRoomView* card : picker->Cards()) {
        // Cards of other rooms get no point at all, so the single test below covers both a wrong
        // room and a card that has no place on the screen.
        const auto at = card->RoomId() == roomId ? UiScreenPoint(*card) : std::nullopt;
        // The null test must come first: distance starts at 0, and without it no card could ever
        // be nearer.
        if (at && (nearest == nullptr || std::abs(at->x - CentreX) < distance)) {
            nearest = card;
            distance = std::abs(at->x - CentreX);
        }
    }
    return nearest;
}

}  // namespace

LobbyProbe::LobbyProbe(ProbeScope scope) : scope_(scope) {}

bool LobbyProbe::AllowsPlay() const {
    // The rule for this lives in LobbyAllowsPlay, which needs the project rather than the world.
    return LobbyAllowsPlay(scope_.project);
}

std::optional<Engine::Vector2> LobbyProbe::StoreButton() const {
    const auto* bar = scope_.world.FindObjectOfType<Views::LobbyBottomView>();
    return bar != nullptr && bar->_storeButton ? UiScreenPoint(*bar->_storeButton) : std::nullopt;
}

std::optional<LobbyProbe::RoomCard> LobbyProbe::RoomCardOf(const std::string& roomId) const {
    // The selected flag belongs to this one copy of the room's card, so it is read from the same
    // card as the point.
    const Views::ShowRoomView* card = NearestCard(scope_.project, roomId);
    const auto at = card != nullptr ? UiScreenPoint(*card) : std::nullopt;
    if (!at) {
        return std::nullopt;
    }
    return RoomCard{*at, card->IsSelected()};
}

std::optional<Engine::Vector2> LobbyProbe::RoomCardButton(const std::string& roomId) const {
    // Chooses the card by the same rule as RoomCardOf but searches again, so after the carousel
    // has moved the two calls may speak of different copies.
    const Views::ShowRoomView* card = NearestCard(scope_.project, roomId);
    return card != nullptr && card->_button ? UiScreenPoint(*card->_button) : std::nullopt;
}

bool LobbyProbe::RoomCodeOpen() const {
    return OpenPopUp<Views::LobbyTokenPopUpView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> LobbyProbe::RoomCodeField() const {
    const auto* popUp = OpenPopUp<Views::LobbyTokenPopUpView>(scope_.world);
    return popUp != nullptr && popUp->_inputCode ? UiScreenPoint(*popUp->_inputCode) : std::nullopt;
}

std::string LobbyProbe::RoomCodeTyped() const {
    const auto* popUp = OpenPopUp<Views::LobbyTokenPopUpView>(scope_.world);
    // Empty both for a closed pop-up and for a field with nothing typed; RoomCodeOpen tells the
    // two apart.
    return popUp != nullptr && popUp->_inputCode ? popUp->_inputCode->Text() : std::string();
}

std::optional<Engine::Vector2> LobbyProbe::RoomCodeSubmit() const {
    const auto* popUp = OpenPopUp<Views::LobbyTokenPopUpView>(scope_.world);
    return popUp != nullptr && popUp->_submitButton ? UiScreenPoint(*popUp->_submitButton) : std::nullopt;
}

bool LobbyProbe::HostLoadingShown() const {
    for (const auto* view : scope_.world.FindObjectsOfType<Views::HostLoadingScreenView>(false)) {
        // Finding the view does not mean it covers anything; its inner loading screen object must
        // be active. One such view is enough.
        if (view->_loadingScreen && view->_loadingScreen->ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

std::optional<Engine::Vector2> LobbyProbe::MenuButton() const {
    const auto* hud = scope_.world.FindObjectOfType<Views::TopHudView>();
    return hud != nullptr && hud->_menuButton ? UiScreenPoint(*hud->_menuButton) : std::nullopt;
}

std::optional<Engine::Vector2> LobbyProbe::BackToLobbyButton() const {
    const auto* menu = scope_.world.FindObjectOfType<Views::MenuView>();
    // Looks for the menu in the world, not in the lobby scene.
    return menu != nullptr && menu->_backToLobbyButton ? UiScreenPoint(*menu->_backToLobbyButton)
                                                       : std::nullopt;
}

}  // namespace Tovak::Play
