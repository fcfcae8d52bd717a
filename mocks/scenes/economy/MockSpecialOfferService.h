#pragma once

#include <memory>
#include <string>

#include "economy/contracts/ISpecialOfferViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// Special offers of the test scenes: there is never one to show or buy, and each card package bought counts
// one more "RoundsPlayed" in the scene's preferences, which mock mode keeps apart from the player's.
class MockSpecialOfferService final : public Application::ISpecialOfferViewModel {
public:
    static constexpr const char* RoundsPlayedKey = "RoundsPlayed";
    using Interfaces = Di::Interfaces<Application::ISpecialOfferViewModel>;
    using Dependencies = Di::Dependencies<Framework::IKeyValueStorage>;

    explicit MockSpecialOfferService(std::shared_ptr<Framework::IKeyValueStorage> preferences)
        : preferences_(std::move(preferences)) {}

    Core::Event<const std::string&>& OfferPurchased() override { return offerPurchased_; }
    void SetOffer(std::string) override {}
    void SetOfferPurchased(const std::string&, int) override {}
    bool IsOfferReady(const std::string&) override { return false; }
    bool IsOfferPurchased(const std::string&) const override { return false; }
    void CardPackagePurchased() override {
        preferences_->SetInt(RoundsPlayedKey, preferences_->GetInt(RoundsPlayedKey, 0) + 1);
    }
    Rx::Observable<Rx::Unit> ApplyOfferPurchase(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> OpenPopup(const std::string&) override { return Rx::Observable<>::ReturnUnit(); }

private:
    std::shared_ptr<Framework::IKeyValueStorage> preferences_;
    Core::Event<const std::string&> offerPurchased_;
};

}  // namespace Tovak::Mock
