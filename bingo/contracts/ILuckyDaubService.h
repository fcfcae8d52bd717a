#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "platform/tasks/Task.h"

namespace Tovak::BingoClient {

// The lucky-daub offer as the round service sees it: whether the player has it, its price and its
// countdown.
class ILuckyDaubService {
public:
    virtual ~ILuckyDaubService() = default;

    virtual bool IsLuckyDaubEnabled() const = 0;
    virtual bool IsLuckyDaubAvailableForPlayer() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<bool> IsLuckyDaubRoutineInProgress() const = 0;
    virtual int LuckyDaubPrice() const = 0;
    virtual void PauseCooldown() = 0;
    // Runs the countdown; completes when it ends or is cancelled.
    virtual Tasks::Task<> Show() = 0;
};

}  // namespace Tovak::BingoClient
