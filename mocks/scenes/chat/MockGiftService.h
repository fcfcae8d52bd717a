#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"
#include "room/contracts/IGiftService.h"
#include "room/contracts/IGiftViewModel.h"

namespace Tovak::Mock {

// The room's gifts without a server: a fixed catalogue of 38 gifts on six pages, all at 100 coins, built
// anew on every read; a gift sent only logs, none ever arrives, and the panel never covers the round. Made
// and destroyed in its own unit, where the catalogue's messages are whole.
class MockGiftService final : public Application::IGiftService, public Application::IGiftViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"MockGiftService"};
    using Interfaces = Di::Interfaces<Application::IGiftService, Application::IGiftViewModel>;

    MockGiftService();
    ~MockGiftService() override;

    bool IsPanelOpen() const override { return false; }
    void PanelStateChanged(bool) override {}

    Core::Event<const std::shared_ptr<Api::GiftNotification>&>& GiftReceived() override {
        return giftReceived_;
    }
    // A new list at every read. The contract hands out a reference, so every list built stays with the
    // service until it goes; a gift panel reads it once per build.
    const std::optional<std::vector<Api::GiftItem>>& Gifts() const override;
    // The entry of a newly built catalogue; null for a gift outside it.
    const Api::GiftItem* GetGift(Api::ItemId giftId) const override;
    void SendGift(Api::ItemId giftId, bool isFreeGift, const std::string& name) override;

    // The catalogue in its order: page, position and gift.
    static std::vector<Api::GiftItem> BuildCatalogue();

private:
    mutable std::deque<std::optional<std::vector<Api::GiftItem>>> built_;
    Core::Event<const std::shared_ptr<Api::GiftNotification>&> giftReceived_;
};

}  // namespace Tovak::Mock
