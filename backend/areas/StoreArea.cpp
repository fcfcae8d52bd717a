/*
 * Builds a store catalogue in memory and answers the routes for listing it, its purchase limits,
 * its pictures and its purchases. The constructor fills the catalogue from the store's tabs and
 * the bundle rows; each listing is a copy with countdowns and picture addresses filled in for that
 * request. Coin and Android purchases look their product up in the catalogue and end in one shared
 * grant step, while subscriptions are checked and recorded without it. Signed purchases need the
 * receipt key to be set first, since an empty key refuses them all. Route handlers count on the
 * state's lock being held already, whereas the setters and getters called from outside take it
 * themselves.
 */
#include "backend/areas/StoreArea.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "economy/contracts/store/StoreConfig.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/purchasing/ReceiptSigner.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/StorePrice.h"
#include "protocol/api/AndroidPurchaseRequest.pb.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/StoreResponse.pb.h"
#include "protocol/api/StoreTimedLimitsResponse.pb.h"
#include "protocol/api/SubscriptionReceiptValidationRequest.pb.h"
#include "protocol/api/SubscriptionReceiptValidationResponse.pb.h"
#include "protocol/api/VirtualCurrencyPurchaseRequest.pb.h"

namespace Tovak::Backend {

namespace {

using Framework::StoreType;

// The server's code for a transaction it has validated before (ErrorCode repeated_request).
constexpr int RepeatedRequest = 13;

// What a product costs and gives. The price item picks the purchase route: Coins go through the
// soft purchase and RealMoney through the Android receipt, and each route refuses the other's
// products.
struct Pack {
    Api::ItemId priceItem;
    int price;
    std::vector<std::pair<Api::ItemId, int>> rewards;
};

// Lists each reward twice in the bundle, with its amount under rewards and as a bare id under
// items. Grant pays out from the rewards. A pack without rewards leaves both lists empty.
Api::StoreItem Item(const std::string& id, const std::string& name, const Pack& pack) {
    Api::StoreItem item;
    item.set_item_id(id);
    item.set_display_name(name);
    item.mutable_price()->set_item_id(pack.priceItem);
    item.mutable_price()->set_amount(pack.price);
    for (const auto& [reward, amount] : pack.rewards) {
        Api::RewardItem* bundled = item.mutable_bundle()->add_rewards();
        bundled->set_item_id(reward);
        bundled->set_amount(amount);
        item.mutable_bundle()->add_items(reward);
    }
    return item;
}

// One pack of a tab: its place on the tab picks its price and amount.
Pack TabPack(StoreType tab, const std::string& id, std::size_t index) {
    // Places past the sixth reuse the last price, so index 7 still costs 19999. The coins table
    // below is cut off at the same index, so both tables need six entries.
    static const int prices[] = {499, 999, 1999, 4999, 9999, 19999};
    const int price = prices[std::min<std::size_t>(index, 5)];
    // The step counts from 1, so that the first place on a tab never multiplies an amount down to
    // zero.
    const int step = static_cast<int>(index) + 1;
    switch (tab) {
        case StoreType::Offers:
            if (id == Application::StoreConfig::StarterPackOffer) {
                return {Api::RealMoney,
                        299,
                        {{Api::Coins, 5000}, {Api::BingoCredits, 20}, {Api::DoubleDaubBooster, 2}, {Api::AutoDaubBooster24, 1}}};
            }
            // These offers start with an empty bundle. The constructor adds the premium boost's
            // reward later, once the catalogue is filled.
            return {Api::RealMoney, id == Application::StoreConfig::ClubMembershipOffer ? 1499 : 499, {}};
        case StoreType::Coins: {
            static const int coins[] = {5000, 25000, 60000, 150000, 400000, 1000000};
            return {Api::RealMoney, price, {{Api::Coins, coins[std::min<std::size_t>(index, 5)]}}};
        }
        case StoreType::BingoCredits:
            // The amount grows with the square of the place: index 0 gives 20 credits, index 1
            // gives 80 and index 2 gives 20 × 3 × 3 = 180.
            return {Api::RealMoney, price, {{Api::BingoCredits, 20 * step * step}}};
        case StoreType::DiveVoded:
            return {Api::RealMoney, price, {{Api::DiveVoded, 100 * step * step}}};
        case StoreType::LuckyCoins:
            // The first place is cheaper than the price table: index 0 costs 99 for 10 coins,
            // while index 2 costs 1999 for 10 + 50 × 2 = 110.
            return {Api::RealMoney,
                    index == 0 ? 99 : price,
                    {{Api::LuckyCoins, 10 + 50 * static_cast<int>(index)}}};
        case StoreType::Packs:
            // The amount has to equal the NumberOfPacks that PackData writes for the same index.
            // Both are the index plus one, so a change to one needs the same change in the other.
            return {Api::RealMoney, price, {{Api::MomentsPackCommon, step}}};
        case StoreType::PowerUps:
            // This product and the next are priced in Coins, which makes them buyable through the
            // soft purchase route and leaves them out of LocalPrices.
            if (id == "com.tovak.powerups.5") {
                return {Api::Coins, 500, {{Api::DoubleDaubBooster, 3}}};
            }
            if (id == "com.tovak.powerups.6") {
                return {Api::Coins, 1000, {{Api::TripleDaubBooster, 3}}};
            }
            return {Api::RealMoney, price, {{Api::InstantWinBooster, step}, {Api::CoinBooster, step}}};
        case StoreType::AutoDaubs:
            return {
                Api::RealMoney, id == "com.tovak.autodaub.4" ? 999 : price, {{Api::AutoDaubBooster24, step}}};
        // No case for a tab ends here except this one, which gets the table's price and an empty
        // bundle.
        case StoreType::Any:
            break;
    }
    return {Api::RealMoney, price, {}};
}

// A moments pack product's custom data, as the packs tab reads it: the packs its bundle gives (all common,
// one more for each place on the tab), the least cards they hold and the least stars of a card.
std::string PackData(std::size_t index) {
    // For index 2 this is three packs, so Order is 3 and MinCards is three times CardsPerPack.
    const int packs = static_cast<int>(index) + 1;
    const std::string common = Api::ItemId_Name(Api::MomentsPackCommon);
    nlohmann::json group = nlohmann::json::object();
    group["NumberOfPacks"] = packs;
    group["PackRarity"] = common;
    nlohmann::json data = nlohmann::json::object();
    data["Order"] = packs;
    data["MinCards"] = packs * StoreArea::CardsPerPack;
    data["MinStarsCount"] = 1;
    data["CardTypes"] = nlohmann::json::array({common});
    // Indexing the absent MomentsPacks key creates it as an object, so Groups needs no parent made
    // beforehand.
    data["MomentsPacks"]["Groups"] = nlohmann::json::array({group});
    return data.dump();
}

// The offers tab's bundles: their order, countdown, art, colours and limits. The countdown's "+26h" is that
// long from now; "art:" names a picture of "/store/art/".
struct BundleRow {
    const char* id;
    const char* name;
    int price;
    std::vector<std::pair<Api::ItemId, int>> rewards;
    // JSON text that may hold marks to be filled in for each listing. WithTimes knows just the two
    // countdown marks "+26h" and "-24h", so a row with another number of hours would reach the
    // client unchanged.
    const char* customData;
    // The kind of limit only. The counters for the limited bundles are written separately in the
    // purchase limits route, so a newly limited row needs an entry there as well.
    Api::PurchaseLimitType limit;
};

// The rows are built on the first call and live until the program ends, so the returned reference
// stays valid.
const std::vector<BundleRow>& BundleRows() {
    static const std::vector<BundleRow> rows = {
        {"com.tovak.storebundle.62", "MEGA BUNDLE", 1999,
         {{Api::Coins, 50000}, {Api::LuckyCoins, 50}, {Api::BingoCredits, 100}},
         R"({"IsStoreAvailable": true, "Order": 3, "BadgePercents": "50%", "FullPrice": "$39.99",
             "TitleColor": "Gold", "BackgroundTopColor": "#7B1FA2", "ArtUrl": "art:mega"})",
         Api::individual_lifetime},
        {"com.tovak.storebundle.63", "WEEKEND DEAL", 999, {{Api::Coins, 20000}, {Api::BingoCredits, 150}},
         R"({"IsStoreAvailable": true, "Order": 1, "TimerUntil": "+26h", "TitleColor": "Pink",
             "BackgroundTopColor": "#00897B", "ArtUrl": "art:weekend"})",
         Api::global_timed},
        {"com.tovak.storebundle.64", "LUCKY STARTER", 499, {{Api::Coins, 10000}, {Api::LuckyCoins, 30}},
         R"({"IsStoreAvailable": true, "Order": 2, "TitleColor": "Gold"})",
         Api::no_limits},
        {"com.tovak.storebundle.65", "YESTERDAY'S DEAL", 299, {{Api::Coins, 8000}},
         R"({"IsStoreAvailable": true, "Order": 4, "TimerUntil": "-24h"})", Api::no_limits},
        // The golden ball drop's offer sells it; the offers tab does not list it.
        {StoreArea::GoldenBallBundle, "GOLDEN BALLS", 299,
         {{Api::GoldenBallTokens, StoreArea::GoldenBallBundleTokens}}, R"({"IsStoreAvailable": false})",
         Api::no_limits},
    };
    return rows;
}

