#pragma once

#include "economy/contracts/IXsollaViewModel.h"

namespace Tovak::Application {

// A web shop whose return from a purchase the test raises.
class FakeXsollaViewModel final : public IXsollaViewModel {
public:
    Core::Event<>& OnWebstorePurchase() override { return webstorePurchase; }

    Core::Event<> webstorePurchase;
};

}  // namespace Tovak::Application
