#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The pull-tab party event.
class IPullTabPartyViewModel {
public:
    virtual ~IPullTabPartyViewModel() = default;

    // Fetches the event's configuration and takes it over, its errors handled inside; one value.
    virtual Rx::Observable<Rx::Unit> GetEventConfig() = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsIntroSeen() const = 0;
    // The introduction pop-up.
    virtual Rx::Observable<Rx::Unit> ShowPopUp() = 0;
    // The pull tokens a card bought at the multiplier gives; 0 without an entry.
    virtual int GetTokensAmountForMultiplier(int multiplier) const = 0;
};

}  // namespace Tovak::Application
