#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class CRMPopup;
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
    // Queues the CRM pop-up that a deep link's answer named, for a later showing.
    virtual void ActivateDeepLinkCrmPopup(std::string popupId) = 0;
    // Fetches the CRM pop-ups, banners and chain offers; gives up after 6 s, its failures logged and
    // swallowed.
    virtual Rx::Observable<Rx::Unit> UpdateCrmPopupsData() = 0;
    // Moves the pop-ups that deep links asked for to the front of the triggered list.
    virtual void TriggerDeepLinkCrmPopup() = 0;
    // The player accepted a server-driven push opt-in pop-up (the first one, or a later one).
    virtual Core::Event<>& PushFirstOptIn() = 0;
    virtual Core::Event<>& PushOptIn() = 0;

    // The lobby's banners of the last fetch, in the server's order.
    virtual std::vector<std::shared_ptr<const Api::CRMPopup>> Banners() const = 0;
    // Raised when a fetch has replaced the pop-ups and banners.
    virtual Core::Event<>& DataUpdated() = 0;
    // The banner's own pop-up, with the placement "crm_banner".
    virtual Rx::Observable<Rx::Unit> ShowCrmPopup(const std::string& bannerId) = 0;
    // Buys the default store bundle, the offer of the banner shown when the server sends none.
    virtual void PurchaseDefaultBanner() = 0;
};

}  // namespace Tovak::Application
