/*
 * Shows the win in two texts and sends it off on Collect. The rolling text follows the game
 * service through two subscriptions, while the payout text is set once per enable, by a tween or
 * directly. Both are set up in OnStart the first time and in OnEnable after that, and OnDisable
 * and OnDestroy take them down. Collect works apart from the texts and reads the amount from the
 * services when it is subscribed to.
 */
#include "slots/room/views/PayoutView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/utils/NumericUtils.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/AText.h"
#include "platform/tween/Tweens.h"
#include "protocol/common/enums.pb.h"
#include "slots/contracts/ISlotGameService.h"
#include "slots/contracts/ISlotViewModel.h"

namespace Tovak::SlotClient {

namespace {

std::string Credits(std::int64_t amount) {
    return Framework::NumericUtils::CreditFormat(static_cast<float>(amount));
}

}  // namespace

void PayoutView::Init(std::shared_ptr<ISlotViewModel> slotViewModel,
                      std::shared_ptr<ISlotGameService> slotGameService,
                      Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel) {
    _slotViewModel = std::move(slotViewModel);
    _slotGameService = std::move(slotGameService);
    _flyingTokenViewModel = std::move(flyingTokenViewModel);
}

void PayoutView::OnStart() {
    SubscribeForRollingPayoutUpdate();
    UpdatePayout();
    _isStarted = true;
}

void PayoutView::OnEnable() {
    // An enable that comes before OnStart does nothing, so the first setup is not done twice; from
    // then on each enable subscribes again, since OnDisable dropped the subscriptions.
    if (_isStarted) {
        SubscribeForRollingPayoutUpdate();
        UpdatePayout();
    }
}

void PayoutView::OnDisable() {
    EndRollingUpdates();
    if (_payoutAnimation->IsActive()) {
        _payoutAnimation->Kill(true);
    }
}

void PayoutView::OnDestroy() {
    EndRollingUpdates();
    if (_payoutAnimation->IsActive()) {
        _payoutAnimation->Kill();
    }
}

void PayoutView::EndRollingUpdates() {
    _rollingPayoutUpdate->Dispose();
    _slotGameStateChange->Dispose();
}

void PayoutView::SubscribeForRollingPayoutUpdate() {
    if (!_rollingPayoutText || !_slotGameService || !_slotViewModel) {
        return;
    }
    // Ends earlier subscriptions first, so calling this again does not leave two handlers writing
    // the same text.
    EndRollingUpdates();
    Engine::Ref<PayoutView> self(this);
    *_slotGameStateChange = _slotGameService->SlotGameStateChanged().Subscribe([self](Rx::Unit) {
        // A paid spin starts the rolling text from zero; a free spin leaves it, because its
        // winnings add to those already shown.
        if (self && self->_slotGameService->SlotGameState() == SlotGameState::SpinStarted &&
            !self->_slotGameService->IsFreeSpin()) {
            self->SetRolling(0);
        }
    });
    *_rollingPayoutUpdate = _slotGameService->RollingPayout().Subscribe([self](std::int64_t value) {
        if (!self) {
            return;
        }
        // The free spins' winnings that the current spin's total does not hold yet.
        const std::int64_t earlier =
            std::max<std::int64_t>(0, static_cast<std::int64_t>(self->_slotViewModel->FreeSpinsWinnings()) -
                                          self->_slotGameService->TotalPayout());
        // With free-spin winnings of 500, a spin total of 200 and a roll at 50, earlier is 300 and
        // the text shows 350. When the total is above the winnings, earlier is held at 0.
        self->SetRolling(value + earlier);
    });
    const int winnings = _slotViewModel->FreeSpinsWinnings();
    // Gives the text a value at once: the free spins' winnings if there are any, otherwise the
    // roll's current value.
    SetRolling(winnings >= 1 ? winnings : _slotGameService->RollingPayout().Value());
}

void PayoutView::UpdatePayout() {
    if (!_payoutText || !_slotGameService) {
        return;
    }
    const std::int64_t total = _slotGameService->TotalPayout();
    // A duration of zero, the default, skips the tween and writes the total directly.
    if (_payoutAnimationDuration > 0) {
        AnimatePayoutFromZero(total);
    } else {
        SetPayout(total);
    }
}

void PayoutView::AnimatePayoutFromZero(std::int64_t amount) {
    // Written before the tween starts, so the text does not show the previous win until the first
    // step.
    SetPayout(0);
    if (_payoutAnimation->IsActive()) {
        _payoutAnimation->Kill();
    }
    Engine::Ref<PayoutView> self(this);
    *_payoutAnimation = Tween::Value<float>(0, 1, _payoutAnimationDuration,
                                            [self, amount](float progress) {
                                                if (self) {
                                                    // Rounds up, so a win of 5 at half way shows 3; the
                                                    // exact amount is written on completion.
                                                    self->SetPayout(static_cast<std::int64_t>(
                                                        std::ceil(static_cast<double>(amount) * progress)));
                                                }
                                            })
                            .SetTarget(*this)
                            .OnComplete([self, amount] {
                                if (self) {
                                    self->SetPayout(amount);
                                }
                            });
}

void PayoutView::SetPayout(std::int64_t amount) {
    if (_payoutText) {
        _payoutText->SetText(Credits(amount));
    }
}

void PayoutView::SetRolling(std::int64_t amount) {
    if (_rollingPayoutText) {
        _rollingPayoutText->SetText(Credits(amount));
    }
}

// Without a game service the win is 0; without a view model there is no balance to compare with,
// so the whole win counts.
std::int64_t PayoutView::CollectAmount() const {
    const std::int64_t win = _slotGameService ? _slotGameService->TotalPayout() : 0;
    // Only the part of the win the balance does not already hold is credited and counted on.
    return _slotViewModel ? _slotViewModel->UncreditedSlotBucksWin(win) : win;
}

Rx::Observable<Rx::Unit> PayoutView::Collect() {
    Engine::Ref<PayoutView> self(this);
    // Deferred, so the amount, start point and camera are read on subscription, not when Collect
    // is called, and each subscription sends its own volley.
    return Rx::Observable<>::Defer([self]() -> Rx::Observable<Rx::Unit> {
        if (!self || !self->_flyingTokenViewModel) {
            // Still emits once, so a caller that waits for the volley, as FanfareView does before
            // hiding, is not left waiting.
            return Rx::Observable<>::ReturnUnit();
        }
        Framework::IFlyingTokenViewModel& tokens = *self->_flyingTokenViewModel;
        tokens.SetStartValues();
        const Engine::Transform& start =
            self->_animationStart ? *self->_animationStart : self->Object().Transform();
        const Engine::Camera* camera =
            self->_camera ? self->_camera.Get() : Engine::Camera::Main(*self->Object().World());
        const Engine::Vector3 world = start.Position();
        // With no camera at all, the world position is used as the screen position.
        const Engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
        // The volley carries a 32-bit amount: a larger total is sent as the most it can carry, never wrapped.
        const std::int64_t total =
            std::clamp<std::int64_t>(self->CollectAmount(), 0, std::numeric_limits<std::int32_t>::max());
        // The cast to int cannot overflow after the clamp: 3,000,000,000 goes out as
        // 2,147,483,647, and a negative amount as 0. Take(1) ends the stream at its first
        // emission, so subscribers react once.
        return tokens
            .SendItemTokenVolley(Api::DiveVoded, Engine::Vector2(screen.x, screen.y), static_cast<int>(total),
                                 0, 0.4f, 0.1f, 0, 0, 0)
            .Take(1);
    });
}

}  // namespace Tovak::SlotClient
