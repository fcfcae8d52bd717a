#pragma once

#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::Application::Testing {

// The least client configuration that Config accepts, with the tutorial enabled.
inline Api::ClientConfig TutorialClientConfig() {
    Api::ClientConfig config;
    config.mutable_ftue()->set_tutorial_enabled(true);
    config.mutable_slots_config();
    config.set_game_websocket_url("wss://example.invalid/socket");
    return config;
}

}  // namespace Tovak::Application::Testing
