/*
 * Runs a bumper slot on two times, busyUntil_ and paysAt_. A ball's hit is counted by the model,
 * and a full count sets both times to the same later moment; OnUpdate then raises the event and
 * hands the next bumper to SetBumper, which starts the cycle anew.
 */
#include "liveops/views/goldenball/BoosterBumper.h"

#include "framework/logging/Log.h"
#include "liveops/views/goldenball/Ball.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/GoldenBallBumper.pb.h"

namespace Tovak::Views {
namespace {

double Now() {
    return Core::FrameLoop::Main().Now(Core::TimeKind::Scaled);
}

}  // namespace

void BoosterBumper::SetBumper(Application::IGoldenBallDropViewModel::Bumper bumper) {
    bumper_ = std::move(bumper);
    const int required = bumper_ != nullptr ? bumper_->required_points() : 0;
    progress_ = required > 0 ? static_cast<float>(bumper_->points()) / static_cast<float>(required) : 0;
    // A bumper that comes already full pays after its cooldown, as a hit that fills it does.
    if (required > 0 && bumper_->points() >= required) {
        busyUntil_ = Now() + CooldownSeconds;
        paysAt_ = busyUntil_;
    }
}

bool BoosterBumper::IsBusy() const {
    return busyUntil_ >= 0 && Now() < busyUntil_;
}

void BoosterBumper::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    // The busy time ends at the very moment the payout falls due, so paysAt_ keeps hits out until
    // OnUpdate has paid.
    if (bumper_ == nullptr || model_ == nullptr || IsBusy() || paysAt_ >= 0) {
        return;
    }
    if (collision.otherObject && collision.otherObject->GetComponent<Ball>() == nullptr) {
        return;
    }
    const int shown = model_->TriggerBumper(*bumper_);
    const int required = bumper_->required_points();
    progress_ = required > 0 ? static_cast<float>(shown) / static_cast<float>(required) : 0;
    if (shown == required) {
        // A filling hit at 10 s pays at 11.25 s, a bumper set already full at 10 s pays at 11 s.
        busyUntil_ = Now() + ChargeSeconds + CooldownSeconds;
        paysAt_ = busyUntil_;
    }
}

void BoosterBumper::OnUpdate() {
    if (paysAt_ < 0 || Now() < paysAt_) {
        return;
    }
    // Cleared before SetBumper, which sets it again when the next bumper is already full.
    paysAt_ = -1;
    const Api::GoldenBallBumper paid = *bumper_;
    rewardCollected_->RaiseSafe(paid);
    Application::IGoldenBallDropViewModel::Bumper next = model_->GetBumper();
    if (next == nullptr) {
        Framework::Log::Error("Cannot find Next free Bumper, ignored.");
    }
    // A null is passed on too: it empties the slot, and hits are then ignored.
    SetBumper(std::move(next));
}

}  // namespace Tovak::Views
