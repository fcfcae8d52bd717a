#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The special offers: when a store offer is advertised in its pop-up, by its rules of rounds played,
// showings and low balances. Main thread only.
class ISpecialOfferViewModel {
public:
    virtual ~ISpecialOfferViewModel() = default;

    // A registered offer was bought, with its id.
    virtual Core::Event<const std::string&>& OfferPurchased() = 0;
    // Creates the offer of the product id if missing and attaches the catalogue's store item of that id.
    virtual void SetOffer(std::string offerId) = 0;
    // Creates the offer if missing; bought when the value is above 0.
    virtual void SetOfferPurchased(const std::string& offerId, int value) = 0;
    // Looks at the balances again, then: the offer exists and a balance has run low this session.
    virtual bool IsOfferReady(const std::string& offerId) = 0;
    virtual bool IsOfferPurchased(const std::string& offerId) const = 0;
    // Counts one more round played for the offers.
    virtual void CardPackagePurchased() = 0;
    // A store purchase of the offers tab: marks a registered offer bought; one value in any case.
    virtual Rx::Observable<Rx::Unit> ApplyOfferPurchase(const std::string& offerId) = 0;
    // Opens the offer's pop-up when its rules allow; finishes when it has closed, or at once.
    virtual Rx::Observable<Rx::Unit> OpenPopup(const std::string& offerId) = 0;
};

}  // namespace Tovak::Application
