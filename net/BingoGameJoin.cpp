/*
 * A join ends in one of two ways: an error takes the daubs still held out of the queue, while a
 * reply raises the mini game configuration first and the round state second. A configuration that
 * cannot be read is logged here and does not keep the round state from its handlers.
 */
#include <memory>
#include <string>

#include "framework/logging/Log.h"
#include "net/BingoApiService.h"
#include "net/MiniGameConfiguration.h"
#include "protocol/JoinGameExtensions.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"

// Joining a bingo game: the room's join, the daubs given up when it fails for good, and the reply's round
// state and mini game configuration.
namespace Tovak::Net {

using Framework::Log;

Rx::Observable<Rx::Unit> BingoApiService::JoinGame(const std::string& gameId) {
    return JoinRoom(gameId).DoOnError([this](std::exception_ptr) { GiveUpDaubs(); });
}

void BingoApiService::RaiseGameJoined(const std::shared_ptr<Api::JoinGameNotificationV2>& reply) {
    ReadMiniGameConfig(reply->minigame_config());
    const Api::RoundState* roundState = Api::JoinGameExtensions::GetRoundState(*reply);
    // The pointer shares ownership of the whole reply while pointing at the round state inside it,
    // so a handler that keeps it keeps the reply alive. Without a round state the event still
    // comes, with null.
    gameJoined_.Raise(roundState ? std::shared_ptr<Api::RoundState>(reply, reply->mutable_round_state())
                                 : std::shared_ptr<Api::RoundState>());
}

void BingoApiService::ReadMiniGameConfig(const std::string& json) {
    try {
        std::shared_ptr<const MiniGameConfiguration> config;
        if (!json.empty() && json != "null") {
            if (!bingo_.jsonSerializer) {
                throw std::logic_error("No JSON serializer to read the mini game configuration");
            }
            config = std::make_shared<const MiniGameConfiguration>(
                bingo_.jsonSerializer->DeserializeFromJson<MiniGameConfiguration>(json));
        }
        // Empty text and a JSON null arrive here as a null config, which is raised too.
        miniGameConfigReceived_.Raise(config);
    } catch (...) {
        Log::Error(std::current_exception());
    }
}

}  // namespace Tovak::Net
