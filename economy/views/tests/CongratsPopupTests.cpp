// The purchase congratulations over their registered templates: what each shows of the purchase.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "economy/views/congrats/AutoDaubCongratsPopupView.h"
#include "economy/views/congrats/CongratsTemplates.h"
#include "economy/views/congrats/PowerUpCongratsPopupView.h"
#include "economy/views/congrats/StoreBundleCongratsPopupView.h"
#include "economy/views/congrats/VirtualCurrencyCongratsPopupView.h"
#include "economy/views/congrats/WebStoreCongratsPopupView.h"
#include "economy/views/tests/StoreViewsFixture.h"
#include "platform/engine/render/DrawnSprites.h"

namespace Tovak::Application::Views {
namespace {

using Framework::InventoryItem;
using Testing::Item;
using Testing::RewardViewsFixture;
using Testing::StoreViewsFixture;

// Makes the pop-up from the template registered under the address and returns it as View. It is
// asked for as the base CongratsPopupView, so a template that holds another kind of view makes the
// reference cast throw std::bad_cast and the test fails.
template <class View>
View& Congrats(StoreViewsFixture& f, std::string_view address) {
    return dynamic_cast<View&>(f.MakeStore<CongratsPopupView>(RewardViewsFixture::Registered(address)));
}

TEST(CongratsPopupTests, ACurrencyCongratulationShowsTheAmountAndOnlyTheBoughtProductsItem) {
    StoreViewsFixture f;
    auto coins = f.Stock("com.tovak.coins.2", 25000, 4.99f);
    // A bonus of 25 must read "25%" on the label of the item that shows.
    coins->data.bonus_ = 25;
    auto& view = Congrats<VirtualCurrencyCongratsPopupView>(f, CongratsTemplates::CoinsCongratsPopUp);
    view.SetData(coins, {});
    EXPECT_EQ(view._amountText->Text(), "25,000");
    // The checks inside the loop would also pass with no item showing; the count proves that
    // exactly one does.
    int shown = 0;
    for (const auto& item : view._items) {
        if (item->Object().ActiveSelf()) {
            ++shown;
            EXPECT_EQ(item->Id(), "com.tovak.coins.2");
            EXPECT_EQ(item->_bonusAmountLabel->Text(), "25%");
        }
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(view.AppearanceSound(), Framework::AudioItem::ShopPurchase);
}

TEST(CongratsPopupTests, APowerUpsCongratulationShowsOnlyTheBoostersThePurchaseGaveAndTheirGroups) {
    // One purchase for each row: items is what SetData gets, groups the expected active flag of
    // each entry of _groups by index, and shown the visible rewards as "name amount" in the view's
    // order.
    struct Row {
        const char* name;
        std::vector<InventoryItem> items;
        std::vector<bool> groups;
        std::vector<std::string> shown;
    };
    // CoinBooster with 5 and 0 must not show, so the last number and not the middle one decides.
    // In the first row only TripleDaubBooster, with 3 and 3, is left, which gives the groups true
    // and false.
    const std::vector<Row> rows = {
        {"three of one", {InventoryItem(Api::TripleDaubBooster, 3, 3), InventoryItem(Api::CoinBooster, 5, 0)},
         {true, false}, {"TripleDaubBooster 3"}},
        {"one of each group", {InventoryItem(Api::SingleDaubBooster, 1, 1), InventoryItem(Api::InstantWinBooster, 2, 2)},
         {true, true}, {"SingleDaubBooster 1", "InstantWinBooster 2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new fixture for each row, so that no row sees what the one before it left active.
        StoreViewsFixture f;
        auto item = f.Stock("com.tovak.powerups.7", 0, 9.99f);
        item->displayName = "POWER PACK";
        auto& view = Congrats<PowerUpCongratsPopupView>(f, CongratsTemplates::PowerUpsCongratsPopUp);
        view.SetData(item, row.items);
        std::vector<std::string> shown;
        for (const auto& reward : view._rewards) {
            if (reward->Object().ActiveSelf()) {
                shown.push_back(Api::ItemId_Name(reward->ItemId()) + " " + std::to_string(reward->Amount()));
            }
        }
        EXPECT_EQ(shown, row.shown);
        for (std::size_t i = 0; i < row.groups.size(); ++i) {
            EXPECT_EQ(view._groups[i]->Object().ActiveSelf(), row.groups[i]) << i;
        }
        // The icon goes by product id: a package's icon is active exactly when its name equals the
        // bought id.
        for (const auto& package : view._packages) {
            EXPECT_EQ(package->icon->Object().ActiveSelf(), package->name == "com.tovak.powerups.7") << package->name;
        }
    }
}

TEST(CongratsPopupTests, AnAutoDaubCongratulationDescribesTheBoughtProduct) {
    StoreViewsFixture f;
    auto item = f.Stock("com.tovak.autodaub.5", 0, 4.99f);
    item->displayName = "3 DAYS";
    item->description = "Every ball daubed for three days.";
    auto& view = Congrats<AutoDaubCongratsPopupView>(f, CongratsTemplates::AutoDaubCongratsPopUp);
    view.SetData(item, {});
    // Each entry is checked both ways: the one with the bought id must be active and carry the
    // product's description, and the others must be hidden.
    for (const auto& description : view._autoDaubItems) {
        const bool bought = description->Id() == "com.tovak.autodaub.5";
        EXPECT_EQ(description->Object().ActiveSelf(), bought) << description->Id();
        if (bought) {
            EXPECT_EQ(description->_descriptionLabel->Text(), "Every ball daubed for three days.");
        }
    }
}

TEST(CongratsPopupTests, ABundleCongratulationTakesTheBundlesArtAndColoursAndAnItemWithoutOfferDataKeepsTheTemplates) {
    // Made before the views, so that the error logged in the second half is caught.
    Application::Testing::AppLogCapture log;
    StoreViewsFixture f;
    auto bundle = f.Bundle("com.tovak.storebundle.62", 1, 19.99f, {Item(Api::Coins, 50000)});
    bundle->data.ArtUrl = "https://art.local/mega.png";
    bundle->data.BackgroundTopColor = "#00FF00";
    // This text does not parse as a colour. The top takes "#00FF00" as (0, 1, 0, 1), while the
    // bottom must keep the colour its template gave it.
    bundle->data.BackgroundBottomColor = "not a colour";
    const auto art = Engine::DrawnSprites::Find("Icons/Heart");
    // The fake finds pictures by address, so this one has to be in place before SetData asks for
    // it.
    f.art->pictures[bundle->data.ArtUrl] = art;
    auto& view = Congrats<StoreBundleCongratsPopupView>(f, CongratsTemplates::StoreBundleCongratsPopUp);
    // Read before SetData, as this is the template's own colour that must survive.
    const Engine::Color bottom = view._backgroundBottom->Color();
    view.SetData(bundle, {});
    EXPECT_EQ(view._image->Sprite(), art);
    EXPECT_EQ(view._backgroundTop->Color(), Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(view._backgroundBottom->Color(), bottom);

    // A coins product carries no bundle data: SetData logs an error and leaves the picture of the
    // template alone.
    auto plain = f.Stock("com.tovak.coins.1", 5000, 0.99f);
    auto& other = Congrats<StoreBundleCongratsPopupView>(f, CongratsTemplates::StoreBundleCongratsPopUp);
    const auto picture = other._image->Sprite();
    other.SetData(plain, {});
    EXPECT_EQ(other._image->Sprite(), picture);
    EXPECT_THAT(log.Lines(), ::testing::Contains("ERROR|No bundle item in store item."));
}

TEST(CongratsPopupTests, AWebStoreRewardShowsThePackageOfWhatItHolds) {
    // payout is what the reward holds, package the panel that must be active, and eggs whether the
    // eggs panel shows beside it.
    struct Row {
        const char* name;
        std::vector<Api::RewardItem> payout;
        const char* package;
        bool eggs;
    };
    // Coins with a DoubleDaubBooster give "powerUps" and credits alone give "bingoCredits"; the
    // other mixes fall to "offers", even 50 credits with a CoinBooster. EggsSilver turns on the
    // eggs panel and leaves the package as coins alone would have it.
    const std::vector<Row> rows = {
        {"coins and boosters", {Item(Api::Coins, 5000), Item(Api::DoubleDaubBooster, 2)}, "powerUps", false},
        {"coins alone", {Item(Api::Coins, 5000)}, "offers", false},
        {"credits and a booster", {Item(Api::BingoCredits, 50), Item(Api::CoinBooster, 1)}, "offers", false},
        {"credits alone", {Item(Api::BingoCredits, 50)}, "bingoCredits", false},
        {"an eggs pack", {Item(Api::Coins, 5000), Item(Api::EggsSilver, 1)}, "offers", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StoreViewsFixture f;
        // Asked for as BonusRewardPopUpView and cast down to the web store's view; a template with
        // another view would throw here.
        auto& view = dynamic_cast<WebStoreCongratsPopupView&>(
            f.MakeStore<BonusRewardPopUpView>(RewardViewsFixture::Registered(CongratsTemplates::WebStoreCongratsPopUp)));
        view.SetPayout(row.payout);
        // The panels are tried in this order and the first active one gives the name. With no
        // panel active the result is "none", which fails every row.
        const std::string shown = view._powerUpsPackage->ActiveSelf()       ? "powerUps"
                                  : view._bingoCreditsPackage->ActiveSelf() ? "bingoCredits"
                                  : view._offersPackage->ActiveSelf()       ? "offers"
                                                                            : "none";
        EXPECT_EQ(shown, row.package);
        EXPECT_EQ(view._eggsContentPanel->ActiveSelf(), row.eggs);
    }
}

}  // namespace
}  // namespace Tovak::Application::Views
