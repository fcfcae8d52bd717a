#include "mocks/scenes/common/MockApplicationService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

MockApplicationService::MockApplicationService() {
    currentRoomGame_.GameId = "1";
    currentRoomGame_.AgoraRoomId = "test";
}

void MockApplicationService::LogInSuccessful() {
    Framework::Log::WhoCalledMe();
}

void MockApplicationService::FinishLoading() {
    Framework::Log::WhoCalledMe();
}

void MockApplicationService::PlayTutorial() {
    Framework::Log::WhoCalledMe();
}

void MockApplicationService::BackToLobby() {
    Framework::Log::WhoCalledMe();
}

void MockApplicationService::RestartApplication() {
    Framework::Log::WhoCalledMe();
}

void MockApplicationService::PlayGame(Framework::ShowGameModel gameModel) {
    currentRoomGame_ = std::move(gameModel);
    Framework::Log::WhoCalledMe();
}

void MockApplicationService::RestartGame() {
    Framework::Log::WhoCalledMe();
}

void MockApplicationService::PlayHostGameMode(Framework::ShowGameModel) {
    Framework::Log::WhoCalledMe();
}

void MockApplicationService::SilentChangeRoom(Framework::ShowGameModel) {
    Framework::Log::WhoCalledMe();
}

}  // namespace Tovak::Mock
