/*
 * Sends gifts, passes on received ones and looks up gifts in the configured catalogue. A send goes
 * to the server and, whatever the outcome, ends in an inventory refresh; a failure is also logged
 * and shown in a pop-up. Initialize must run first, as it connects the received event and loads
 * the catalogue. Subscriptions started here are handed to DisposeWithService.
 */
#include "room/gifts/GiftService.h"

#include <exception>

#include "framework/Config.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "net/IGiftApiService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/GiftResponse.pb.h"
#include "protocol/common/GiftItem.pb.h"

namespace Tovak::Application {
GiftService::GiftService(std::shared_ptr<Net::IGiftApiService> giftApiService,
                         std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel)
    : giftApiService_(std::move(giftApiService)), inventoryViewModel_(std::move(inventoryViewModel)) {}

GiftService::~GiftService() = default;

void GiftService::Initialize() {
    AService::Initialize();
    received_ = giftApiService_->GiftReceived().Connect(
        [this](const std::shared_ptr<Api::GiftNotification>& gift) { OnGiftReceived(gift); });
    // Read once, so GetGift searches the catalogue as it was referenced at this point.
    gifts_ = Framework::Config::Gifts();
}

// Disconnects first, as the handler captures this service and raises its event.
void GiftService::Dispose() {
    received_.Disconnect();
    AService::Dispose();
}

// A linear search; null before Initialize, without a catalogue or for an unknown id. The pointer
// leads into the catalogue and is not a copy, so callers must not keep it longer than the
// catalogue lives.
const Api::GiftItem* GiftService::GetGift(Api::ItemId giftId) const {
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

void GiftService::SendGift(Api::ItemId giftId, bool isFreeGift, const std::string&) {
    // Stops anything but a gift before a request is made. The player sees the same error as for a
    // failed send, but the inventory is not refreshed, since nothing can have been spent.
    if (!Api::ItemIdExtensions::IsGift(giftId)) {
        ShowSendError();
        Framework::Log::Error(Core::Format("Item '{0}' is not a gift.", Api::ItemIdExtensions::ToText(giftId)));
        return;
    }
    // A purchase: sent once, never again after a failure. Either way the counter then shows the server's
    // balance: a reply lost on the way may hide a spend that the server made.
    DisposeWithService->Add(giftApiService_->SendGift(giftId, isFreeGift)
                                .Subscribe([this](const std::shared_ptr<Api::GiftResponse>&) { RefreshInventory(); },
                                           [this](std::exception_ptr error) {
                                               // The log comes first, so the cause is recorded even
                                               // when there is no pop-up to show.
                                               Framework::Log::Error(error);
                                               ShowSendError();
                                               RefreshInventory();
                                           },
                                           [] {}));
}

// Forwards the same shared notification to this service's listeners, who need not know the gift
// API.
void GiftService::OnGiftReceived(const std::shared_ptr<Api::GiftNotification>& gift) {
    giftReceived_.Raise(gift);
}

void GiftService::ShowSendError() {
    // The pop-up model may be absent; then the error is only in the log.
    if (GenericPopUpViewModel != nullptr) {
        DisposeWithService->Add(
            GenericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::GiftSendError, {}).Subscribe());
    }
}

// A failed refresh is logged and goes no further: it says nothing about the gift itself, so no
// send error is shown and the send is not affected.
void GiftService::RefreshInventory() {
    DisposeWithService->Add(inventoryViewModel_->UpdateInventory(false).Subscribe(
        [](Rx::Unit) {}, [](std::exception_ptr error) { Framework::Log::Error(error); }, [] {}));
}

}  // namespace Tovak::Application
