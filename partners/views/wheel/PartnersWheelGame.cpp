/*
 * Drives the wheel from button press to stop. MakeSpin checks the balance, locks the buttons,
 * awaits the screen's play, then turns the wheel by tween, with Tick called on each update to move
 * the pointer. The interactable_ flag is the lasting lock: UpdateBet applies it to the spin button
 * again, so refreshing the labels can't unlock a spin too early. After a normal stop the flag
 * stays false until the screen calls SetInteractable. Bet changes pass through UpdateBet, which
 * also stores the index.
 */
#include "partners/views/wheel/PartnersWheelGame.h"

#include <cmath>
#include <string>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "partners/views/wheel/IPartnersMiniGame.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tasks/Try.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Application::Views {
namespace {

using Framework::Log;

// The curves a spin picks from: each starts fast and settles on the wedge.
constexpr Tween::Ease SpinEases[] = {Tween::Ease::OutCubic, Tween::Ease::OutQuart, Tween::Ease::OutQuint};

// The short way from one angle to the next across the 0/360 seam.
float TurnedBy(float from, float to) {
    // Going from 350 to 10 gives -340, which becomes 20; from 10 to 350 gives 340, which becomes
    // -20. A real turn of more than 180 degrees between two updates would be read as a shorter one
    // the other way.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) {
        delta -= 360;
    } else if (delta < -180) {
        delta += 360;
    }
    return delta;
}

}  // namespace

void PartnersWheelGame::OnStart() {
    ADisposableView::OnStart();
    const int bets = static_cast<int>(partners_->Bets().size());
    // Has to come before UpdateBet and SetupWedges, which both work from betIndex_. A missing
    // storage counts as index 0.
    betIndex_ = PartnersWheelRules::BetIndex(storage_ ? storage_->GetInt(LastBetKey, 0) : 0, bets);
    if (_spinBtn) {
        DisposeOnDestroy().Add(
            _spinBtn->OnClickAsObservable().Subscribe([this](Rx::Unit) { MakeSpin().Forget(); }));
    }
    if (_betBtn) {
        DisposeOnDestroy().Add(_betBtn->OnClickAsObservable().Subscribe([this](Rx::Unit) { NextBet(); }));
    }
    DisposeOnDestroy().Add(partners_->Tokens().Subscribe([this](int) { UpdateBet(); }));
    SetupWedges();
}

int PartnersWheelGame::Bet() const {
    const std::vector<int> bets = partners_->Bets();
    // The modulo keeps the index valid if the list of bets has become shorter: index 3 with two
    // bets takes the bet at 1.
    return bets.empty() ? 0 : bets[static_cast<std::size_t>(betIndex_ % static_cast<int>(bets.size()))];
}

void PartnersWheelGame::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (_spinBtn) {
        _spinBtn->SetInteractable(interactable);
    }
    if (_betBtn) {
        _betBtn->SetInteractable(interactable);
    }
}

void PartnersWheelGame::SetCompletedState(bool completed) {
    completed_ = completed;
    if (_completedView) {
        _completedView->SetActive(completed);
    }
}

// Sets the flag first, as UpdateBet copies it onto the spin button.
void PartnersWheelGame::PartnerChanged() {
    SetInteractable(true);
    UpdateBet();
}

void PartnersWheelGame::NextBet() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::Daub);
    }
    const int bets = static_cast<int>(partners_->Bets().size());
    betIndex_ = bets == 0 ? 0 : (betIndex_ + 1) % bets;
    UpdateBet();
    SetupWedges();
}

void PartnersWheelGame::UpdateBet() {
    if (storage_) {
        storage_->SetInt(LastBetKey, betIndex_);
    }
    const int bet = Bet();
    if (_betValueLabel) {
        _betValueLabel->SetText("x" + std::to_string(bet));
    }
    if (_spinValueLabel) {
        // Shows the token cost rather than the bet: bet 3 at 10 tokens per bet shows 30.
        _spinValueLabel->SetText(std::to_string(bet * partners_->TokensForBet()));
    }
    if (_spinBtn) {
        _spinBtn->SetInteractable(interactable_);
    }
    CheckLowBalance();
}

void PartnersWheelGame::SetupWedges() {
    const std::vector<PartnersWheelRules::Wedge> wedges =
        PartnersWheelRules::Wedges(partners_->PossibleWins(), Bet(), static_cast<int>(_wedges.size()));
    for (std::size_t i = 0; i < _wedges.size(); ++i) {
        if (_wedges[i]) {
            _wedges[i]->SetValue(wedges[i].value, wedges[i].highest);
        }
    }
}

// Reports when even the cheapest spin is out of reach. With a cheapest bet of 1 at 10 tokens, 9
// tokens send the event and 10 do not. It runs on each UpdateBet, so a low balance can be reported
// repeatedly.
void PartnersWheelGame::CheckLowBalance() {
    const std::vector<int> bets = partners_->Bets();
    if (bets.empty()) {
        return;
    }
    int cheapest = bets.front();
    for (int bet : bets) {
        cheapest = std::min(cheapest, bet);
    }
    const int tokens = partners_->Tokens().Value();
    if (tokens < cheapest * partners_->TokensForBet()) {
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::low_balance,
            Framework::AnalyticsData{{"type", "partner_tokens"}, {"current_token_balance", tokens}});
    }
}