// The bundle's custom data with its countdown made a time from now, in the server's time form.
std::string WithTimes(std::string customData, Core::DateTime now) {
    // The quotes belong to the mark, so only a whole JSON string is matched and the replacement
    // puts its own quotes back. The first occurrence of each mark is replaced; text without a mark
    // comes back unchanged. The negative hours give a countdown that has already run out.
    for (const auto& [mark, hours] : {std::pair{std::string_view("\"+26h\""), 26}, std::pair{std::string_view("\"-24h\""), -24}}) {
        const std::size_t at = customData.find(mark);
        if (at != std::string::npos) {
            const Core::DateTime end = now + Core::TimeSpan::FromHours(hours);
            customData.replace(at, mark.size(), "\"" + Framework::DateTimeUtils::ToIsoString(end) + "\"");
        }
    }
    return customData;
}

// A bundle's picture: a sky of two colours with a heap of gold coins.
std::string BundlePicture(const std::array<std::uint8_t, 3>& top, const std::array<std::uint8_t, 3>& bottom) {
    constexpr int Size = 256;
    // Four bytes a pixel, red, green, blue and alpha, row by row from the top.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Size) * Size * 4);
    // Each coin is its centre x, centre y and radius in pixels. Where coins overlap, the later one
    // in the list is drawn over the earlier, so their order decides which lies in front.
    const std::array<std::array<float, 3>, 5> coins = {{{70, 180, 44}, {128, 170, 52}, {186, 182, 44}, {100, 122, 40}, {156, 118, 42}}};
    for (int y = 0; y < Size; ++y) {
        // Dividing by Size - 1 makes the last row reach exactly 1, so the top and bottom rows show
        // the two given colours unmixed.
        const float t = static_cast<float>(y) / (Size - 1);
        for (int x = 0; x < Size; ++x) {
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * Size + x) * 4];
            for (int c = 0; c < 3; ++c) {
                // The difference is taken as an int before it is scaled, so a channel that gets
                // darker downwards works too: from 0x7B to 0x7A the difference is -1 and does not
                // wrap round.
                pixel[c] = static_cast<std::uint8_t>(top[c] + (bottom[c] - top[c]) * t);
            }
            pixel[3] = 255;
            for (const auto& coin : coins) {
                const float reach = std::hypot(static_cast<float>(x) - coin[0], static_cast<float>(y) - coin[1]);
                if (reach < coin[2]) {
                    // The outer fifth of the radius is the darker rim: on a coin of radius 50 that
                    // would be the pixels more than 40 from its centre.
                    const bool rim = reach > coin[2] * 0.8f;
                    pixel[0] = rim ? 0xE0 : 0xFF;
                    pixel[1] = rim ? 0xA0 : 0xD5;
                    pixel[2] = rim ? 0x10 : 0x4F;
                }
            }
        }
    }
    const std::vector<std::uint8_t> png = Engine::ImageCodec::EncodePng(Size, Size, rgba);
    // The string serves as a byte buffer for the reply's body. It is built from both ends of the
    // data because a PNG contains zero bytes.
    return std::string(png.begin(), png.end());
}

