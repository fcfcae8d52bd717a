/*
 * Adapts the player's round service to the host's scene by overriding its two ends. The start runs
 * the base start and then sets the card geometry; the finish sets the next round's timer, waits
 * for the talking points and switches rounds. Both read the current room at the moment of the
 * call.
 */
#include "bingo/HostModeBingoService.h"

#include <optional>
#include <string>
#include <utility>

#include "bingo/Bingo75Utils.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/logging/Log.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/Round.pb.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/IShowApiService.h"

namespace Tovak::BingoClient {

// The base gets a copy, not a move, because the two members initialised after it still read from
// dependencies.
HostModeBingoService::HostModeBingoService(BingoServiceDependencies dependencies)
    : BingoService(dependencies),
      application_(dependencies.Application),
      showApiService_(dependencies.ShowGameApi) {}

void HostModeBingoService::Initialize() {
    BingoService::Initialize();
    const std::optional<Framework::ShowGameModel> room = application_->CurrentRoomGame();
    if (room && room->GameType == Api::game_type_speed_bingo) {
        Bingo75Utils::SetupSpeedBingo();
    } else {
        // Also covers having no current room. Setting the default explicitly replaces a speed
        // geometry set up for an earlier room.
        Bingo75Utils::SetupDefaultBingo();
    }
}

void HostModeBingoService::RunRoundFinishRoutine(
    const std::shared_ptr<Api::RoundFinishedNotification>& notification, int /*bingosWon*/) {
    SetRoundStartTimer(notification->next_round().round_id(), notification->round_start_time());
    const std::optional<Framework::ShowGameModel> room = application_->CurrentRoomGame();
    const std::string roomId = room ? room->GameId : std::string();
    // Holds the notification until the fetch answers, and does nothing if the service is gone by
    // then.
    auto switchToNextRound = [this, alive = Alive(), notification] {
        if (alive) {
            SwitchToNextRound(*notification, true);
        }
    };
    // A failed fetch leaves the talking points as they were; the round goes on all the same.
    showApiService_->FetchTalkingPointsConfig(roomId)
        .Take(1)
        .Subscribe([switchToNextRound](const Rx::Unit&) { switchToNextRound(); },
                   [switchToNextRound](std::exception_ptr error) {
                       Framework::Log::Error("HostModeBingoService: the talking points could not be fetched",
                                             error);
                       switchToNextRound();
                   },
                   [] {})
        .AddTo(*DisposeWithService);
}

}  // namespace Tovak::BingoClient
