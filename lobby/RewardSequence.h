#pragma once

#include <memory>

#include "lobby/LobbyServiceDependencies.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application {

class LobbyHandle;

// Everything waiting for a returning player, handed out in one fixed order, one pop-up after the other,
// with play blocked meanwhile. A failing step is logged and skipped, and the end step (back key, partners
// tutorial, play allowed) always runs. Not owned by the lobby: it runs to its end on the parts it holds,
// and raises nothing on the lobby once that is gone.
Tasks::Task<> ClaimRewards(LobbyChainParts parts, std::shared_ptr<LobbyHandle> lobby);

// The lobby's CRM step: the pop-ups deep links asked for first, the lobby-opened trigger, then the best
// triggered lobby pop-up when there is one.
Tasks::Task<> ShowLobbyCrmPopup(std::shared_ptr<const LobbyServiceDependencies> deps);

}  // namespace Tovak::Application
