#pragma once

namespace Tovak::Application {

// The special offers.
class ISpecialOfferViewModel {
public:
    virtual ~ISpecialOfferViewModel() = default;

    // Counts one more round played for the offers.
    virtual void CardPackagePurchased() = 0;
};

}  // namespace Tovak::Application
