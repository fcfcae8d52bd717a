#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class GiftItem;
class GiftNotification;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;

// The room's gifts: the log-in's client configuration carries the catalogue ("gifts_config": three pages,
// the thumbs-up and the golden unicorn on page 1, a special gift and the jackpot on page 2, a gift locked
// until level 15 on page 3), and "gifts/purchase-gift" judges what the client only pre-checks: a known (35)
// and active (36) gift, the room (32), the unlock level (33), the price from the catalogue against the
// balance (10) and one free gift per player (10 for a second one). An accepted gift lowers the balance
// "inventory/v2" reports and goes to the room in a batched frame. Every request is recorded.
class GiftArea : public BackendArea {
public:
    static constexpr int LockedGiftLevel = 15;

    struct CatalogueGift {
        Api::ItemId id;
        int page;
        int position;
        int price;
        const char* name;
        bool special = false;
        int unlockLevel = 0;
    };
    // The catalogue, in the order the configuration lists it (not sorted).
    static const std::vector<CatalogueGift>& Catalogue();
    // A gift the server knows and no longer sells.
    static constexpr int RetiredGift = 172;

    explicit GiftArea(BackendState& state);
    void Install(BackendRoutes& routes) override;

    // --- Script
    // Adds coins to the player's wallet.
    void GiveCoins(std::int64_t coins);
    // Others' gifts in one batched frame: an ordinary, a special, the jackpot, a gold collection gift, a
    // downloadable one the client carries and one it does not.
    static std::vector<Api::GiftNotification> OthersGifts();
    void SendOthersGifts();
    void SendGift(const Api::GiftNotification& gift);
    // The next purchase is judged and applied, and its reply held (past the client's time-out).
    void HoldNextPurchaseReply();

    // --- Records
    // "<gift> free=<bool> room=<id> level=<n> -> <status> <code>", in order of arrival.
    std::vector<std::string> Purchases() const;

private:
    // Under the state's lock.
    void SendUnlocked(const Api::GiftNotification& gift) const;

    BackendState& state_;
    // Under the state's lock.
    std::set<std::string> freeGiftTaken_;
    bool holdNextReply_ = false;
    std::vector<std::string> purchases_;
};

}  // namespace Tovak::Backend
