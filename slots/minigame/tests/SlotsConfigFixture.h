#pragma once

#include <utility>

#include "framework/Config.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "protocol/common/SlotsConfig.pb.h"

namespace Tovak::MiniGame::Testing {

// The configuration's slots enabled with Goldvale (unlocked at level 1) and Sunqueen (level 3), made the
// client's configuration; `config` must outlive its use.
inline void EnableSlots(Api::ClientConfig& config) {
    Framework::Config::ResetToDefaults();
    config.mutable_ftue();
    config.set_game_websocket_url("wss://127.0.0.1/socket");
    config.mutable_slots_config()->set_enabled(true);
    for (const auto& [id, level] : {std::pair{Api::goldvale, 1}, std::pair{Api::sunqueen, 3}}) {
        Api::SlotGameConfig& game = *config.mutable_slots_config()->add_slot_game_configs();
        game.set_id(id);
        game.set_level_unlock(level);
        game.set_slot_enabled(true);
    }
    Framework::Config::SetClientConfig(&config);
}

}  // namespace Tovak::MiniGame::Testing