void PartnersWheelGame::ShowNotEnoughCurrency() {
    // Counted even when there is no notice to show.
    ++notEnoughShown_;
    if (!_notEnoughCurrency) {
        return;
    }
    Engine::Transform& notice = _notEnoughCurrency->Transform();
    Tween::Kill(notice);
    _notEnoughCurrency->SetActive(true);
    notice.SetLocalScale({1, 1, 1});
    const Core::LivenessToken alive = Token();
    Tween::DOPunchScale(notice, {0.15f, 0.15f, 0}, 0.4f, 4, 0.5f);
    // Works as a timer: the scale is already 1, and the end of the 1.6 seconds hides the notice.
    // The Kill above also drops the timer of an earlier press, so that one can't hide the notice
    // early.
    Tween::DOScale(notice, 1.0f, 1.6f).OnComplete([this, alive] {
        if (alive && _notEnoughCurrency) {
            _notEnoughCurrency->SetActive(false);
        }
    });
}

Tasks::Task<> PartnersWheelGame::MakeSpin() {
    const int bet = Bet();
    // With no bets Bet() is 0, which ends here as well, before anything is locked or sent.
    if (bet <= 0 ||
        !PartnersWheelRules::CanAfford(partners_->Tokens().Value(), bet, partners_->TokensForBet())) {
        ShowNotEnoughCurrency();
        co_return;
    }
    if (miniGame_ == nullptr || _wheelTransform == nullptr) {
        Log::Error("The partners wheel has no screen to play on");
        co_return;
    }
    // Locked before the wait, so a second press can't start another play while the first is
    // pending.
    SetInteractable(false);
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    // WaitForEventEnd in the screen polls this through IsSpinning, so it covers the wait for the
    // server as well as the turn.
    spinning_ = true;
    const Core::LivenessToken alive = Token();
    // Try captures a failure as an outcome, which lets the code below unlock the wheel instead of
    // leaving it locked.
    Tasks::Outcome<std::optional<PartnersGameResult>> outcome = co_await Tasks::Try(miniGame_->PlayGame(bet));
    if (!alive) {
        co_return;
    }
    if (!outcome.Succeeded()) {
        Log::Error("The partners wheel's play failed", outcome.Error());
        SetInteractable(true);
        spinning_ = false;
        co_return;
    }
    if (!outcome.Value()) {
        // Cancelled: the wheel stays locked; the screen's close still works.
        co_return;
    }
    for (const Engine::Ref<PartnersWheelWedge>& wedge : _wedges) {
        if (wedge) {
            wedge->Reset();
        }
    }
    const int wedges = static_cast<int>(_wedges.size());
    const int field = outcome.Value()->WinField;
    const int jitter = random_.Next(-1, 2);
    const std::optional<float> angle = PartnersWheelRules::StopAngle(wedges, field, jitter);
    if (!angle) {
        // A field beyond the wedges turns nothing; the points are the server's all the same.
        SetInteractable(true);
        spinning_ = false;
        wheelStopped_->Raise();
        UpdateBet();
        co_return;
    }
    fieldToStop_ = field;
    // A new ticker and the current angle start each spin, so the first Tick measures movement from
    // this spin alone.
    ticker_.emplace(wedges);
    lastRot_ = _wheelTransform->LocalEulerAngles().z;
    wheelStarted_->Raise();
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::PartnersWheelSound);
    }
    const Tween::Ease ease = SpinEases[random_.Next(static_cast<int>(std::size(SpinEases)))];
    // FastBeyond360 lets the wheel make full turns; a plain rotation would take the shortest way
    // to the angle.
    Tween::DOLocalRotate(*_wheelTransform, {0, 0, *angle}, _wheelSpinDuration,
                         Tween::RotateMode::FastBeyond360)
        .SetEase(ease)
        .OnUpdate([this, alive] {
            if (alive) {
                Tick();
            }
        })
        .OnComplete([this, alive] {
            if (!alive) {
                return;
            }
            // Only the bet button opens here. The spin button follows interactable_, which the
            // screen sets once the track has finished.
            if (_betBtn) {
                _betBtn->SetInteractable(true);
            }
            if (fieldToStop_ >= 0 && fieldToStop_ < static_cast<int>(_wedges.size()) &&
                _wedges[static_cast<std::size_t>(fieldToStop_)]) {
                _wedges[static_cast<std::size_t>(fieldToStop_)]->PlayWinAnim();
            }
            // Cleared before the event, so listeners already see the wheel as idle. UpdateBet
            // comes last and applies whatever lock they have set.
            spinning_ = false;
            wheelStopped_->Raise();
            UpdateBet();
        });
}

// Adds the angle turned since the last update to the ticker and punches the pointer when the
// ticker reports a step.
void PartnersWheelGame::Tick() {
    if (!_wheelTransform || !ticker_) {
        return;
    }
    const float now = _wheelTransform->LocalEulerAngles().z;
    const float delta = TurnedBy(lastRot_, now);
    lastRot_ = now;
    if (!ticker_->Advance(delta)) {
        return;
    }
    ++pointerTicks_;
    if (_pointer) {
        // Stops the previous punch and straightens the pointer, so quick ticks don't add up to a
        // lasting tilt.
        Tween::Kill(*_pointer);
        _pointer->SetLocalEulerAngles({0, 0, 0});
        Tween::DOPunchRotation(*_pointer, {0, 0, _punchPower}, _pointerAnimDuration, 5, 0.25f)
            .SetEase(Tween::Ease::OutQuad);
    }
}

}  // namespace Tovak::Application::Views