// The name a player reads for a product of a tab: its family's pack, sized by its place on the tab
// ("Large Coin Pack"); a product of no known family keeps its id.
std::string NameOf(const std::string& id, std::size_t index) {
    static const std::pair<std::string_view, std::string_view> families[] = {
        {"coins", "Coin Pack"},
        {"bingocredits", "Bingo Credits Pack"},
        {"divevoded", "Dive Voded Pack"},
        {"luckycoins", "Lucky Coins Pack"},
        {"pack", "Moments Pack"},
        {"powerups", "Power-Up Pack"},
        {"autodaub", "Auto Daub Pack"},
        {"starterpack", "Starter Pack"},
        {"membership", "Club Membership"},
        {"30daypremium", "Premium Boost"}};
    static const std::string_view sizes[] = {"Small", "Medium", "Large", "Huge", "Giant", "Mega"};
    constexpr std::string_view prefix = "com.tovak.";
    if (!id.starts_with(prefix)) {
        return id;
    }
    const std::string_view rest = std::string_view(id).substr(prefix.size());
    // The family is the text up to the next dot, or the whole rest when there is none:
    // "com.tovak.powerups.5" gives "powerups". It is compared whole below, so the order of the
    // families does not matter.
    const std::string_view family = rest.substr(0, rest.find('.'));
    for (const auto& [name, label] : families) {
        if (name != family) {
            continue;
        }
        // Families sold as a single product carry no size word. The others take it from their
        // place on the tab, with places past the sixth staying "Mega".
        const bool sized = family != "starterpack" && family != "membership" && family != "30daypremium";
        return sized ? std::string(sizes[std::min<std::size_t>(index, std::size(sizes) - 1)]) + " " +
                           std::string(label)
                     : std::string(label);
    }
    return id;
}

}  // namespace

