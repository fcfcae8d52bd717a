/*
 * Turns a fixed product table into protobuf store items and serves lookups from the resulting
 * list. Initialize builds that list through InitializeStore, so lookups made earlier find nothing.
 * Each lookup wraps the shared, immutable item in a new reader object of the type its caller
 * needs, which leaves the catalogue untouched. Purchases, restores and catalogue requests never
 * reach the list: they log the call, and a purchase also reports failure to its callback.
 */
#include "mocks/MockStoreService.h"

#include <vector>

#include "economy/store/StoreItem.h"
#include "framework/logging/Log.h"
#include "protocol/common/StoreItem.pb.h"
#include "protocol/common/StoreTimedLimit.pb.h"

namespace Tovak::Mock {

namespace {

// An amount paired with what it counts, used both for what a product grants and for what it costs.
struct Reward {
    std::int32_t amount;
    Api::ItemId item;
};

// One product of the canned catalogue; a null custom data leaves the field unset.
struct Product {
    // The lookup key. Ids are unique in the table; with a duplicate, Find would return the earlier
    // row only.
    const char* id;
    // Plain text that is not derived from the rewards: the row showing 6000 also states 6000 coins
    // in its reward, so both need changing together. It may carry colour tags, as the two store
    // bundles do.
    const char* displayName;
    // Items without an amount; a larger count is expressed by repetition, as in the 3 Days row,
    // which lists Api::AutoDaubBooster24 three times.
    std::vector<Api::ItemId> bundleItems;
    // Rewards that carry their own amount; empty in the rows that grant through bundleItems alone.
    std::vector<Reward> bundleRewards;
    Reward price;
    const char* customData;
};

// The adjacent raw literals join into one JSON text with nothing added between them, so each piece
// must end exactly where the next goes on. The discount price of 2.99 repeats the product's price
// of 299 cents and has to be kept in step by hand.
constexpr const char* StarterPackData =
    R"({"TimerUntil":"2023-05-11T13:48:32.001Z","CoinsValuePrice":"4.59","BingoCreditsValuePrice":"2.99",)"
    R"("BoosterValuePrice":"10.50","AutoDaubBoosterValuePrice":"1.98","TotalValuePrice":"19.99",)"
    R"("TotalValueDiscountPrice":"2.99","ShowTimes":"0","MinRounds":"2","MinCoins":"1000",)"
    R"("MinBingoCredits":"4","MinBoosters":"6"})";
// Order is a quoted string here but a bare number in the com.tovak.pack rows; the text is passed
// on as it stands, so this difference reaches whoever parses it.
constexpr const char* DragonflyBundleData =
    R"({"Order":"4","ImageName":"Dauber_Bundle","BackgroundTopColor":"#4DA5FF","BackgroundBottomColor":"#4B65D0",)"
    R"("TitleColor":"light_blue","FullPrice":"","BadgePercents":"+20%","IsStoreAvailable":"true",)"
    R"("IsBoosterStacks":"false","Eggs":{},"EggsWild":{"EggsPlainWild":1,"EggsGoldWild":1}})";
constexpr const char* CoffeeBundleData =
    R"({"Order":"4","ImageName":"Stash_Bundle","BackgroundTopColor":"#4DA5FF","BackgroundBottomColor":"#4B65D0",)"
    R"("TitleColor":"gold","FullPrice":"","BadgePercents":"","IsStoreAvailable":"true","IsBoosterStacks":"true",)"
    R"("MomentsPacks":{"AlbumID":"dino","Groups":[{"Packs":{"dino_15_27_0":1},"NumberOfPacks":1,)"
    R"("PackRarity":"MomentsPackAce"}]},"Eggs":{"EggsPlain":1},"EggsWild":{}})";

// Amounts priced in this item are hundredths: 299 stands for 2.99. Rows priced in Api::Coins, such
// as 1000 for com.tovak.powerups.5, count whole coins instead.
constexpr Api::ItemId Cents = Api::RealMoney;

// Row order matters, because BuildCatalog marks the bundle offers by position. A row inserted
// before the third one would push the Coffee Bundle out of the offers.
const std::vector<Product>& Products() {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid. Figures inside the custom data, such as Bonus 20 and AmountDefault
    // 24000 beside 28800 coins, are not computed or checked against the row.
    static const std::vector<Product> products{
        {"com.tovak.starterpack.1",
         "Starter Pack",
         {Api::AutoDaubBooster},
         {{2200, Api::Coins}},
         {299, Cents},
         StarterPackData},
        {"com.tovak.storebundle.30",
         "<color=#FFFFFF>Dragonfly Bundle</color>",
         {},
         {{8, Api::TripleDaubBooster}, {100, Api::LuckyCoins}},
         {2499, Cents},
         DragonflyBundleData},
        {"com.tovak.storebundle.51",
         "<color=#6B3500>Coffee Bundle</color>",
         {},
         {{1, Api::AutoDaubBooster},
          {3, Api::TripleDaubBooster},
          {3, Api::DoubleDaubBooster},
          {3, Api::InstantWinBooster},
          {400, Api::BingoCredits}},
         {2199, Cents},
         CoffeeBundleData},
        {"com.tovak.coins.1", "2200", {}, {{2200, Api::Coins}}, {199, Cents}, nullptr},
        {"com.tovak.coins.2",
         "6000",
         {},
         {{6000, Api::Coins}},
         {499, Cents},
         R"({"Bonus":10,"AmountDefault":5400})"},
        {"com.tovak.coins.3",
         "14000",
         {},
         {{14000, Api::Coins}},
         {999, Cents},
         R"({"SpecialBackground":true,"PriceDefault":12.99})"},
        {"com.tovak.coins.4",
         "28800",
         {},
         {{28800, Api::Coins}},
         {1999, Cents},
         R"({"Bonus":20,"AmountDefault":24000,"Label":"Custom Text"})"},
        {"com.tovak.coins.5", "80000", {}, {{80000, Api::Coins}}, {4999, Cents}, nullptr},
        {"com.tovak.coins.6",
         "180000",
         {},
         {{180000, Api::Coins}},
         {9999, Cents},
         R"({"Bonus":25,"AmountDefault":144000})"},
        {"com.tovak.bingocredits.1",
         "30",
         {},
         {{30, Api::BingoCredits}},
         {299, Cents},
         R"({"SpecialBackground":true})"},
        {"com.tovak.bingocredits.2",
         "55",
         {},
         {{55, Api::BingoCredits}},
         {499, Cents},
         R"({"Label":"Custom Text"})"},
        {"com.tovak.bingocredits.3",
         "120",
         {},
         {{120, Api::BingoCredits}},
         {999, Cents},
         R"({"Bonus":25,"AmountDefault":100})"},
        {"com.tovak.bingocredits.4", "245", {}, {{245, Api::BingoCredits}}, {1999, Cents}, ""},
        {"com.tovak.bingocredits.5", "625", {}, {{625, Api::BingoCredits}}, {4999, Cents}, ""},
        {"com.tovak.bingocredits.6",
         "1300",
         {},
         {{1300, Api::BingoCredits}},
         {9999, Cents},
         R"({"PriceDefault":12.99})"},
        {"com.tovak.luckycoins.1", "9", {}, {{9, Api::LuckyCoins}}, {199, Cents}, ""},
        {"com.tovak.luckycoins.2", "24", {}, {{24, Api::LuckyCoins}}, {499, Cents}, ""},
        {"com.tovak.luckycoins.3", "99", {}, {{99, Api::LuckyCoins}}, {999, Cents}, ""},
        {"com.tovak.powerups.5", "2", {Api::CoinBooster}, {}, {1000, Api::Coins}, ""},
        {"com.tovak.powerups.6", "5", {Api::CoinBooster}, {}, {3000, Api::Coins}, ""},
        {"com.tovak.powerups.3",
         "10",
         {Api::CoinBooster},
         {},
         {999, Cents},
         R"({"SpecialBackground":true,"PriceDefault":12.99})"},
        {"com.tovak.powerups.4",
         "20",
         {Api::CoinBooster},
         {},
         {1499, Cents},
         R"({"Bonus":25,"AmountDefault":15})"},
        {"com.tovak.powerups.7", "40", {Api::CoinBooster}, {}, {2999, Cents}, ""},
        {"com.tovak.powerups.8", "120", {Api::CoinBooster}, {}, {9999, Cents}, ""},
        {"com.tovak.pack.1",
         "10",
         {Api::CoinBooster},
         {},
         {999, Cents},
         R"({"Order":3,"MomentsPacks":{"Groups":[]},"SpecialBackground":true,"PriceDefault":12.99})"},
        {"com.tovak.pack.2",
         "20",
         {Api::CoinBooster},
         {},
         {1499, Cents},
         R"({"Order":2,"MomentsPacks":{"Groups":[]},"Bonus":25,"AmountDefault":15})"},
        {"com.tovak.pack.3",
         "40",
         {Api::CoinBooster},
         {},
         {2999, Cents},
         R"({"Order":1,"MomentsPacks":{"Groups":[{"NumberOfPacks":4,"PackRarity":"MomentsPackCommon"},)"
         R"({"NumberOfPacks":1,"PackRarity":"MomentsPackCommon"}]},"Label":"Custom Text"})"},
        {"com.tovak.pack.4",
         "120",
         {Api::CoinBooster},
         {},
         {9999, Cents},
         R"({"Order":4,"MomentsPacks":{"Groups":[]}})"},
        {"com.tovak.autodaub.1", "1 Hour", {Api::AutoDaubBooster}, {}, {99, Cents}, ""},
        {"com.tovak.autodaub.2",
         "24 Hours",
         {Api::AutoDaubBooster24},
         {},
         {799, Cents},
         R"({"Label":"Custom Text"})"},
        {"com.tovak.autodaub.5",
         "3 Days",
         {Api::AutoDaubBooster24, Api::AutoDaubBooster24, Api::AutoDaubBooster24},
         {},
         {1499, Cents},
         R"({"SpecialBackground":true,"PriceDefault":16.99})"},
        {"com.tovak.autodaub.6", "1 Week", {Api::AutoDaubBooster168}, {}, {2499, Cents}, ""},
    };
    return products;
}

// Creates new items on each call, in table order. They are stored as pointers to const, so readers
// that share an item cannot alter it for one another.
std::vector<std::shared_ptr<const Api::StoreItem>> BuildCatalog() {
    std::vector<std::shared_ptr<const Api::StoreItem>> catalog;
    for (const Product& product : Products()) {
        auto item = std::make_shared<Api::StoreItem>();
        item->set_item_id(product.id);
        item->set_display_name(product.displayName);
        // The protobuf string setter must not be given a null pointer, so the check has to come
        // before the call.
        if (product.customData != nullptr) {
            item->set_custom_data(product.customData);
        }
        // The mutable accessor creates the bundle on first use, so each product has one even if a
        // list is empty; the reference points into the item and needs no assignment back.
        Api::StoreBundle& bundle = *item->mutable_bundle();
        for (Api::ItemId bundled : product.bundleItems) {
            bundle.add_items(bundled);
        }
        for (const Reward& reward : product.bundleRewards) {
            // add_rewards appends an empty entry and returns a pointer to it, so the fields are
            // filled in place.
            Api::RewardItem& added = *bundle.add_rewards();
            added.set_amount(reward.amount);
            added.set_item_id(reward.item);
        }
        item->mutable_price()->set_amount(product.price.amount);
        item->mutable_price()->set_item_id(product.price.item);
        // The first three products are the bundle offers.
        item->set_has_bundle_flag(catalog.size() < 3);
        // The flag above depends on this push coming after it, since it counts the products
        // already added: sizes 0, 1 and 2 mark the starter pack and the two store bundles, while
        // com.tovak.coins.1 sees size 3 and stays unmarked.
        catalog.push_back(std::move(item));
    }
    return catalog;
}

}  // namespace

void MockStoreService::Initialize() {
    AService::Initialize();
    InitializeStore(nullptr);
}

// Replaces the whole list. Items already handed out survive through their shared pointers, but
// they are no longer the objects that later lookups return.
void MockStoreService::InitializeStore(std::function<void(bool)>) {
    catalog_ = BuildCatalog();
}

Rx::Observable<Rx::Unit> MockStoreService::GetCatalogItems() {
    Framework::Log::WhoCalledMe(CallerClass);
    // Work chained to this stream does not start, in contrast to GetStoreOffersLimits, which
    // answers at once.
    return Rx::Observable<>::Never<Rx::Unit>();
}

void MockStoreService::OpenPopup(Framework::StoreType storeType, bool activateRewardedVideoOffer,
                                 std::function<void(bool)>) {
    // Handlers receive both arguments unchanged; the caller's callback is dropped, so it learns
    // nothing about the outcome.
    onOpen_.Raise(storeType, activateRewardedVideoOffer);
}

void MockStoreService::Purchase(std::shared_ptr<const Application::IStoreItem<Application::IStoreCustomData>>,
                                bool, PurchaseCallback resultCallback) {
    Framework::Log::WhoCalledMe(CallerClass);
    // The callback is optional, and calling an empty one would throw. It runs before Purchase
    // returns, with a null result that the receiver must not dereference.
    if (resultCallback) {
        resultCallback(false, nullptr);
    }
}

void MockStoreService::RestorePurchases() {
    Framework::Log::WhoCalledMe(CallerClass);
}

// Scans in catalogue order and returns shared ownership of the first match, or null when the id is
// unknown or the catalogue has not been built.
std::shared_ptr<const Api::StoreItem> MockStoreService::Find(const std::string& id) const {
    for (const auto& item : catalog_) {
        if (item->item_id() == id) {
            return item;
        }
    }
    return nullptr;
}

// Accepts the id of any product, not only of those flagged as bundles; an unknown id is logged as
// an error and gives null.
std::shared_ptr<Application::IStoreItem<Application::IStoreStarterPackOfferData>>
MockStoreService::GetStoreOfferItem(const std::string& id) const {
    std::shared_ptr<const Api::StoreItem> item = Find(id);
    if (item == nullptr) {
        Framework::Log::Error("Catalog Offer Item '" + id + "' is null.");
        return nullptr;
    }
    return std::make_shared<Application::StoreItemOfOfferData>(std::move(item), Api::None);
}

// Gives null for every id, including those of the bundles that GetStoreBundleItems returns, so
// callers have to handle null.
std::shared_ptr<Application::IStoreItem<Application::IStoreOfferItemData>>
MockStoreService::GetStoreBundleItem(const std::string&) const {
    Framework::Log::WhoCalledMe(CallerClass);
    return nullptr;
}

// After initialisation this yields three readers in table order; before it, an empty list and an
// error in the log.
std::vector<std::shared_ptr<Application::IStoreItem<Application::IStoreOfferItemData>>>
MockStoreService::GetStoreBundleItems() const {
    std::vector<std::shared_ptr<Application::IStoreItem<Application::IStoreOfferItemData>>> bundles;
    for (const auto& item : catalog_) {
        // The field itself is named has_bundle_flag, as its setter shows, so this reads the stored
        // boolean and is not a presence test.
        if (item->has_bundle_flag()) {
            bundles.push_back(std::make_shared<Application::StoreItemOfBundleData>(item, Api::None));
        }
    }
    if (bundles.empty()) {
        Framework::Log::Error("Catalog store bundles is empty.");
    }
    return bundles;
}

// The currency goes to the reader only: it plays no part in the search and is not compared with
// the product's price. An unknown id is a warning here, whereas GetStoreOfferItem logs an error.
std::shared_ptr<Application::IStoreItem<Application::IStoreItemData>> MockStoreService::GetStoreItem(
    const std::string& id, Api::ItemId currency) const {
    std::shared_ptr<const Api::StoreItem> item = Find(id);
    if (item == nullptr) {
        Framework::Log::Warn("Catalog Store Item '" + id + "' is null.");
        return nullptr;
    }
    return std::make_shared<Application::StoreItemOfItemData>(std::move(item), currency);
}

}  // namespace Tovak::Mock
