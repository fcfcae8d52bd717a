#include "host/HostGiftService.h"

#include "framework/Config.h"
#include "net/IApplicationApiService.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"
#include "room/gifts/GiftService.h"

namespace Tovak::HostApplication {

HostGiftService::HostGiftService(std::shared_ptr<Net::IGiftApiService> giftApiService,
                                 std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                                 std::shared_ptr<Net::IApplicationApiService> applicationApiService)
    : base_(std::make_shared<Application::GiftService>(std::move(giftApiService),
                                                       std::move(inventoryViewModel))),
      applicationApiService_(std::move(applicationApiService)) {}

HostGiftService::~HostGiftService() = default;

void HostGiftService::Initialize() {
    AService::Initialize();
    base_->Inject(GenericPopUpViewModel);
    base_->Initialize();
    RefreshGifts();
    authorized_ = applicationApiService_->OnAPIAuthorized().Connect([this] { RefreshGifts(); });
}

void HostGiftService::Dispose() {
    authorized_.Disconnect();
    base_->Dispose();
    AService::Dispose();
}

void HostGiftService::RefreshGifts() {
    gifts_ = Framework::Config::Gifts();
}

bool HostGiftService::IsPanelOpen() const {
    return base_->IsPanelOpen();
}

void HostGiftService::PanelStateChanged(bool active) {
    base_->PanelStateChanged(active);
}

Core::Event<const std::shared_ptr<Api::GiftNotification>&>& HostGiftService::GiftReceived() {
    return base_->GiftReceived();
}

const Api::GiftItem* HostGiftService::GetGift(Api::ItemId giftId) const {
    if (!gifts_) {
        return nullptr;
    }
    for (const Api::GiftItem& gift : *gifts_) {
        if (gift.gift_id() == giftId) {
            return &gift;
        }
    }
    return nullptr;
}

void HostGiftService::SendGift(Api::ItemId giftId, bool isFreeGift, const std::string& name) {
    base_->SendGift(giftId, isFreeGift, name);
}

}  // namespace Tovak::HostApplication