// The tabs come first, because the later loops look up products which the tabs have added and then
// change them in place.
StoreArea::StoreArea(BackendState& state) : state_(state), catalog_(std::make_unique<Api::StoreResponse>()) {
    for (const auto& [tab, ids] : Application::StoreConfig::GetStoreTypes()) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // A skipped entry still uses up its index. If a tab's list starts with such a
            // beginning, its first product has index 1 and so gets the second price and the size
            // "Medium".
            if (ids[i].ends_with(".")) {
                continue;  // a family's beginning, not a product
            }
            *catalog_->add_items() = Item(ids[i], NameOf(ids[i], i), TabPack(tab, ids[i], i));
            if (tab == StoreType::Packs) {
                // The item just added is the last one, so this has to come before anything else is
                // added to the catalogue.
                catalog_->mutable_items(catalog_->items_size() - 1)->set_custom_data(PackData(i));
            }
            if (ids[i] == Application::StoreConfig::StarterPackOffer) {
                // Shown after 3 card packages, then every 5 more, 2 times more, once a balance runs low.
                catalog_->mutable_items(catalog_->items_size() - 1)
                    ->set_custom_data(R"({"FirstTimeRounds": 3, "NextTimeRounds": 5, "ShowTimes": 2, )"
                                      R"("MinCoins": 1000, "MinBingoCredits": 10, "MinBoosters": 1})");
            }
        }
    }
    *catalog_->add_items() = Item("com.tovak.changename", "Name change", {Api::RealMoney, 199, {}});
    for (const BundleRow& row : BundleRows()) {
        Api::StoreItem bundle = Item(row.id, row.name, {Api::RealMoney, row.price, row.rewards});
        // The flag marks the row as a bundle; the premium boost gets the same flag below to stand
        // among them.
        bundle.set_has_bundle_flag(true);
        bundle.set_custom_data(row.customData);
        bundle.set_purchase_limit_type(row.limit);
        *catalog_->add_items() = std::move(bundle);
    }
    // The starter pack's value figures and countdown.
    for (Api::StoreItem& item : *catalog_->mutable_items()) {
        if (item.item_id() == Application::StoreConfig::StarterPackOffer) {
            item.set_custom_data(R"({"CoinsValuePrice": 4.99, "BingoCreditsValuePrice": 9.99, "BoosterValuePrice": 2.99,
                "AutoDaubBoosterValuePrice": 1.99, "TotalValuePrice": 19.96, "TotalValueDiscountPrice": 2.99,
                "TimerUntil": "+26h"})");
        }
    }
    // The premium boost's product as a bundle of the offers tab.
    for (Api::StoreItem& item : *catalog_->mutable_items()) {
        if (item.item_id() == Application::StoreConfig::PremiumDailyBonusBoostOffer()) {
            item.set_display_name("PREMIUM BOOST");
            item.set_has_bundle_flag(true);
            item.set_custom_data(R"({"IsStoreAvailable": true, "Order": 5, "TitleColor": "Gold"})");
            Api::RewardItem& reward = *item.mutable_bundle()->add_rewards();
            reward.set_item_id(Api::BingoCredits);
            // The reward is part of the catalogue entry itself, so a purchase of this product that
            // goes through Grant pays out the 300 credits.
            reward.set_amount(300);
        }
    }
    catalog_->set_playfab_catalog_id("local-catalog");
}

