#pragma once

#include <memory>

#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "platform/core/Event.h"
#include "platform/engine/physics/ICollisionReceiver2D.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Views {

// A bumper slot of the board holding one of the event's bumper records: a ball's hit charges it through the
// model, and a full charge pays: 0.25 s of charge, then 1 s of cooldown (hits in both are ignored), then the
// payout is told and the slot asks the model for the next free bumper. A slot given a bumper that is full
// already pays it after the cooldown.
class BoosterBumper : public Engine::Component, public Engine::ICollisionReceiver2D {
public:
    static constexpr double ChargeSeconds = 0.25;
    static constexpr double CooldownSeconds = 1;
    static constexpr float Radius = 0.5f;

    void SetModel(std::shared_ptr<Application::IGoldenBallDropViewModel> model) { model_ = std::move(model); }
    void SetBumper(Application::IGoldenBallDropViewModel::Bumper bumper);
    const Application::IGoldenBallDropViewModel::Bumper& Bumper() const { return bumper_; }
    // The charge shown, from 0 to 1.
    float Progress() const { return progress_; }
    bool IsBusy() const;
    // The bumper that paid (its record as it was).
    Core::Event<const Api::GoldenBallBumper&>& RewardCollected() { return *rewardCollected_; }

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

protected:
    void OnUpdate() override;

private:
    std::shared_ptr<Application::IGoldenBallDropViewModel> model_;
    Application::IGoldenBallDropViewModel::Bumper bumper_;
    float progress_ = 0;
    // Game time until which hits are ignored, and when the full charge pays; negative: none.
    double busyUntil_ = -1;
    double paysAt_ = -1;
    Engine::NotCopied<Core::Event<const Api::GoldenBallBumper&>> rewardCollected_;
};

}  // namespace Tovak::Views
