/*
 * Rolls a payout up with a tween while reporting its growth to the host in steps, then credits the
 * whole sum. Begin arms the credit through _pending; Roll, its completion handler and Finalize all
 * end in Credit, which clears the flag so that whichever comes first pays.
 */
#include "slots/solo/SlotPayoutRoll.h"

#include <cmath>

#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/tasks/ToTask.h"
#include "platform/tween/Tweens.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"

namespace Tovak::Slots {

SlotPayoutRoll::SlotPayoutRoll(Engine::Component& owner, std::shared_ptr<ISlotGameContainerService> host,
                               float reportDelay)
    : _owner(owner), _host(std::move(host)), _reportDelay(reportDelay) {}

SlotPayoutRoll::~SlotPayoutRoll() {
    if (_tween.IsActive()) {
        _tween.Kill();
    }
}

void SlotPayoutRoll::Begin(int payout) {
    _payout = payout;
    _pending = true;
}

double SlotPayoutRoll::Now() const {
    return _owner.Object().World()->Loop().Time();
}

Tasks::Task<> SlotPayoutRoll::Roll(float duration, Tasks::CancellationToken token) {
    _rolling.SetValueAndForceNotify(0);
    if (!_tween.IsActive()) {
        const int amount = _payout - _rolling.Value();
        if (duration <= 0 || amount < 1) {
            Credit();
            co_return;
        }
        _lastReported = 0;
        _host->StartPayoutRoll();
        _tween = Tween::Value<float>(0, 1, duration, [this, amount](float t) { Report(t, amount); })
                     .SetTarget(_owner)
                     .OnComplete([this] {
                         Credit();
                         // Cleared before the signal, so that code resumed by it can start a new
                         // roll instead of waiting on this one.
                         _tween = Tween::Tweener();
                         _finished.OnNext(Rx::Unit{});
                     });
    }
    co_await Tasks::ToTask(_finished.First(), token);
}

void SlotPayoutRoll::Report(float t, int amount) {
    // Rounded up so that small sums move early: an amount of 7 at t = 0.5 shows 4.
    const auto value = static_cast<int>(std::ceil(static_cast<double>(amount) * t));
    if (value > _rolling.Value()) {
        _rolling.SetValue(value);
    }
    const double now = Now();
    if (now - _lastReportTime < _reportDelay) {
        return;
    }
    _lastReportTime = now;
    if (_rolling.Value() > _lastReported) {
        // Sends the growth since the last report, not the total: after 40, a value of 100 reports
        // 60.
        _host->RollPayout(_rolling.Value() - _lastReported);
        _lastReported = _rolling.Value();
    }
}

void SlotPayoutRoll::Finalize() {
    if (_tween.IsActive()) {
        // The credit on this path comes from the tween's completion handler.
        _tween.Complete();
        return;
    }
    Credit();
}

void SlotPayoutRoll::Credit() {
    if (!_pending || _payout <= 0) {
        return;
    }
    _pending = false;
    _host->FinalizePayoutRoll(_payout);
    _rolling.SetValue(_payout);
}

}  // namespace Tovak::Slots