StoreArea::~StoreArea() = default;

// Gives the first item with this id, or null when there is none, which callers must check. The
// pointer leads into the catalogue, which is not added to after the constructor, so it stays valid
// as long as the area does.
const Api::StoreItem* StoreArea::Find(const std::string& id) const {
    for (const Api::StoreItem& item : catalog_->items()) {
        if (item.item_id() == id) {
            return &item;
        }
    }
    return nullptr;
}

// Records the product as bought, pays out its bundle and adds one line to the reply for each
// reward. The caller must hold the state's lock and must have settled payment and repeats already,
// since nothing is checked here. It is const because it changes the shared state and not the area.
void StoreArea::Grant(const Api::StoreItem& item, Api::PurchaseValidationResponse& reply) const {
    state_.player.purchasedProducts.push_back(item.item_id());
    for (const Api::RewardItem& reward : item.bundle().rewards()) {
        std::int64_t held = 0;
        // The player's own balances are tried first. When they do not take the item, the added
        // grants are asked in the order they were added, and the first to return a balance ends
        // the search. If none does, the reply still names the reward, with 0 remaining.
        if (state_.player.Grant(reward.item_id(), reward.amount())) {
            held = state_.player.Amount(reward.item_id());
        } else {
            for (const ItemGrant& grant : itemGrants_) {
                if (const std::optional<std::int64_t> balance =
                        grant(item, reward.item_id(), reward.amount())) {
                    held = *balance;
                    break;
                }
            }
        }
        Api::PurchaseValidationItem& granted = *reply.add_processed_items();
        granted.set_item_id(Api::ItemIdExtensions::ToText(reward.item_id()));
        // The balance is 64 bits wide and the reply's field 32, so a larger balance is reported as
        // 2147483647 and does not wrap to a negative number.
        granted.set_remaining_uses(static_cast<std::int32_t>(
            std::min<std::int64_t>(held, std::numeric_limits<std::int32_t>::max())));
        granted.set_uses_incremented_by(reward.amount());
    }
}

// The grant is kept and later called from within Grant, with the state's lock held.
void StoreArea::AddItemGrant(ItemGrant grant) {
    const std::lock_guard lock(state_.mutex);
    itemGrants_.push_back(std::move(grant));
}

// Puts the player in the state after a purchase, rewards included, without charging anything. No
// transaction is recorded, so GrantedTransactions does not show it. An unknown product throws
// before anything is changed.
void StoreArea::SetBoughtBefore(const std::string& productId) {
    const std::lock_guard lock(state_.mutex);
    const Api::StoreItem* item = Find(productId);
    if (item == nullptr) {
        throw std::invalid_argument("The store has no product " + productId);
    }
    Api::PurchaseValidationResponse ignored;
    Grant(*item, ignored);
}

