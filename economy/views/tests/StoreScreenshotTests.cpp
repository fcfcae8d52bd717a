// Pictures of the store's tabs, its offers, the starter-pack advert and every congratulation, over a stocked
// catalogue; each a finished screen at 1080 x 1920.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/views/congrats/CongratsTemplates.h"
#include "economy/views/store/StarterPackOfferPopupView.h"
#include "economy/views/store/StoreOfferView.h"
#include "economy/views/tests/StoreViewsFixture.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/render/DrawnSprites.h"

namespace Tovak::Application::Views {
namespace {

using Framework::StoreType;
using Testing::Item;
using Testing::StoreViewsFixture;

std::string In(StoreViewsFixture& f, double seconds) {
    return Framework::DateTimeUtils::ToIsoString(f.tokens.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds));
}

// Every tab's products, the starter pack and three bundles, one with a countdown and one with a limit.
void StockEverything(StoreViewsFixture& f) {
    const std::vector<std::pair<StoreType, std::vector<int>>> amounts = {
        {StoreType::Coins, {5000, 25000, 60000, 150000, 400000, 1000000}},
        {StoreType::BingoCredits, {20, 80, 180, 400, 1000, 2500}},
        {StoreType::LuckyCoins, {10, 60, 110}},
    };
    const float prices[] = {0.99f, 4.99f, 9.99f, 19.99f, 49.99f, 99.99f};
    for (const auto& [type, values] : amounts) {
        const auto ids = StoreConfig::GetStoreItemsByType(type);
        for (std::size_t i = 0; i < values.size(); ++i) {
            auto item = f.Stock(ids[i], values[i], prices[i]);
            if (i == 2) {
                item->data.bonus_ = 25;
            }
            if (i == 5) {
                item->data.label_ = "BEST VALUE";
                item->data.specialBackground_ = true;
            }
        }
    }
    const char* powerUps[] = {"5 SINGLE DAUBS", "3 DOUBLE DAUBS", "3 DOUBLE DAUBS", "3 TRIPLE DAUBS", "2 INSTANT WINS",
                              "5 COIN BOOSTS"};
    const auto powerUpIds = StoreConfig::GetStoreItemsByType(StoreType::PowerUps);
    for (std::size_t i = 0; i < powerUpIds.size(); ++i) {
        auto item = f.Stock(powerUpIds[i], 0, prices[i % 4]);
        item->displayName = powerUps[i];
        if (powerUpIds[i] == "com.tovak.powerups.5" || powerUpIds[i] == "com.tovak.powerups.6") {
            item->price.reset();
            item->coinsPrice = powerUpIds[i] == "com.tovak.powerups.5" ? 1500 : 3000;
        }
    }
    const char* daubs[] = {"1 HOUR", "24 HOURS", "MONTHLY", "3 DAYS", "7 DAYS"};
    const auto daubIds = StoreConfig::GetStoreItemsByType(StoreType::AutoDaubs);
    for (std::size_t i = 0; i < daubIds.size(); ++i) {
        f.Stock(daubIds[i], 0, prices[i])->displayName = daubs[i];
    }
    const auto packIds = StoreConfig::GetStoreItemsByType(StoreType::Packs);
    for (std::size_t i = 0; i < packIds.size(); ++i) {
        auto item = f.Stock(packIds[i], 0, prices[i + 1]);
        item->data.minCards_ = static_cast<std::uint32_t>(4 + 2 * i);
        item->data.minStarsCount_ = static_cast<std::uint32_t>(1 + i % 3);
        std::vector<PackData> groups = {{static_cast<std::int32_t>(i + 1), Api::MomentsPackCommon}};
        if (i % 2 == 1) {
            groups.push_back({1, Api::MomentsPackGold});
        }
        item->data.momentsPacks_ = MomentsPacksStoreData{groups};
    }
    auto starter = std::make_shared<FakeStarterPackItem>(std::string(StoreConfig::StarterPackOffer));
    starter->price = 2.99f;
    starter->bundled = {Item(Api::Coins, 50000), Item(Api::BingoCredits, 200), Item(Api::DoubleDaubBooster, 3),
                        Item(Api::TripleDaubBooster, 2), Item(Api::AutoDaubBooster24, 1), Item(Api::AutoDaubBooster, 2)};
    starter->data.coinsValuePrice_ = 9.99f;
    starter->data.bingoCreditsValuePrice_ = 14.99f;
    starter->data.boosterValuePrice_ = 4.99f;
    starter->data.autoDaubBoosterValuePrice_ = 4.99f;
    starter->data.totalValuePrice_ = 34.96f;
    starter->data.totalValueDiscountPrice_ = 2.99f;
    starter->data.timerUntil_ = In(f, 2 * 86400 + 5 * 3600);
    f.store->offerItems[starter->id] = starter;
    f.store->localizedPrices[starter->id] = "$2.99";

    auto mega = f.Bundle("com.tovak.storebundle.62", 1, 19.99f,
                         {Item(Api::Coins, 50000), Item(Api::LuckyCoins, 50), Item(Api::BingoCredits, 100)});
    mega->displayName = "MEGA BUNDLE";
    mega->data.BadgePercents = "50%";
    mega->data.FullPrice = "$39.99";
    mega->data.TitleColor = "Gold";
    mega->data.BackgroundTopColor = "#7B1FA2";
    mega->data.ArtUrl = "https://art.local/mega.png";
    f.store->individualLimits.insert(mega->id);
    Api::StoreTimedLimit limit;
    limit.set_item_id(mega->id);
    limit.set_current_purchase_counter(2);
    limit.set_limit_value(5);
    f.store->limits[mega->id] = limit;
    auto weekend = f.Bundle("com.tovak.storebundle.63", 2, 9.99f, {Item(Api::BingoCredits, 150), Item(Api::Coins, 20000)});
    weekend->displayName = "WEEKEND DEAL";
    weekend->data.TimerUntil = In(f, 86400 + 2 * 3600 + 3 * 60 + 4);
    weekend->data.TitleColor = "Pink";
    weekend->data.BackgroundTopColor = "#00897B";
    auto lucky = f.Bundle("com.tovak.storebundle.64", 3, 4.99f, {Item(Api::LuckyCoins, 30), Item(Api::Coins, 10000)});
    lucky->displayName = "LUCKY STARTER";
    lucky->data.TitleColor = "Gold";
    f.art->pictures["https://art.local/mega.png"] = Engine::DrawnSprites::Find("Icons/Star");
}

TEST(StoreScreenshots, EveryTab) {
    struct Tab {
        StoreType type;
        const char* shot;
    };
    const Tab tabs[] = {
        {StoreType::Offers, "store-offers"},      {StoreType::Coins, "store-coins"},
        {StoreType::BingoCredits, "store-credits"}, {StoreType::PowerUps, "store-power-ups"},
        {StoreType::AutoDaubs, "store-daub-hints"}, {StoreType::Packs, "store-packs"},
        {StoreType::LuckyCoins, "store-lucky-coins"},
    };
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.shot);
        StoreViewsFixture f;
        StockEverything(f);
        f.store->catalogName = "Winter catalogue";
        f.tokens.inventory->luckyCoins.SetValue(120);
        f.tokens.inventory->items[Api::DoubleDaubBooster] = 4;
        f.tokens.inventory->items[Api::InstantWinBooster] = 1;
        StorePopupView& view = f.OpenStore(tab.type);
        if (tab.type == StoreType::Offers) {
            // Shown again, so that the bundles' counters are asked for.
            view._toggles[1]->SetIsOn(true);
            f.Frames(1);
            view._toggles[0]->SetIsOn(true);
        }
        f.Run(0.5);
        EXPECT_TRUE(view._stores[static_cast<std::size_t>(tab.type)]->Object().ActiveSelf());
        f.Shoot(tab.shot);
    }
}

