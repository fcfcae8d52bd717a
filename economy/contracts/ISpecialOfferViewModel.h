#pragma once

#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The special offers.
class ISpecialOfferViewModel {
public:
    virtual ~ISpecialOfferViewModel() = default;

    // Counts one more round played for the offers.
    virtual void CardPackagePurchased() = 0;
    // Creates the offer of the product id if missing and attaches the catalogue's store item of that id.
    virtual void SetOffer(std::string offerId) = 0;
    virtual bool IsOfferReady(const std::string& offerId) const = 0;
    virtual bool IsOfferPurchased(const std::string& offerId) const = 0;
    // Opens the offer's pop-up when its rules allow; finishes when it has closed, or at once.
    virtual Rx::Observable<Rx::Unit> OpenPopup(const std::string& offerId) = 0;
    // A store purchase of the offers tab: marks a registered offer bought; one value in any case.
    virtual Rx::Observable<Rx::Unit> ApplyOfferPurchase(const std::string& offerId) = 0;
};

}  // namespace Tovak::Application