void StoreArea::Install(BackendRoutes& routes) {
    routes.Answer("/store/all-items/", [this](const BackendRequest& request) { return Reply(CatalogFor(request)); });
    routes.Answer("/store/items/", [this](const BackendRequest& request) { return Reply(CatalogFor(request)); });
    routes.Answer("/store/get-purchase-limits/{}", [](const BackendRequest& request) {
        Api::StoreTimedLimitsResponse limits;
        // Another segment gets a reply with no limits in it.
        if (request.segments.at(0) == "catalogId") {
            // Two of five bought of the mega bundle; the weekend deal's counter is every player's.
            const std::pair<const char*, std::pair<int, int>> counters[] = {
                {"com.tovak.storebundle.62", {2, 5}}, {"com.tovak.storebundle.63", {140, 500}}};
            for (const auto& [id, counter] : counters) {
                Api::StoreTimedLimit& limit = *limits.add_limits();
                limit.set_item_id(id);
                limit.set_current_purchase_counter(counter.first);
                limit.set_limit_value(counter.second);
            }
        }
        return Reply(limits);
    });
    routes.Answer("/store/art/{}", [](const BackendRequest& request) {
        const std::string& file = request.segments.at(0);
        // The names must match the "art:" names in the bundle rows plus ".png", as CatalogFor
        // builds the addresses from those. Any other name is answered with 404.
        const std::pair<const char*, std::pair<std::array<std::uint8_t, 3>, std::array<std::uint8_t, 3>>> looks[] = {
            {"mega.png", {{0x7B, 0x1F, 0xA2}, {0xF2, 0x4B, 0x9A}}}, {"weekend.png", {{0x00, 0x89, 0x7B}, {0x2D, 0xC6, 0x7A}}}};
        for (const auto& [name, colours] : looks) {
            if (file == name) {
                return Net::Testing::ScriptStep::Answer(
                    Net::Testing::ScriptedReply{200, "image/png", BundlePicture(colours.first, colours.second)});
            }
        }
        return Net::Testing::ScriptStep::Answer(404);
    });
    routes.Answer("/store/validate-soft-purchase/", [this](const BackendRequest& request) {
        Api::VirtualCurrencyPurchaseRequest asked;
        request.recorded.ParseBody(asked);
        const Api::StoreItem* item = Find(asked.purchase_item_id());
        // The price the client sent must equal the catalogue's, so a client with an outdated price
        // is refused before any coins are taken.
        if (item == nullptr || item->price().item_id() != Api::Coins ||
            asked.virtual_currency_type() != Api::Coins || item->price().amount() != asked.price()) {
            return Error(400, 12, "no such coin purchase");
        }
        // Spending comes after the product check and before the grant, so a refusal on either
        // ground gives no reward. For "com.tovak.powerups.5" it takes 500 coins, and then Grant
        // adds three boosters.
        if (!state_.player.Spend(Api::Coins, asked.price())) {
            return Error(400, 11, "not enough coins");
        }
        Api::PurchaseValidationResponse reply;
        Grant(*item, reply);
        return Reply(reply);
    });
    routes.Answer("/store/validate-android-purchase/", [this](const BackendRequest& request) {
        // Counted before the faults are looked at, so held and failed requests count too.
        ++validationRequests_;
        std::optional<Fault> fault;
        // Each request uses up one scripted fault, in order. Once the queue is empty the optional
        // stays empty, equals none of the faults below, and the request is handled normally.
        if (!faults_.empty()) {
            fault = faults_.front();
            faults_.pop_front();
        }
        // The faults from here to RefuseWithoutBody answer before the receipt is read. The
        // transaction is not recorded, so the same receipt can still succeed on a later try.
        if (fault == Fault::Hold) {
            return Net::Testing::ScriptStep::Hold();
        }
        if (fault == Fault::ServerError) {
            return Error(500, 0, "internal server error");
        }
        if (fault == Fault::Refuse) {
            return Error(400, 7, "receipt refused");
        }
        if (fault == Fault::NotFound) {
            return Error(404, 0, "not found");
        }
        if (fault == Fault::Conflict) {
            return Error(409, 0, "conflict");
        }
        if (fault == Fault::TooLarge) {
            return Net::Testing::ScriptStep::Answer(
                Net::Testing::ScriptedReply{413, "text/html", "<html>Request Entity Too Large</html>"});
        }
        if (fault == Fault::RefuseWithoutBody) {
            return Net::Testing::ScriptStep::Answer(
                Net::Testing::ScriptedReply{400, "text/plain", "Bad Request"});
        }
        Api::AndroidPurchaseRequest asked;
        request.recorded.ParseBody(asked);
        // The signature covers the receipt's exact text, so it is checked on the raw string before
        // that text is parsed.
        if (receiptKey_.empty() ||
            !Purchasing::ReceiptSigner::Verify(receiptKey_, asked.receipt_json(), asked.signature())) {
            return Error(400, 8, "the receipt's signature does not hold");
        }
        // With exceptions turned off, malformed text gives a value that is not an object. The ids
        // then stay empty instead of the handler throwing.
        const nlohmann::json data = nlohmann::json::parse(asked.receipt_json(), nullptr, false);
        const std::string productId =
            data.is_object() ? data.value("productId", std::string()) : std::string();
        const std::string orderId = data.is_object() ? data.value("orderId", std::string()) : std::string();
        const Api::StoreItem* item = Find(productId);
        // The order id inside the signed receipt must equal the transaction id sent beside it,
        // which ties the request to that receipt.
        if (item == nullptr || item->price().item_id() != Api::RealMoney ||
            orderId != asked.transaction_id()) {
            return Error(400, 9, "the receipt names no product of the store");
        }
        // Inserting both tests and records the transaction. It comes after all the checks, so a
        // refused receipt does not use up its id, and before the grant, so a repeat pays nothing.
        if (!validated_.insert(orderId).second) {
            return Error(400, RepeatedRequest, "the transaction was validated before");
        }
        granted_.push_back(orderId);
        Api::PurchaseValidationResponse reply;
        Grant(*item, reply);
        // For this fault the purchase is complete and only the reply is lost. When the client
        // sends the same receipt again it gets the repeated request code, while the rewards are
        // already in the player's balance.
        return fault == Fault::DropAfterReceipt ? Net::Testing::ScriptStep::Close() : Reply(reply);
    });
    // Takes no scripted fault and does not add to the validation count; both belong to the Android
    // route.
    routes.Answer("/subscriptions/validate-subscription-receipt/", [this](const BackendRequest& request) {
        Api::SubscriptionReceiptValidationRequest asked;
        request.recorded.ParseBody(asked);
        // The payload is JSON wrapped round JSON: its "json" field holds the receipt as text and
        // "signature" the signature over that text. The receipt is therefore parsed a second time,
        // after the signature has been checked.
        const nlohmann::json payload =
            nlohmann::json::parse(asked.google_receipt().payload(), nullptr, false);
        const std::string json = payload.is_object() ? payload.value("json", std::string()) : std::string();
        const std::string signature =
            payload.is_object() ? payload.value("signature", std::string()) : std::string();
        if (receiptKey_.empty() || !Purchasing::ReceiptSigner::Verify(receiptKey_, json, signature)) {
            return Error(400, 8, "the receipt's signature does not hold");
        }
        const nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
        const std::string productId =
            data.is_object() ? data.value("productId", std::string()) : std::string();
        const std::string& transaction = asked.google_receipt().transaction_id();
        if (!Application::StoreConfig::IsSubscriptionPurchase(productId)) {
            return Error(400, 9, "the receipt names no subscription of the store");
        }
        // The set is shared with the Android route, so an id validated on one route counts as
        // repeated on the other.
        if (!validated_.insert(transaction).second) {
            return Error(400, RepeatedRequest, "the subscription was validated before");
        }
        // The subscription is recorded here, but Grant is not called: no rewards are paid and the
        // product is not added to the player's purchases.
        granted_.push_back(transaction);
        Api::SubscriptionReceiptValidationResponse reply;
        Api::Subscription& subscription = *reply.mutable_subscription();
        subscription.set_status(Api::active_subscription);
        subscription.set_product_id(productId);
        subscription.set_transaction_id(transaction);
        subscription.set_expiration_date("2099-01-01T00:00:00.000Z");
        return Reply(reply);
    });
}

