#pragma once

#include <optional>
#include <vector>

#include "economy/contracts/IChainOfferViewModel.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// No chain offers in the test scenes: there is none to list, take or show, and what a step or the egg
// pop-up would answer is a stream that never gives a value. OnDataChanged is never raised.
class MockChainOfferService final : public Application::IChainOfferViewModel {
public:
    using Interfaces = Di::Interfaces<Application::IChainOfferViewModel>;

    Core::Event<>& OnDataChanged() override { return dataChanged_; }
    bool HasEndlessOffers() const override { return false; }
    std::optional<std::vector<ChainOffer>> GetActiveEvents() const override { return std::nullopt; }
    Rx::Observable<bool> ClaimOffer(const Api::PopupChainOffer&, int) override {
        return Rx::Observable<>::Never<bool>();
    }
    void ShowChainOfferPopup(const Api::PopupChainOffer&) override {}
    void UpdateData(const Api::PopupChainOffer&) override {}
    void TryShowEggReward() override {}
    Rx::Observable<Rx::Unit> ShowEggRewardPopup() override { return Rx::Observable<>::Never<Rx::Unit>(); }
    Rx::Observable<Rx::Unit> UpdateStoreData() override { return Rx::Observable<>::Never<Rx::Unit>(); }

private:
    Core::Event<> dataChanged_;
};

}  // namespace Tovak::Mock
