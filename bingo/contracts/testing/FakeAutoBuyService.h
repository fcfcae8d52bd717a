#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/IAutoBuyService.h"

namespace Tovak::BingoClient {

// A switch a test sets (active, featureAvailable); records "EnableAutoBuy(manually)",
// "DisableAutoBuy(credits, true)" and "ResetAutoBuyCountdown" in calls, which a test may share with other
// fakes. Enabling and disabling move the switch.
class FakeAutoBuyService final : public IAutoBuyService {
public:
    bool IsAutoBuyActive() const override { return active; }
    bool IsAutoBuyFeatureAvailable() const override { return featureAvailable; }
    void EnableAutoBuy(const std::string& trigger) override {
        calls->push_back("EnableAutoBuy(" + trigger + ")");
        active = true;
    }
    void DisableAutoBuy(const std::string& trigger, bool saveData) override {
        calls->push_back("DisableAutoBuy(" + trigger + ", " + (saveData ? "true" : "false") + ")");
        active = false;
    }
    void ResetAutoBuyCountdown() override { calls->push_back("ResetAutoBuyCountdown"); }
    Core::Event<>& AutoBuyPurchaseMade() override { return autoBuyPurchaseMade; }

    bool active = false;
    bool featureAvailable = true;
    Core::Event<> autoBuyPurchaseMade;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::BingoClient
