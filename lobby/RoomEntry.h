#pragma once

#include <memory>
#include <string>

#include "lobby/LobbyServiceDependencies.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application {

class LobbyHandle;

// The road from a tap on a room to its game scene, after the entry checks passed: a fresh games list, the
// room code where the room has a token, then the navigator. The room is found by its game id in the fresh
// list, so a list reordered or shortened meanwhile never sends the player elsewhere. Not owned by the lobby:
// it runs to its end on the parts it holds, and raises nothing on the lobby once that is gone.
Tasks::Task<> EnterRoom(LobbyChainParts parts, std::shared_ptr<LobbyHandle> lobby, std::string gameId);

}  // namespace Tovak::Application
