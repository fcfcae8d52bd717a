#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
enum CRMPopupTrigger : int;
enum GameLocation : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The server-driven CRM pop-ups.
class ICrmViewModel {
public:
    virtual ~ICrmViewModel() = default;

    virtual void TriggerCrmPopup(Api::CRMPopupTrigger trigger) = 0;
    virtual bool AnyPopupTriggeredInLocation(Api::GameLocation location) const = 0;
    virtual Rx::Observable<Rx::Unit> ShowCrmPopup(Api::GameLocation location) = 0;
    virtual std::vector<std::string> GetRateShowCampaignIds() const = 0;
    // The current round's start, for the pop-ups' timing.
    virtual Core::DateTime RoundStartTime() const = 0;
    virtual void SetRoundStartTime(Core::DateTime roundStartTime) = 0;
};

}  // namespace Tovak::Application
