/*
 * Replaces the web shop view model in tests by logging the two open commands and exposing the
 * purchase event.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/IXsollaViewModel.h"

namespace Tovak::Application {

// A web shop whose return from a purchase the test raises.
class FakeXsollaViewModel final : public IXsollaViewModel {
public:
    Core::Event<>& OnWebstorePurchase() override { return webstorePurchase; }
    void OpenWebShop() override { calls->emplace_back("OpenWebShop"); }
    void OpenWebDirectPurchase(const std::string& itemId) override {
        calls->push_back("OpenWebDirectPurchase(" + itemId + ")");
    }

    Core::Event<> webstorePurchase;
    // Held by shared pointer so that several fakes can write to one list and show their common
    // order; it must not be null.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
