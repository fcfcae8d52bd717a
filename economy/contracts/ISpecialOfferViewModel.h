#pragma once

#include <string>

namespace Tovak::Application {

// The special offers.
class ISpecialOfferViewModel {
public:
    virtual ~ISpecialOfferViewModel() = default;

    // Counts one more round played for the offers.
    virtual void CardPackagePurchased() = 0;
    // Creates the offer of the product id if missing and attaches the catalogue's store item of that id.
    virtual void SetOffer(std::string offerId) = 0;
};

}  // namespace Tovak::Application
