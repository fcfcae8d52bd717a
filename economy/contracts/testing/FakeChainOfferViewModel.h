/*
 * Stands in for the chain-offer view model in tests: methods that act log their name, while the
 * getters answer from public fields and log nothing. The offers passed in are ignored.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/IChainOfferViewModel.h"

namespace Tovak::Application {

// Records its calls ("ClaimOffer(3)", "ShowChainOfferPopup", "UpdateStoreData", "TryShowEggReward") in
// calls; a claim answers claimResult, the streams complete at once with their one value.
class FakeChainOfferViewModel final : public IChainOfferViewModel {
public:
    Core::Event<>& OnDataChanged() override { return dataChanged; }
    bool HasEndlessOffers() const override { return hasEndlessOffers; }
    // None and an empty list are different answers, and a test can set either.
    std::optional<std::vector<ChainOffer>> GetActiveEvents() const override { return activeEvents; }
    Rx::Observable<bool> ClaimOffer(const Api::PopupChainOffer&, int index) override {
        calls->push_back("ClaimOffer(" + std::to_string(index) + ")");
        return claimResult;
    }
    void ShowChainOfferPopup(const Api::PopupChainOffer&) override {
        calls->emplace_back("ShowChainOfferPopup");
    }
    // Logs before raising, so a subscriber that looks at the calls already finds this one.
    void UpdateData(const Api::PopupChainOffer&) override {
        calls->emplace_back("UpdateData");
        dataChanged.RaiseSafe();
    }
    // Only logs; it does not go on to ShowEggRewardPopup.
    void TryShowEggReward() override { calls->emplace_back("TryShowEggReward"); }
    Rx::Observable<Rx::Unit> ShowEggRewardPopup() override {
        calls->emplace_back("ShowEggRewardPopup");
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> UpdateStoreData() override {
        calls->emplace_back("UpdateStoreData");
        return storeData;
    }

    Core::Event<> dataChanged;
    bool hasEndlessOffers = false;
    std::optional<std::vector<ChainOffer>> activeEvents;
    // Replace it before the claim to test a refusal or a failing stream.
    Rx::Observable<bool> claimResult = Rx::Observable<>::Return(true);
    Rx::Observable<Rx::Unit> storeData = Rx::Observable<>::ReturnUnit();
    // Held by shared pointer so that several fakes can be given the same list, which then shows
    // the order of calls across them.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
