#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/ICrmViewModel.h"
#include "framework/ADisposableService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The CRM without a server: three canned lobby banners, published one frame after the service starts
// ("Test-1" ending in 30 minutes, "Test-2" in an hour, "Test-3" with no end), with DataUpdated raised once
// then; no pop-up is ever triggered or shown, and every show completes at once. The publication ends with
// the service: disposed before that frame, it publishes nothing.
class MockCrmService final : public Framework::ADisposableService, public Application::ICrmViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"MockCrmService"};
    using Interfaces = Di::Interfaces<Application::ICrmViewModel>;

    // The two banner pictures, from the game's own resources.
    static constexpr const char* BannerPictureA = "resources:///Mocks/BannerA.png";
    static constexpr const char* BannerPictureB = "resources:///Mocks/BannerB.png";

    void Initialize() override;

    Core::Event<>& PushOptIn() override { return pushOptIn_; }
    Core::Event<>& PushFirstOptIn() override { return pushFirstOptIn_; }
    Core::Event<>& DataUpdated() override { return dataUpdated_; }
    Application::MulticastPredicate<Api::CRMPopup>& PopupInvalidated() override { return popupInvalidated_; }
    Core::DateTime RoundStartTime() const override { return roundStartTime_; }
    void SetRoundStartTime(Core::DateTime roundStartTime) override { roundStartTime_ = roundStartTime; }
    // None before the publication.
    std::vector<Popup> Banners() const override { return banners_; }
    std::optional<std::vector<ChainOffer>> EndlessOffers() const override { return std::nullopt; }
    std::optional<std::vector<Popup>> CrmOffers() const override { return std::nullopt; }
    void PurchaseDefaultBanner() override;
    std::vector<std::string> GetRateShowCampaignIds() const override { return {}; }
    bool AnyPopupTriggeredInLocation(Api::GameLocation) const override { return false; }
    void TriggerCrmPopup(Api::CRMPopupTrigger trigger) override;
    void ActivateDeepLinkCrmPopup(std::string) override {}
    void TriggerDeepLinkCrmPopup() override {}
    Rx::Observable<Rx::Unit> UpdateCrmPopupsData() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> ShowCrmPopup(Api::GameLocation) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> ShowCrmPopup(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> ShowCrmPopup(const Api::CRMPopup&, const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> ShowCrmPopupWithoutNotifying(const Api::CRMPopup&) override {
        return Rx::Observable<>::ReturnUnit();
    }

private:
    void Publish();

    std::vector<Popup> banners_;
    Core::DateTime roundStartTime_ = Core::DateTime::MinValue();
    Core::Event<> pushOptIn_;
    Core::Event<> pushFirstOptIn_;
    Core::Event<> dataUpdated_;
    Application::MulticastPredicate<Api::CRMPopup> popupInvalidated_;
};

}  // namespace Tovak::Mock
