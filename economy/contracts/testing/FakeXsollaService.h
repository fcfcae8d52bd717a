/*
 * Lets a test stand in for the shop service: commands only append text to a public list, while the
 * token stream and the purchase event are public members that the test fires itself.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/contracts/IXsollaService.h"
#include "platform/rx/Subject.h"

namespace Tovak::Application {

// Records the calls by name, in order; a token request ends when the test says (tokens).
class FakeXsollaService final : public IXsollaService {
public:
    // The call is recorded when made, even if nobody subscribes. Every call hands out the same
    // subject, so one emission reaches all current subscribers.
    Rx::Observable<Rx::Unit> GenerateToken(const std::string& userId, const std::string& countryCode) override {
        calls.push_back("GenerateToken(" + userId + "," + countryCode + ")");
        return tokens;
    }
    void LoadConfig() override { calls.emplace_back("LoadConfig"); }
    void OpenWebShop() override { calls.emplace_back("OpenWebShop"); }
    Core::Event<>& OnWebstorePurchase() override { return webstorePurchase; }
    void OpenWebDirectPurchase(const std::string& sku) override {
        calls.push_back("OpenWebDirectPurchase(" + sku + ")");
    }

    std::vector<std::string> calls;
    Rx::Subject<Rx::Unit> tokens;
    Core::Event<> webstorePurchase;
};

}  // namespace Tovak::Application
