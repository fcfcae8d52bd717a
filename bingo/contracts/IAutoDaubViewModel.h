#pragma once

#include "bingo/contracts/AutoDaubType.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::BingoClient {

// Whether auto-daub is on, in which mode, and how long the current item lasts.
class IAutoDaubViewModel {
public:
    virtual ~IAutoDaubViewModel() = default;

    // Switched on (true) or off (false) by the player's items.
    virtual Core::Event<bool>& AutoDaubStateChanged() = 0;
    // The type is not Off.
    virtual bool IsActive() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<Core::TimeSpan> AutoDaubTimeToExpire() const = 0;
    virtual BingoClient::AutoDaubType AutoDaubType() const = 0;
};

}  // namespace Tovak::BingoClient
