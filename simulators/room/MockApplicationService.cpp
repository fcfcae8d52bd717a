/*
 * Answers navigation requests by tracing them through Log::WhoCalledMe and raises no state event;
 * only the constructor and PlayGame decide what CurrentRoomGame reports.
 */
#include "simulators/room/MockApplicationService.h"

#include <utility>

#include "framework/logging/Log.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::SlotClient {

// The game type is set here because the header only forward-declares the enum and cannot name its
// values.
MockApplicationService::MockApplicationService() : gameType_(Api::game_type_regular) {
    currentRoomGame_.GameId = "1";
    currentRoomGame_.AgoraRoomId = "test";
}

void MockApplicationService::LogInSuccessful() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockApplicationService::FinishLoading() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockApplicationService::PlayTutorial() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockApplicationService::BackToLobby() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockApplicationService::RestartApplication() {
    Framework::Log::WhoCalledMe(CallerClass);
}

// Replaces the whole model, so nothing of the constructor's room survives in fields the caller
// left unset.
void MockApplicationService::PlayGame(Framework::ShowGameModel gameModel) {
    currentRoomGame_ = std::move(gameModel);
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockApplicationService::RestartGame() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockApplicationService::PlayHostGameMode(Framework::ShowGameModel /*gameModel*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

// Unlike PlayGame, this drops the room, and CurrentRoomGame keeps its earlier answer.
void MockApplicationService::SilentChangeRoom(Framework::ShowGameModel /*room*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::SlotClient
