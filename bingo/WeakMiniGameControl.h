#pragma once

#include <memory>

#include "framework/contracts/IControlMinigame.h"

namespace Tovak::BingoClient {

// The mini-game control that the waiting flows keep: they outlive the scene, so they hold its round
// service weakly, and a call after the scene has ended does nothing.
class WeakMiniGameControl final : public Framework::IControlMinigame {
public:
    explicit WeakMiniGameControl(std::weak_ptr<Framework::IControlMinigame> control)
        : control_(std::move(control)) {}

    void ForceEnableMiniGame() override {
        if (auto control = control_.lock()) {
            control->ForceEnableMiniGame();
        }
    }
    void DisableMiniGame() override {
        if (auto control = control_.lock()) {
            control->DisableMiniGame();
        }
    }

private:
    std::weak_ptr<Framework::IControlMinigame> control_;
};

}  // namespace Tovak::BingoClient
