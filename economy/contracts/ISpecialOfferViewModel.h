#pragma once

#include <string>

namespace Tovak::Economy {

// The special offers.
class ISpecialOfferViewModel {
public:
    virtual ~ISpecialOfferViewModel() = default;
    // Creates the offer of the product id if missing and attaches the catalogue's item.
    virtual void SetOffer(std::string offerId) = 0;
};

}  // namespace Tovak::Economy