Api::StoreResponse StoreArea::CatalogFor(const BackendRequest& request) const {
    // A copy, so that the marks in the stored catalogue survive and each listing counts its times
    // from its own moment.
    Api::StoreResponse answer = *catalog_;
    // Picture addresses use the host the client itself asked for, so they lead back to this server
    // under the name and port the client can reach.
    const std::string host = request.recorded.Header("host").value_or("127.0.0.1");
    // Routes run under the state's lock.
    const Core::DateTime now = now_.value_or(Core::SystemClock().UtcNow());
    for (Api::StoreItem& item : *answer.mutable_items()) {
        std::string data = WithTimes(item.custom_data(), now);
        if (unreadableCountdown_ && item.item_id() == UnreadableCountdownBundle) {
            // Placed right after the opening brace, with a comma at its end, so the bundle's other
            // fields remain valid JSON behind it.
            data.insert(data.find('{') + 1, R"("TimerUntil": "when the moon is full", )");
        }
        const std::size_t at = data.find("\"art:");
        if (at != std::string::npos) {
            const std::size_t end = data.find('"', at + 5);
            // The mark is five characters long with its opening quote, so the name starts at at +
            // 5 and runs to the closing quote. Both quotes are kept: "art:mega" becomes an address
            // ending in /store/art/mega.png. One picture is replaced per item.
            data.replace(at + 1, end - at - 1, "https://" + host + "/store/art/" + data.substr(at + 5, end - at - 5) + ".png");
        }
        item.set_custom_data(data);
    }
    return answer;
}

