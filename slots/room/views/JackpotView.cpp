/*
 * Shows one jackpot's balance, counter and eligibility. Balance updates are filtered by jackpot id
 * and played as a tween, whose steps go through ShowBalance; that also records the shown value as
 * the start of the next count.
 */
#include "slots/room/views/JackpotView.h"

#include <cmath>

#include "framework/utils/NumericUtils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/AText.h"
#include "platform/tween/Tweens.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"

namespace Tovak::SlotClient {

void JackpotView::SetEligibleBet(bool isEligible, bool hasCounter) {
    if (_counterText) {
        _counterText->Object().SetActive(isEligible && hasCounter);
    }
    if (_nonEligibleBetState) {
        _nonEligibleBetState->SetActive(!isEligible);
    }
    if (auto* animator = Object().GetComponent<Engine::Animator>()) {
        animator->SetInteger("state", isEligible ? 1 : 0);
    }
}

void JackpotView::UpdateJackpotBalance(const Api::SlotRoomJackpotBalance& balance) {
    if (balance.type() != _jackpotId) {
        return;
    }
    // The old count is stopped before its start value is reused, so two tweens never write the
    // text in turn. If a count from 100 to 200 is cut off at 150, the next one, to 300, runs from
    // 150.
    if (_payoutAnimation->IsActive()) {
        _payoutAnimation->Kill();
    }
    const std::int64_t from = _lastBalance;
    const std::int64_t to = balance.current_balance();
    Engine::Ref<JackpotView> self(this);
    *_payoutAnimation =
        Tween::Value<float>(0, 1, _payoutAnimationDuration,
                            [self, from, to](float progress) {
                                // The tween holds only a Ref to the view, and each step checks it
                                // before use.
                                if (self) {
                                    self->ShowBalance(from + static_cast<std::int64_t>(std::ceil(
                                                                 static_cast<double>(to - from) * progress)));
                                }
                            })
            .SetTarget(*this)
            .OnComplete([self, to] {
                // Ends on the exact target, whatever rounding the last step had.
                if (self) {
                    self->ShowBalance(to);
                }
            });
}

void JackpotView::UpdateJackpotCounter(const Api::SlotRoomJackpotBalance& balance) {
    if (balance.type() != _jackpotId || !_counterText) {
        return;
    }
    _counterText->SetText(Core::Format("{0}/{1}", balance.collected_counter(), balance.collected_target()));
}

// Falls back to the pot's own position when it has no counter text.
Engine::Vector3 JackpotView::GetTargetPosition() const {
    return _counterText ? _counterText->Object().Transform().Position() : Object().Transform().Position();
}

void JackpotView::OnDisable() {
    if (_payoutAnimation->IsActive()) {
        _payoutAnimation->Kill(true);
    }
}

void JackpotView::ShowBalance(std::int64_t balance) {
    // Recorded even without a text, so later counts still start from the right value.
    _lastBalance = balance;
    if (_rollingPayoutText) {
        _rollingPayoutText->SetText(Framework::NumericUtils::CreditFormat(static_cast<float>(balance)));
    }
}

}  // namespace Tovak::SlotClient
