#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "room/contracts/IGiftService.h"
#include "room/contracts/IGiftViewModel.h"

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::HostApplication {

// The room's gifts for the hosts' application: the player client's gift service (handed in under its two
// faces, started and ended by its owner), whose catalogue is copied from the configuration again at every
// authorization (the first log-in comes after the services start, and each token renewal may bring a changed
// list). Main thread only.
class HostGiftService final : public Framework::AService,
                              public Application::IGiftService,
                              public Application::IGiftViewModel {
public:
    HostGiftService(std::shared_ptr<Application::IGiftService> giftService,
                    std::shared_ptr<Application::IGiftViewModel> giftViewModel,
                    std::shared_ptr<Net::IApplicationApiService> applicationApiService);
    ~HostGiftService() override;

    void Initialize() override;
    void Dispose() override;

    bool IsPanelOpen() const override;
    void PanelStateChanged(bool active) override;
    Core::Event<const std::shared_ptr<Api::GiftNotification>&>& GiftReceived() override;
    const std::optional<std::vector<Api::GiftItem>>& Gifts() const override { return gifts_; }
    const Api::GiftItem* GetGift(Api::ItemId giftId) const override;
    void SendGift(Api::ItemId giftId, bool isFreeGift, const std::string& name) override;

private:
    void RefreshGifts();

    std::shared_ptr<Application::IGiftService> giftService_;
    std::shared_ptr<Application::IGiftViewModel> giftViewModel_;
    std::shared_ptr<Net::IApplicationApiService> applicationApiService_;
    std::optional<std::vector<Api::GiftItem>> gifts_;
    Core::EventConnection authorized_;
};

}  // namespace Tovak::HostApplication