TEST(StoreScreenshots, TheOffersPanelScrolledToItsBundles) {
    StoreViewsFixture f;
    StockEverything(f);
    StorePopupView& view = f.OpenStore(StoreType::Offers);
    view._toggles[1]->SetIsOn(true);
    f.Frames(1);
    view._toggles[0]->SetIsOn(true);
    f.Frames(2);
    auto& offers = dynamic_cast<StoreOfferView&>(*view._stores[0]);
    ASSERT_EQ(offers.StoreBundleOffers().size(), 3u);
    offers._scrollRect->SetVerticalNormalizedPosition(0);
    f.Run(0.5);
    // Built highest Order first: the mega bundle (Order 1) last.
    EXPECT_EQ(offers.StoreBundleOffers()[2]->Id(), "com.tovak.storebundle.62");
    EXPECT_EQ(offers.StoreBundleOffers()[2]->_purchaseLimit->Text(), "2/5");
    f.Shoot("store-offers-bundles");
}

TEST(StoreScreenshots, TheStarterPackAdvertAndEveryCongratulation) {
    StoreViewsFixture f;
    StockEverything(f);
    f.tokens.images->icon = RewardItemIcon(Api::EggsGold);
    auto& advert = f.MakeStore<StarterPackOfferPopupView>(
        Testing::RewardViewsFixture::Registered(CongratsTemplates::StarterPackOfferPopUp));
    advert.Open();
    f.Run(0.5);
    EXPECT_EQ(advert._autoDaubAmountText->Text(), "26 hours of");
    f.Shoot("starter-pack-offer");
    advert.Object().Destroy();

    const auto coins = f.store->catalogItems.at("com.tovak.coins.2");
    const auto credits = f.store->catalogItems.at("com.tovak.bingocredits.3");
    const auto lucky = f.store->catalogItems.at("com.tovak.luckycoins.2");
    const auto powerUps = f.store->catalogItems.at("com.tovak.powerups.4");
    const auto daub = f.store->catalogItems.at("com.tovak.autodaub.2");
    std::static_pointer_cast<FakeCatalogItem>(daub)->description =
        "Every number called is daubed for you for 24 hours, in every room.";
    const auto pack = f.store->catalogItems.at("com.tovak.pack.2");
    struct Shot {
        std::string_view address;
        std::shared_ptr<const IStoreItem<IStoreCustomData>> item;
        std::vector<Framework::InventoryItem> items;
        const char* name;
    };
    const std::vector<Shot> shots = {
        {CongratsTemplates::CoinsCongratsPopUp, coins, {}, "congrats-coins"},
        {CongratsTemplates::BingoCreditsCongratsPopUp, credits, {}, "congrats-credits"},
        {CongratsTemplates::LuckyCoinsCongratsPopUp, lucky, {}, "congrats-lucky-coins"},
        {CongratsTemplates::PowerUpsCongratsPopUp, powerUps,
         {Framework::InventoryItem(Api::DoubleDaubBooster, 3, 3), Framework::InventoryItem(Api::CoinBooster, 2, 2)},
         "congrats-power-ups"},
        {CongratsTemplates::AutoDaubCongratsPopUp, daub, {}, "congrats-daub-hints"},
        {CongratsTemplates::PacksCongratsPopUp, pack, {}, "congrats-packs"},
        {CongratsTemplates::StarterPackCongratsPopUp, f.store->offerItems.at(std::string(StoreConfig::StarterPackOffer)), {},
         "congrats-starter-pack"},
        {CongratsTemplates::StoreBundleCongratsPopUp, f.store->items.at("com.tovak.storebundle.62"), {},
         "congrats-bundle"},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        auto& view = f.MakeStore<CongratsPopupView>(Testing::RewardViewsFixture::Registered(shot.address));
        view.SetData(shot.item, shot.items);
        view.Open();
        f.Run(0.5);
        f.Shoot(shot.name);
        view.Object().Destroy();
        f.Frames(1);
    }
    auto& web = f.MakeStore<BonusRewardPopUpView>(Testing::RewardViewsFixture::Registered(CongratsTemplates::WebStoreCongratsPopUp));
    web.SetPayout({Item(Api::Coins, 20000), Item(Api::TripleDaubBooster, 3), Item(Api::EggsGold, 1)});
    web.Open();
    f.Run(0.5);
    f.Shoot("congrats-web-store");
}

}  // namespace
}  // namespace Tovak::Application::Views
