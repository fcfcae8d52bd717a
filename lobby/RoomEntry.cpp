/*
 * Takes the player from a chosen game id into the room, or back to a usable lobby. EnterRoom shows
 * the waiting indicator and runs EnterFoundRoom, which refreshes the list, asks for a code if the
 * room has a token and starts the game. Failures travel up as exceptions, and EnterRoom alone
 * decides what to show and which screens to undo.
 */
#include "lobby/RoomEntry.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/contracts/IHostLoadingScreenService.h"
#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/contracts/ShowGameModel.h"
#include "framework/logging/Log.h"
#include "lobby/InvalidLobbyTokenException.h"
#include "lobby/LobbyHandle.h"
#include "lobby/contracts/ITokenLobbyService.h"
#include "lobby/contracts/popups/ILobbyPopUps.h"
#include "platform/rx/Exceptions.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "room/contracts/IShowApiService.h"

namespace Tovak::Application {

namespace {

using Framework::Log;

// The room of the game id in the current games list.
std::optional<Framework::ShowGameModel> FindRoom(const IShowApiService& showApi, const std::string& gameId) {
    // The first entry with the id wins; an empty list or an unknown id gives nullopt.
    for (Framework::ShowGameModel& room : showApi.ShowGames()) {
        if (room.GameId == gameId) {
            return std::move(room);
        }
    }
    return std::nullopt;
}

// Finishes when the code was accepted; fails with InvalidLobbyTokenException otherwise.
Tasks::Task<> ValidateRoomToken(LobbyChainParts parts, std::string token) {
    const LobbyServiceDependencies& deps = *parts.Dependencies;
    // Must come before the pop-up: it clears the flags, so a code accepted for an earlier room
    // cannot count for this one.
    deps.TokenLobby->SetTokenToValidate(token);
    std::shared_ptr<ITokenLobbyService> tokens = deps.TokenLobby;
    Rx::Observable<Rx::Unit> popUp = deps.LobbyPopUps->ShowLobbyTokenPopup(
        [tokens](const std::string& code) { tokens->ValidateToken(code); });
    co_await Tasks::ToTask(std::move(popUp));
    // Also true when the pop-up was closed without a submission. EnterRoom tells the two cases
    // apart by IsTokenSubmitted.
    if (!deps.TokenLobby->IsValidToken()) {
        throw InvalidLobbyTokenException();
    }
    co_await Tasks::ToTask(deps.OverlayPopUps->WaitForAllPopUps());
}

Tasks::Task<> EnterFoundRoom(LobbyChainParts parts, std::shared_ptr<LobbyHandle> lobby, std::string gameId) {
    const LobbyServiceDependencies& deps = *parts.Dependencies;
    co_await Tasks::ToTask(deps.ShowApi->GetListOfGamesStrict());
    std::optional<Framework::ShowGameModel> room = FindRoom(*deps.ShowApi, gameId);
    if (!room.has_value()) {
        throw std::runtime_error("The room " + gameId + " is no longer in the games list");
    }
    lobby->RaisePlayGameAllowed(false);
    // The indicator goes off before the code pop-up opens. EnterRoom relies on this and does not
    // switch it off after a refused code.
    parts.TransparentLoadingScreen->SetWaitingActivityActive(false);
    if (!room->Token.empty()) {
        co_await ValidateRoomToken(parts, room->Token);
    }
    deps.HostLoadingScreen->SetLoadingScreenActive(true);
    // Looked up again because the list may have changed while the player was typing; the game then
    // starts with the current entry, or fails if the room is gone.
    room = FindRoom(*deps.ShowApi, gameId);
    if (!room.has_value()) {
        throw std::runtime_error("The room " + gameId + " is no longer in the games list");
    }
    // Sent before PlayGame so that the place is where the player came from, a round or the lobby.
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::loading_start,
        Framework::AnalyticsData{{std::string(Framework::AnalyticsDataKeys::GamePlace),
                                  deps.Application->IsAnyGameState() ? "round" : "lobby"}});
    deps.Application->PlayGame(std::move(*room));
}

}  // namespace

Tasks::Task<> EnterRoom(LobbyChainParts parts, std::shared_ptr<LobbyHandle> lobby, std::string gameId) {
    const LobbyServiceDependencies& deps = *parts.Dependencies;
    parts.TransparentLoadingScreen->SetWaitingActivityActive(true);
    Tasks::Outcome<> outcome = co_await Tasks::Try(EnterFoundRoom(parts, lobby, gameId));
    // On success play stays blocked and the host loading screen stays on.
    if (outcome.Succeeded()) {
        co_return;
    }
    if (Rx::IsError<InvalidLobbyTokenException>(outcome.Error())) {
        if (deps.TokenLobby->IsTokenSubmitted()) {
            Rx::Observable<Rx::Unit> popUp = parts.GenericPopUps->ShowInfoPopUp(
                "WRONG CODE", "Please enter valid room code", std::nullopt, nullptr);
            // The outcome is dropped on purpose of reaching the next line: a pop-up that fails
            // must not leave play blocked.
            co_await Tasks::Try(Tasks::ToTask(std::move(popUp)));
        }
        lobby->RaisePlayGameAllowed(true);
        co_return;
    }
    Log::Error("Room entry failed", outcome.Error());
    // The failure may have come before or after the screens were swapped, so both are switched
    // off.
    parts.TransparentLoadingScreen->SetWaitingActivityActive(false);
    deps.HostLoadingScreen->SetLoadingScreenActive(false);
    lobby->RaisePlayGameAllowed(true);
}

}  // namespace Tovak::Application