void StoreArea::SetUnreadableCountdown(bool unreadable) {
    std::lock_guard lock(state_.mutex);
    unreadableCountdown_ = unreadable;
}

// Fixes the time from which the listings' countdowns are reckoned; until it is called they follow
// the system clock.
void StoreArea::SetNow(Core::DateTime now) {
    std::lock_guard lock(state_.mutex);
    now_ = now;
}

void StoreArea::SetReceiptKey(std::string publicKey) {
    std::lock_guard lock(state_.mutex);
    receiptKey_ = std::move(publicKey);
}

// Replaces whatever is left of an earlier script, so an empty list clears the faults.
void StoreArea::ScriptValidations(std::vector<Fault> faults) {
    std::lock_guard lock(state_.mutex);
    faults_.assign(faults.begin(), faults.end());
}

// Builds the prices from the same catalogue that the listings serve, so the two agree. Products
// priced in coins are left out, and if an id occurs twice the first entry is kept, which is also
// the one Find returns.
std::map<std::string, Purchasing::LocalPrice, std::less<>> StoreArea::LocalPrices() const {
    std::lock_guard lock(state_.mutex);
    std::map<std::string, Purchasing::LocalPrice, std::less<>> prices;
    for (const Api::StoreItem& item : catalog_->items()) {
        if (item.price().item_id() == Api::RealMoney) {
            const std::string decimal = Api::StorePrice::ToDecimalText(item.price().amount());
            prices.emplace(item.item_id(),
                           Purchasing::LocalPrice{item.display_name(), decimal, "USD", "$" + decimal});
        }
    }
    return prices;
}

// A copy in the order of validation, Android purchases and subscriptions together. It includes a
// purchase whose reply was dropped on purpose.
std::vector<std::string> StoreArea::GrantedTransactions() const {
    std::lock_guard lock(state_.mutex);
    return granted_;
}

int StoreArea::ValidationRequests() const {
    std::lock_guard lock(state_.mutex);
    return validationRequests_;
}

}  // namespace Tovak::Backend
