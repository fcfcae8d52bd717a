/*
 * Puts the gift catalogue into both log-in answers and judges gift purchases against that same
 * catalogue, so the price and unlock level shown to the client are those the purchase uses. A
 * purchase passes the checks for gift, room, level and payment in that order; only then is the
 * gift sent to the room and the reply given or held. The script methods lock the state's mutex and
 * send gifts by the same batched frame as a purchase.
 */
#include "backend/areas/GiftArea.h"

#include <mutex>

#include "backend/BackendPlayer.h"
#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "protocol/api/AuthorizationResponse.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/BatchedNotification.pb.h"
#include "protocol/api/GiftRequest.pb.h"
#include "protocol/api/GiftResponse.pb.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::Backend {
namespace {

// Answers null for an id outside the catalogue. The retired gift is outside it too, so the
// purchase route tells the two cases apart itself.
const GiftArea::CatalogueGift* Find(Api::ItemId id) {
    for (const GiftArea::CatalogueGift& gift : GiftArea::Catalogue()) {
        if (gift.id == id) {
            return &gift;
        }
    }
    return nullptr;
}

// Only a downloadable gift is given an address here; for the others it stays empty.
Api::GiftNotification Notification(Api::ItemId id, const std::string& name, int level,
                                   const std::string& address = {}) {
    Api::GiftNotification gift;
    gift.set_gift_id(id);
    gift.set_name(name);
    gift.set_player_level(level);
    gift.set_address(address);
    return gift;
}

}  // namespace

const std::vector<GiftArea::CatalogueGift>& GiftArea::Catalogue() {
    // Built on the first call and kept for the whole run, so the pointers `Find` gives into it
    // stay valid. The unlock level defaults to 0, which the log-in and the purchase treat as open
    // to everyone.
    static const std::vector<CatalogueGift> gifts = {
        {Api::ThumbUpGift, 1, 0, 10, "Thumbs Up"},
        {Api::SmileyGift, 1, 1, 20, "Smile"},
        {Api::HeartGift, 1, 2, 30, "Heart"},
        {Api::CoffeeCupGift, 1, 3, 40, "Coffee"},
        {Api::BalloonGift, 1, 4, 60, "Flower"},
        {Api::FireworkGift, 1, 5, 80, "Sunshine"},
        {Api::GoldenUnicornGift, 1, 6, 500, "Golden Unicorn"},
        {Api::CoinDropGift, 1, 7, 100, "Coin Drop"},
        {Api::PartyGift, 2, 0, 1000, "Party", true},
        {Api::JackpotGift, 2, 1, 2000, "Jackpot"},
        {Api::DiamondGift, 2, 2, 250, "Diamond"},
        {Api::ChampagneGift, 2, 3, 150, "Crown"},
        {Api::AstronautGift, 3, 0, 300, "Jet", false, LockedGiftLevel},
        {Api::CatGift, 3, 1, 50, "Clover"},
        {Api::RabbitGift, 3, 2, 40, "Shamrock"},
        {Api::SmallCharityGift, 3, 3, 25, "Charity Heart"},
    };
    return gifts;
}

namespace {

// The catalogue as the client configuration's gifts.
void AddGiftsConfig(Api::ClientConfig& configs) {
    for (const GiftArea::CatalogueGift& gift : GiftArea::Catalogue()) {
        Api::GiftItem& item = *configs.add_gifts_config();
        item.set_gift_id(gift.id);
        item.set_page(gift.page);
        item.set_position(gift.position);
        item.set_price_coins(gift.price);
        item.set_display_name(gift.name);
        item.set_special_gift(gift.special);
    }
}

}  // namespace

GiftArea::GiftArea(BackendState& state) : state_(state) {}

