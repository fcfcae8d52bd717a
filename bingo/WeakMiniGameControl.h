#pragma once

#include "framework/contracts/IControlMinigame.h"
#include "platform/core/Liveness.h"

namespace Tovak::BingoClient {

// The mini-game control that the waiting flows keep: they outlive the scene, so they hold its round's
// mini-game part with the round service's liveness token, and a call after the service has ended does
// nothing.
class WeakMiniGameControl final : public Framework::IControlMinigame {
public:
    WeakMiniGameControl(Framework::IControlMinigame& control, Core::LivenessToken alive)
        : control_(control), alive_(std::move(alive)) {}

    void ForceEnableMiniGame() override {
        if (alive_) {
            control_.ForceEnableMiniGame();
        }
    }
    void DisableMiniGame() override {
        if (alive_) {
            control_.DisableMiniGame();
        }
    }

private:
    Framework::IControlMinigame& control_;
    Core::LivenessToken alive_;
};

}  // namespace Tovak::BingoClient
