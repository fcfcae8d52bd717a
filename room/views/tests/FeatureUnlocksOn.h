/*
 * Installs a client configuration with the feature-unlock animation enabled on construction and
 * puts the shared configuration back to its defaults on destruction.
 */
#pragma once

#include "framework/Config.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::Application::Testing {

// The server's configuration with the feature-unlock presentation switched on, while it lives.
struct FeatureUnlocksOn {
    FeatureUnlocksOn() {
        Api::ClientConfig config;
        // Calling a mutable accessor is enough to mark its sub-message as present, even though it
        // stays empty.
        config.mutable_ftue();
        config.mutable_slots_config();
        config.set_game_websocket_url("wss://example.invalid/socket");
        config.set_feature_unlock_animation_enabled(true);
        Framework::Config::SetClientConfig(&config);
    }
    ~FeatureUnlocksOn() { Framework::Config::ResetToDefaults(); }
    FeatureUnlocksOn(const FeatureUnlocksOn&) = delete;
    FeatureUnlocksOn& operator=(const FeatureUnlocksOn&) = delete;
};

}  // namespace Tovak::Application::Testing
