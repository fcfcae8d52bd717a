#pragma once

#include "economy/contracts/store/StoreItemView.h"

namespace Tovak::Application::Views {

// A power-up product: its name in the amount label and its price, in coins when the template marks it
// a coin product.
class PowerUpItemView : public StoreItemView {
public:
    bool _softCurrency = false;
    using Level = Di::Level<PowerUpItemView, StoreItemView>;

    bool IsSoftCurrency() const override { return _softCurrency; }
    void Populate() override;
};

}  // namespace Tovak::Application::Views
