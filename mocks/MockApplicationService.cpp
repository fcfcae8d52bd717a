/*
 * Replaces the process-wide lucky-rocket configuration between Initialize and Dispose, and answers
 * navigation calls with a log entry. PlayGame is the one move that leaves a trace: CurrentRoomGame
 * returns its model from then on, while State stays Start. Initialize and Dispose belong in pairs,
 * because the earlier settings are held in this instance until Dispose puts them back.
 */
#include "mocks/MockApplicationService.h"

#include "framework/ServerDrivenConfig.h"
#include "framework/logging/Log.h"
#include "protocol/common/LuckyRocketConfig.pb.h"

namespace Tovak::Mock {

MockApplicationService::MockApplicationService() {
    currentRoomGame_.GameId = "1";
    currentRoomGame_.AgoraRoomId = "test";
}

// Two kinds of absence are kept apart: a null holder means nothing was saved, while a holder with
// an empty optional means the configuration had no settings, and Dispose then restores exactly
// that.
struct MockApplicationService::HeldLuckyRocket {
    std::optional<Api::LuckyRocketConfig> before;
};

void MockApplicationService::Initialize() {
    AService::Initialize();
    std::optional<Api::LuckyRocketConfig>& config = Framework::ServerDriven().LuckyRocketConfig;
    // Saved the first time only: a repeated Initialize without a Dispose would otherwise record
    // this service's own values as the earlier ones.
    if (heldLuckyRocket_ == nullptr) {
        heldLuckyRocket_ = std::make_shared<HeldLuckyRocket>(HeldLuckyRocket{config});
    }
    // Built from scratch and moved in whole, so fields not set here take their protobuf defaults
    // and keep nothing of the previous settings.
    Api::LuckyRocketConfig luckyRocket;
    luckyRocket.set_enabled(true);
    luckyRocket.set_level_unlock(1);
    luckyRocket.set_countdown_duration(10);
    config = std::move(luckyRocket);
}

void MockApplicationService::Dispose() {
    // Without an Initialize before it, or on a second call, there is nothing to put back and the
    // configuration is left alone.
    if (heldLuckyRocket_ != nullptr) {
        Framework::ServerDriven().LuckyRocketConfig = std::move(heldLuckyRocket_->before);
        heldLuckyRocket_.reset();
    }
    AService::Dispose();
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

void MockApplicationService::PlayGame(Framework::ShowGameModel gameModel) {
    currentRoomGame_ = std::move(gameModel);
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockApplicationService::RestartGame() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockApplicationService::PlayHostGameMode(Framework::ShowGameModel) {
    Framework::Log::WhoCalledMe(CallerClass);
}

// The model is dropped, so CurrentRoomGame goes on giving the earlier room.
void MockApplicationService::SilentChangeRoom(Framework::ShowGameModel) {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
