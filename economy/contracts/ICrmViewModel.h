#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/MulticastPredicate.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class CRMPopup;
class PopupChainOffer;
enum CRMPopupTrigger : int;
enum GameLocation : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The server-driven CRM: the pop-ups, banners and chain offers of the last answer of "dips", the pop-ups
// triggered and waiting, and their showing. Main thread only.
class ICrmViewModel {
public:
    using Popup = std::shared_ptr<const Api::CRMPopup>;
    using ChainOffer = std::shared_ptr<Api::PopupChainOffer>;

    virtual ~ICrmViewModel() = default;

    // The player accepted a server-driven push opt-in pop-up (a later one, or the first one).
    virtual Core::Event<>& PushOptIn() = 0;
    virtual Core::Event<>& PushFirstOptIn() = 0;
    // Raised when an answer has replaced the pop-ups, banners and chain offers.
    virtual Core::Event<>& DataUpdated() = 0;
    // Vetoes: a pop-up that one of them answers true for is not triggered.
    virtual MulticastPredicate<Api::CRMPopup>& PopupInvalidated() = 0;
    // The coming round's start, for the pop-ups' timing.
    virtual Core::DateTime RoundStartTime() const = 0;
    virtual void SetRoundStartTime(Core::DateTime roundStartTime) = 0;
    // The lobby's banners of the last answer, in the server's order; empty before the first.
    virtual std::vector<Popup> Banners() const = 0;
    // The chain offers of the last answer (the records the chain-offer pop-up advances); none before the
    // first answer.
    virtual std::optional<std::vector<ChainOffer>> EndlessOffers() const = 0;
    // The active pop-ups that are offers, in order; none before the first answer.
    virtual std::optional<std::vector<Popup>> CrmOffers() const = 0;
    // Buys the default store bundle, the offer of the banner shown when the server sends none.
    virtual void PurchaseDefaultBanner() = 0;
    // The ids of the active rate-the-show pop-ups; empty before the first answer.
    virtual std::vector<std::string> GetRateShowCampaignIds() const = 0;
    virtual bool AnyPopupTriggeredInLocation(Api::GameLocation location) const = 0;
    virtual void TriggerCrmPopup(Api::CRMPopupTrigger trigger) = 0;
    // Queues the CRM pop-up that a deep link's answer named, for a later showing.
    virtual void ActivateDeepLinkCrmPopup(std::string popupId) = 0;
    // Moves the pop-ups that deep links asked for to the front of the triggered list.
    virtual void TriggerDeepLinkCrmPopup() = 0;
    // Fetches the CRM pop-ups, banners and chain offers; gives up after 6 s, its failures logged and
    // swallowed: one value, then the end.
    virtual Rx::Observable<Rx::Unit> UpdateCrmPopupsData() = 0;
    // Chooses and shows the best triggered pop-up of the location; yields when it has closed, or at once
    // when nothing is shown.
    virtual Rx::Observable<Rx::Unit> ShowCrmPopup(Api::GameLocation location) = 0;
    // The banner's own pop-up, with the placement "crm_banner".
    virtual Rx::Observable<Rx::Unit> ShowCrmPopup(const std::string& bannerId) = 0;
    // One pop-up for a placement, its click and close reported.
    virtual Rx::Observable<Rx::Unit> ShowCrmPopup(const Api::CRMPopup& popup,
                                                  const std::string& placement) = 0;
    // An offer of the lobby's strip: nothing reported to the server.
    virtual Rx::Observable<Rx::Unit> ShowCrmPopupWithoutNotifying(const Api::CRMPopup& popup) = 0;
};

}  // namespace Tovak::Application
