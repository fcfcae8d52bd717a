#pragma once

#include <memory>

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class Component;
}  // namespace Tovak::Engine

namespace Tovak::Slots {

class ISlotGameContainerService;

// A solo spin's payout as it rolls up on screen: the increments reported to the host at most every
// reportDelay seconds of game time, and the whole payout credited through the host's FinalizePayoutRoll
// exactly once per winning spin, also when the roll is skipped or cut short. The tween ends with its owner's
// object. Main thread only.
class SlotPayoutRoll {
public:
    SlotPayoutRoll(Engine::Component& owner, std::shared_ptr<ISlotGameContainerService> host,
                   float reportDelay);
    // A running tween goes with it, crediting nothing: its owner finalises first (on disposal).
    ~SlotPayoutRoll();
    SlotPayoutRoll(const SlotPayoutRoll&) = delete;
    SlotPayoutRoll& operator=(const SlotPayoutRoll&) = delete;

    // A spin's result came: the payout to roll and credit.
    void Begin(int payout);
    int Payout() const { return _payout; }
    Rx::ReadOnlyReactiveProperty<int> Rolling() const { return _rolling; }

    // Rolls from 0 to the payout over the duration; ends when the roll has finished (a roll already running
    // is awaited instead). Without a duration or an amount it credits at once.
    Tasks::Task<> Roll(float duration, Tasks::CancellationToken token);
    // Cuts a running roll short, or credits the payout still pending.
    void Finalize();

private:
    void Report(float t, int amount);
    void Credit();
    double Now() const;

    Engine::Component& _owner;
    std::shared_ptr<ISlotGameContainerService> _host;
    float _reportDelay;
    int _payout = 0;
    bool _pending = false;
    Rx::ReactiveProperty<int> _rolling{0};
    Tween::Tweener _tween;
    Rx::Subject<Rx::Unit> _finished;
    // Carries over from roll to roll; the reported value starts again at each roll.
    double _lastReportTime = -1e9;
    int _lastReported = 0;
};

}  // namespace Tovak::Slots
