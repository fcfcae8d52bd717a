#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/BackendArea.h"
#include "platform/core/DateTime.h"
#include "platform/purchasing/LocalPurchasingSdk.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Api {
class PurchaseValidationResponse;
class StoreItem;
class StoreResponse;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
struct BackendRequest;

// The store: the catalogue ("/store/all-items/") and the store's own list ("/store/items/") with every
// store tab's products, the coin-priced power-ups 5 and 6, the two subscriptions, the name change, the
// lucky-coin packs, the starter pack, the offers tab's bundles (Orders 3, 1, 2, one countdown passed and one
// that does not read, pictures from "/store/art/", colours, a limit of each kind) with the premium boost;
// the limits of the literal catalogue "catalogId";
// purchases with coins (the coins spent, refused when short); Google Play receipts (their signature checked
// with the key the program gives, a transaction validated once: a repeat is refused with code 13,
// repeated_request) and subscription receipts. What a purchase
// grants is added to the player, so "inventory/v2" shows it; an item the player's inventory does not keep
// (the golden ball tokens of `GoldenBallBundle`, a bundle the offers tab does not list; the moments packs)
// goes to the area that keeps it (`AddItemGrant`).
class StoreArea : public BackendArea {
public:
    // What the next validations of a receipt meet, one per request, before the normal answer.
    enum class Fault {
        // Kept unanswered.
        Hold,
        // Answered 500.
        ServerError,
        // Refused: 400.
        Refuse,
        // Answered with the status and the server's error body, as a route or rule that is not the receipt's
        // would: 404, 409.
        NotFound,
        Conflict,
        // Answered without the server's error body, as a proxy in front of it would: 413, and 400 in plain
        // text.
        TooLarge,
        RefuseWithoutBody,
        // Validated and granted, then the connection dropped without an answer.
        DropAfterReceipt,
    };

    explicit StoreArea(BackendState& state);
    ~StoreArea() override;
    void Install(BackendRoutes& routes) override;

    // The key that signs the local store's receipts (base64 of its DER form); without one every receipt is
    // refused.
    void SetReceiptKey(std::string publicKey);
    // The time the bundles' countdowns count from (a client's manual clock); the system's time when unset.
    void SetNow(Core::DateTime now);
    // The bundle UnreadableCountdownBundle sent with a countdown no time reads ("when the moon is full"), for a
    // test of how the client takes it; off by default, so the game's log stays quiet.
    static constexpr const char* UnreadableCountdownBundle = "com.tovak.storebundle.64";
    void SetUnreadableCountdown(bool unreadable);
    void ScriptValidations(std::vector<Fault> faults);
    // A product of the catalogue the player bought before this run: its bundle granted and the product among
    // the player's purchases, as a validated receipt leaves them. Throws std::invalid_argument for a product
    // the catalogue does not have.
    void SetBoughtBefore(const std::string& productId);
    // The prices of the catalogue's real-money products in US dollars, as the program hands them to the local
    // platform store.
    std::map<std::string, Purchasing::LocalPrice, std::less<>> LocalPrices() const;
    // The golden ball tokens' bundle that the golden ball drop's not-enough-funds offer sells; not listed on
    // the offers tab.
    static constexpr const char* GoldenBallBundle = "com.tovak.storebundle.goldenball";
    static constexpr int GoldenBallBundleTokens = 30;
    // The cards each moments pack a product gives holds.
    static constexpr int CardsPerPack = 3;
    // What a purchase grants of an item the player's inventory does not keep goes to these handlers (a
    // feature's area keeping it), with the product bought, in order, under the state's lock: the first that
    // takes it answers the balance it holds then (0 for an item it turns into something else at once, as the
    // moments turn packs into pack rewards); none answers for an item it does not keep.
    using ItemGrant = std::function<std::optional<std::int64_t>(const Api::StoreItem& product,
                                                                Api::ItemId item, std::int64_t amount)>;
    void AddItemGrant(ItemGrant grant);
    // The transactions validated and granted, in order.
    std::vector<std::string> GrantedTransactions() const;
    int ValidationRequests() const;
    // Whether a receipt of the transaction was validated; for other areas' routes, under the state's lock.
    bool WasValidatedLocked(const std::string& transaction) const { return validated_.contains(transaction); }
    // The catalogue's item of the id, or null; for other areas' routes, under the state's lock.
    const Api::StoreItem* FindLocked(const std::string& id) const { return Find(id); }

private:
    // Under the state's lock.
    const Api::StoreItem* Find(const std::string& id) const;
    // The catalogue with its pictures' addresses on the host the request reached and its countdowns from now;
    // under the state's lock.
    Api::StoreResponse CatalogFor(const BackendRequest& request) const;
    // Adds the item's bundle to the player and names it in the reply.
    void Grant(const Api::StoreItem& item, Api::PurchaseValidationResponse& reply) const;

    BackendState& state_;
    std::unique_ptr<Api::StoreResponse> catalog_;
    std::string receiptKey_;
    std::deque<Fault> faults_;
    std::set<std::string> validated_;
    std::vector<std::string> granted_;
    std::vector<ItemGrant> itemGrants_;
    int validationRequests_ = 0;
    std::optional<Core::DateTime> now_;
    bool unreadableCountdown_ = false;
};

}  // namespace Tovak::Backend
