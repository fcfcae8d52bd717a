/*
 * Joins a fixed game during initialisation and announces it as loaded when the join gives a value;
 * spins are answered from memory. Init has to supply the game API before Initialize runs, since
 * the join is called on it.
 */
#include "mocks/MockGameService.h"

#include "framework/logging/Log.h"
#include "net/IGameApiService.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameResultNotification.pb.h"
#include "protocol/api/LiveShowGameScheduledNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "protocol/api/MiniGameResponse.pb.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"

namespace Tovak::Mock {

void MockGameService::Initialize() {
    AService::Initialize();
    gameState_ = BingoClient::GameState::WaitingToStart;
    // The subscription is handed to DisposeWithService because its callback captures this and must
    // not outlive the service. The API is captured as a shared pointer, which keeps it alive for
    // the stream.
    DisposeWithService->Add(
        Rx::Observable<>::ReturnUnit()
            .ContinueWith([api = gameApi_](const Rx::Unit&) { return api->JoinGame("GameId"); })
            .Subscribe([this](const Rx::Unit&) { onGameLoaded_.Raise(); }));
}

void MockGameService::SetGameState(BingoClient::GameState) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockGameService::Rejoin() {
    Framework::Log::WhoCalledMe(CallerClass);
}

// The reply is a new message with its fields at their defaults, not a null pointer, so callers can
// read it directly.
Net::ApiReply<Api::MiniGameResponse> MockGameService::SpinMiniGame() {
    return Rx::Observable<>::Return(std::make_shared<Api::MiniGameResponse>());
}

// The slot and the number passed are ignored, so each spin gets the same blank result.
Net::ApiReply<Api::SlotGameSpinResponse> MockGameService::Spin(Api::SlotGameId, int) {
    return Rx::Observable<>::Return(std::make_shared<Api::SlotGameSpinResponse>());
}

}  // namespace Tovak::Mock
