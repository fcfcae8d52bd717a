#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "platform/core/Event.h"
#include "room/contracts/IGiftService.h"
#include "room/contracts/IGiftViewModel.h"

namespace Tovak::Framework {
class IInventoryViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IGiftApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

// The room's gifts: the catalogue of the last log-in, the gifts the room tells of, passed on as they come,
// the player's sends, and whether the gift pop-up is open. A send is made once; the balance stays the
// server's: after the server's answer, whatever it is, the inventory is fetched again. One per room scene;
// main thread only.
class GiftService : public Framework::AService, public IGiftService, public IGiftViewModel {
public:
    GiftService(std::shared_ptr<Net::IGiftApiService> giftApiService,
                std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel);
    ~GiftService() override;

    void Initialize() override;
    void Dispose() override;

    // IGiftService
    bool IsPanelOpen() const override { return isPanelOpen_; }
    void PanelStateChanged(bool active) override { isPanelOpen_ = active; }

    // IGiftViewModel
    Core::Event<const std::shared_ptr<Api::GiftNotification>&>& GiftReceived() override { return giftReceived_; }
    const std::optional<std::vector<Api::GiftItem>>& Gifts() const override { return gifts_; }
    const Api::GiftItem* GetGift(Api::ItemId giftId) const override;
    void SendGift(Api::ItemId giftId, bool isFreeGift, const std::string& name) override;

private:
    void OnGiftReceived(const std::shared_ptr<Api::GiftNotification>& gift);
    void ShowSendError();
    void RefreshInventory();

    std::shared_ptr<Net::IGiftApiService> giftApiService_;
    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel_;
    Core::Event<const std::shared_ptr<Api::GiftNotification>&> giftReceived_;
    std::optional<std::vector<Api::GiftItem>> gifts_;
    bool isPanelOpen_ = false;
    Core::EventConnection received_;
};

}  // namespace Tovak::Application
