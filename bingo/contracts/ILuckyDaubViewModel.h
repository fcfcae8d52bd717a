#pragma once

#include "platform/core/Event.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::BingoClient {

// The lucky-daub offer as its views see it: the countdown, its length and price, and the way to end it.
class ILuckyDaubViewModel {
public:
    virtual ~ILuckyDaubViewModel() = default;

    // Seconds left of the countdown, once a second.
    virtual Core::Event<int>& TimerUpdated() = 0;
    virtual Rx::ReadOnlyReactiveProperty<bool> IsLuckyDaubRoutineInProgress() const = 0;
    virtual int LuckyDaubDurationSec() const = 0;
    virtual int LuckyDaubPrice() const = 0;
    // Ends a running countdown; nothing otherwise.
    virtual void Hide() = 0;
};

}  // namespace Tovak::BingoClient