void GiftArea::Install(BackendRoutes& routes) {
    routes.Complete("/authorization/v2", [](const BackendRequest&, Net::Testing::ScriptStep& step) {
        Api::AuthorizationResponseV2 reply;
        // The inner response is checked before `mutable_authorization_response`, which would
        // create it: an answer without one must pass through unchanged.
        if (step.reply.status != 200 || !reply.ParseFromString(step.reply.body) ||
            !reply.has_authorization_response()) {
            return;
        }
        Api::AuthorizationResponse& response = *reply.mutable_authorization_response();
        AddGiftsConfig(*response.mutable_configs());
        for (const CatalogueGift& gift : Catalogue()) {
            // The lock is listed whatever the player's level is; the purchase compares the level
            // on its own.
            if (gift.unlockLevel > 0) {
                Api::UnlockableContentItem& locked = *response.add_unlockable_content();
                locked.set_item(gift.id);
                locked.set_is_locked(true);
                locked.set_level(gift.unlockLevel);
            }
        }
        step = Reply(reply);
    });
    // The hosts' log-in carries the same gifts in its client configuration: the host's gift column tells the
    // special gifts by it.
    routes.Complete("/authorization/", [](const BackendRequest&, Net::Testing::ScriptStep& step) {
        Api::AuthorizationResponse reply;
        if (step.reply.status != 200 || !reply.ParseFromString(step.reply.body)) {
            return;
        }
        AddGiftsConfig(*reply.mutable_configs());
        step = Reply(reply);
    });
    routes.Answer("/gifts/purchase-gift", [this](const BackendRequest& request) {
        Api::GiftRequest asked;
        request.recorded.ParseBody(asked);
        // Each outcome passes through here, so a request leaves exactly one record, refused or
        // not. The code is given by hand beside the step and serves only the record; it must match
        // the error the step carries.
        const auto judged = [&](Net::Testing::ScriptStep step, int code) {
            purchases_.push_back(
                Api::ItemId_Name(asked.gift_id()) + (asked.free_gift() ? " free=true" : " free=false") +
                " room=" + asked.game_id() + " level=" + std::to_string(asked.player_level()) + " -> " +
                std::to_string(step.reply.status) + " " + std::to_string(code));
            return step;
        };
        const CatalogueGift* gift = Find(asked.gift_id());
        if (gift == nullptr) {
            return asked.gift_id() == RetiredGift
                       ? judged(Error(400, Api::gift_not_active, "gift not active"), 36)
                       : judged(Error(400, Api::gift_does_not_exist, "no such gift"), 35);
        }
        // The rooms whose rounds this back end runs: the main room and the coded room, which shares them.
        if (asked.game_id() != state_.options.gameId && asked.game_id() != state_.options.codedGameId) {
            return judged(Error(400, Api::game_does_not_exist_error, "not in this room"), 32);
        }
        // The server's own view of the player, whatever level the request claims.
        if (state_.player.Level() < gift->unlockLevel) {
            return judged(Error(400, Api::player_level_condition_error, "gift locked"), 33);
        }
        if (asked.free_gift()) {
            // The insert both tests and marks: it fails when this player's id is already in the
            // set. It comes after the room and level checks, so a gift refused there does not use
            // up the free one. A free gift never reaches `Spend`, and the balance stays as it was.
            if (!freeGiftTaken_.insert(state_.player.id).second) {
                return judged(Error(400, Api::not_enough_money, "the free gift is taken"), 10);
            }
        } else if (!state_.player.Spend(Api::Coins, gift->price)) {
            return judged(Error(400, Api::not_enough_money, "not enough coins"), 10);
        }
        // The room sees the name and level the server holds, not the level in the request.
        Api::GiftNotification played = Notification(gift->id, state_.player.name, state_.player.Level());
        SendUnlocked(played);
        // By now the gift is paid for and sent to the room, so only the reply is missing for the
        // client. `judged` is called for its record and the step it returns is dropped. A refused
        // purchase returns earlier and leaves the flag set for the next accepted one.
        if (holdNextReply_) {
            holdNextReply_ = false;
            judged(Reply(Api::GiftResponse()), 0);
            return Net::Testing::ScriptStep::Hold();
        }
        return judged(Reply(Api::GiftResponse()), 0);
    });
}

void GiftArea::GiveCoins(std::int64_t coins) {
    const std::lock_guard lock(state_.mutex);
    state_.player.Grant(Api::Coins, coins);
}

std::vector<Api::GiftNotification> GiftArea::OthersGifts() {
    return {Notification(Api::HeartGift, "Mara", 17),
            Notification(Api::PartyGift, "Ivy", 42),
            Notification(Api::JackpotGift, "Ola", 25),
            Notification(Api::CollectionAutumnGoldGift, "Tom", 3),
            Notification(Api::DownloadableGift, "Luck", 8, "Gifts/Downloadable/CollectionSetLegendaryCrown"),
            Notification(Api::DownloadableGift, "Eve", 9, "Gifts/Downloadable/NoSuchGift")};
}

void GiftArea::SendOthersGifts() {
    const std::lock_guard lock(state_.mutex);
    Api::BatchedNotification batched;
    for (const Api::GiftNotification& gift : OthersGifts()) {
        *batched.add_gift_notifications() = gift;
    }
    state_.SendToRoom("batched", batched);
}

void GiftArea::SendGift(const Api::GiftNotification& gift) {
    const std::lock_guard lock(state_.mutex);
    SendUnlocked(gift);
}

void GiftArea::HoldNextPurchaseReply() {
    const std::lock_guard lock(state_.mutex);
    holdNextReply_ = true;
}

std::vector<std::string> GiftArea::Purchases() const {
    const std::lock_guard lock(state_.mutex);
    // A copy made under the lock, so the caller can read it while further purchases arrive.
    return purchases_;
}

// Takes no lock itself: `SendGift` calls it with the mutex already held, and a `std::mutex` must
// not be locked twice by one thread.
void GiftArea::SendUnlocked(const Api::GiftNotification& gift) const {
    Api::BatchedNotification batched;
    *batched.add_gift_notifications() = gift;
    state_.SendToRoom("batched", batched);
}

}  // namespace Tovak::Backend
