/*
 * Wraps the player client's gift service and adds its own copy of the gift catalogue. Panel state,
 * sending and the received event pass straight through to the wrapped objects, while lookups read
 * only the copy.
 */
#include "host/HostGiftService.h"

#include "framework/Config.h"
#include "net/IApplicationApiService.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/common/GiftItem.pb.h"

namespace Tovak::HostApplication {

HostGiftService::HostGiftService(std::shared_ptr<Application::IGiftService> giftService,
                                 std::shared_ptr<Application::IGiftViewModel> giftViewModel,
                                 std::shared_ptr<Net::IApplicationApiService> applicationApiService)
    : giftService_(std::move(giftService)),
      giftViewModel_(std::move(giftViewModel)),
      applicationApiService_(std::move(applicationApiService)) {}

HostGiftService::~HostGiftService() = default;

void HostGiftService::Initialize() {
    AService::Initialize();
    RefreshGifts();
    // Connected after the first copy, so a catalogue is already looked for before any
    // authorization. The handler holds a raw this, so Dispose has to disconnect it.
    authorized_ = applicationApiService_->OnAPIAuthorized().Connect([this] { RefreshGifts(); });
}

void HostGiftService::Dispose() {
    authorized_.Disconnect();
    AService::Dispose();
}

void HostGiftService::RefreshGifts() {
    gifts_ = Framework::Config::Gifts();
}

bool HostGiftService::IsPanelOpen() const {
    return giftService_->IsPanelOpen();
}

void HostGiftService::PanelStateChanged(bool active) {
    giftService_->PanelStateChanged(active);
}

Core::Event<const std::shared_ptr<Api::GiftNotification>&>& HostGiftService::GiftReceived() {
    return giftViewModel_->GiftReceived();
}

// Null means either no catalogue yet or an unknown id; with duplicates the first match wins. The
// pointer leads into gifts_, so don't keep it past the next RefreshGifts.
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
    giftViewModel_->SendGift(giftId, isFreeGift, name);
}

}  // namespace Tovak::HostApplication
