// Pictures of the store's tabs, its offers, the starter-pack advert and every congratulation, over a stocked
// catalogue; each a finished screen at 1080 x 1920.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/StoreArea.h"
#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/store/StoreItem.h"
#include "economy/views/congrats/CongratsTemplates.h"
#include "economy/views/store/AutoDaubItemView.h"
#include "economy/views/store/PackItemView.h"
#include "economy/views/store/PackTypeItemView.h"
#include "economy/views/store/StarterPackOfferPopupView.h"
#include "economy/views/store/StoreOfferView.h"
#include "economy/views/tests/StoreViewsFixture.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/render/DrawnSprites.h"
#include "protocol/common/StoreItem.pb.h"

namespace Tovak::Application::Views {
namespace {

using Framework::StoreType;
using Testing::Item;
using Testing::StoreViewsFixture;

// Each tab gets a fixture of its own, so no picture carries over the scroll position, the toggles
// or the holdings of the one before.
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
        f.StockEverything();
        f.store->catalogName = "Winter catalogue";
        f.tokens.inventory->luckyCoins.SetValue(120);
        f.tokens.inventory->items[Api::DoubleDaubBooster] = 4;
        f.tokens.inventory->items[Api::InstantWinBooster] = 1;
        StorePopupView& view = f.OpenStore(tab.type);
        // Offers is at position 0 and is already in front after the opening. Another tab has to
        // come forward for a frame before switching back counts as showing it again.
        if (tab.type == StoreType::Offers) {
            // Shown again, so that the bundles' counters are asked for.
            view._toggles[1]->SetIsOn(true);
            f.Frames(1);
            view._toggles[0]->SetIsOn(true);
        }
        f.Run(0.5);
        // Checked before the picture is taken, so a shot cannot pass under the name of a tab that
        // is not in front.
        EXPECT_TRUE(view._stores[static_cast<std::size_t>(tab.type)]->Object().ActiveSelf());
        f.Shoot(tab.shot);
    }
}

// A tab's products as the local back end serves them, in place of the fixture's stock.
void StockFromTheLocalBackEnd(StoreViewsFixture& f, StoreType type, Api::ItemId currency = Api::None) {
    Backend::LocalBackend backend;
    for (const std::string& id : StoreConfig::GetStoreItemsByType(type)) {
        // Held for the lookup and for the copy below. The pointer found refers to the back end's
        // own record, so it is read only under the lock, and the copy is what outlives the local
        // back end.
        std::lock_guard lock(backend.State().mutex);
        const Api::StoreItem* served = backend.Area<Backend::StoreArea>().FindLocked(id);
        // The ASSERT leaves only this function, which must return void for that reason. The test
        // is marked as failed, but its caller carries on.
        ASSERT_NE(served, nullptr) << id;
        // Replaces whatever the fixture stocked under the same id. The currency is passed on to
        // each item and is None unless the caller names one.
        f.store->catalogItems[id] =
            std::make_shared<StoreItemOfItemData>(std::make_shared<const Api::StoreItem>(*served), currency);
    }
}

// The store opened on a tab whose products the local back end serves, settled.
StorePopupView& OpenOverTheLocalBackEnd(StoreViewsFixture& f, StoreType type) {
    // The order matters: the whole catalogue is stocked first, then this tab's products are
    // overwritten, and only then is the pop-up opened and filled from the result.
    f.StockEverything();
    StockFromTheLocalBackEnd(f, type);
    StorePopupView& view = f.OpenStore(type);
    f.Run(0.5);
    return view;
}

// From the top of its tile down: where a line of a tile begins and ends.
struct Span {
    float top;
    float bottom;
};

// Anchored positions grow upwards, so the sign is turned to measure down from the top. A line at y
// = -40 with a height of 30 spans 40 to 70. This holds for objects placed by their top edge.
Span SpanOf(const Engine::SceneObject& object) {
    const auto& rect = object.TransformAs<Engine::RectTransform>();
    const float top = -rect.AnchoredPosition().y;
    return {top, top + rect.SizeDelta().y};
}

// The daub tab over the local back end's names: each title's two lines stay in their box, clear of the unit.
TEST(StoreScreenshots, TheDaubTabsTitlesStayClearOfTheirUnit) {
    StoreViewsFixture f;
    StorePopupView& view = OpenOverTheLocalBackEnd(f, StoreType::AutoDaubs);
    const auto& items = view._stores[static_cast<std::size_t>(StoreType::AutoDaubs)]->_items;
    // Without this, an empty panel would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(items.empty());
    for (const auto& ref : items) {
        const auto* tile = dynamic_cast<const AutoDaubItemView*>(ref.Get());
        ASSERT_NE(tile, nullptr);
        const Engine::AText& title = *tile->_titleLabel;
        SCOPED_TRACE(title.Text());
        const Span box = SpanOf(title.Object());
        // Compares the height the wrapped text needs with the height of its box, so a name that
        // breaks into one line too many fails here.
        EXPECT_LE(title.PreferredHeight(), box.bottom - box.top);
        // The unit starts at or below the end of the title, and the icon ends at or above its
        // beginning. Edges may touch but not overlap.
        EXPECT_LE(box.bottom, SpanOf(*tile->Object().Find("TMP_Unit")).top);
        EXPECT_LE(SpanOf(*tile->Object().Find("IMG_Icon")).bottom, box.top);
    }
    f.Shoot("store-daub-hints-local-back-end");
}

// The packs tab over the local back end's catalogue, as the play program shows it: each tile names the packs
// its product gives, its name, the least cards and the least stars.
TEST(StoreScreenshots, ThePacksTabOverTheLocalBackEndsCatalogue) {
    StoreViewsFixture f;
    StorePopupView& view = OpenOverTheLocalBackEnd(f, StoreType::Packs);
    std::vector<std::string> shown;
    for (const auto& ref : view._stores[static_cast<std::size_t>(StoreType::Packs)]->_items) {
        const auto* tile = dynamic_cast<const PackItemView*>(ref.Get());
        ASSERT_NE(tile, nullptr);
        shown.push_back(tile->_discountAmountLabel->Text() + ": " + tile->_defaultPack->_amountText->Text() + " " +
                        tile->_cardText->Text() + " " + tile->_rarityText->Text());
        // A label can hold the right text and still be hidden by a parent, so its visibility is
        // checked through the whole hierarchy.
        EXPECT_TRUE(tile->_discountAmountLabel->Object().ActiveInHierarchy());
    }
    // The parts follow the order built above: "Medium Moments Pack: x2 6 1" is the name, two
    // packs, at least six cards and at least one star. The list also fixes the order of the tiles.
    EXPECT_EQ(shown, (std::vector<std::string>{"Small Moments Pack: x1 3 1", "Medium Moments Pack: x2 6 1",
                                               "Large Moments Pack: x3 9 1", "Huge Moments Pack: x4 12 1"}));
    f.Shoot("store-packs-local-back-end");
}

TEST(StoreScreenshots, TheOffersPanelScrolledToItsBundles) {
    StoreViewsFixture f;
    f.StockEverything();
    StorePopupView& view = f.OpenStore(StoreType::Offers);
    view._toggles[1]->SetIsOn(true);
    f.Frames(1);
    view._toggles[0]->SetIsOn(true);
    f.Frames(2);
    auto& offers = dynamic_cast<StoreOfferView&>(*view._stores[0]);
    // Stops the test before position 2 is read if a bundle is missing; the fixture stocks three.
    ASSERT_EQ(offers.StoreBundleOffers().size(), 3u);
    // Zero scrolls to the far end of the panel, where the bundles are.
    offers._scrollRect->SetVerticalNormalizedPosition(0);
    f.Run(0.5);
    // Built highest Order first: the mega bundle (Order 1) last.
    EXPECT_EQ(offers.StoreBundleOffers()[2]->Id(), "com.tovak.storebundle.62");
    // The text comes from the limit the fixture stores for this bundle: a purchase counter of 2
    // and a limit of 5.
    EXPECT_EQ(offers.StoreBundleOffers()[2]->_purchaseLimit->Text(), "2/5");
    f.Shoot("store-offers-bundles");
}

TEST(StoreScreenshots, TheStarterPackAdvertAndEveryCongratulation) {
    StoreViewsFixture f;
    f.StockEverything();
    f.tokens.images->icon = RewardItemIcon(Api::EggsGold);
    auto& advert = f.MakeStore<StarterPackOfferPopupView>(
        Testing::RewardViewsFixture::Registered(CongratsTemplates::StarterPackOfferPopUp));
    advert.Open();
    f.Run(0.5);
    // The hours of both daub boosters in the pack are added up: one of 24 hours and two of one
    // hour make 1 x 24 + 2 x 1 = 26.
    EXPECT_EQ(advert._autoDaubAmountText->Text(), "26 hours of");
    f.Shoot("starter-pack-offer");
    // Everything is drawn on the same canvas, so the advert has to go before the congratulations
    // are pictured.
    advert.Object().Destroy();

    const auto coins = f.store->catalogItems.at("com.tovak.coins.2");
    const auto credits = f.store->catalogItems.at("com.tovak.bingocredits.3");
    const auto lucky = f.store->catalogItems.at("com.tovak.luckycoins.2");
    const auto powerUps = f.store->catalogItems.at("com.tovak.powerups.4");
    const auto daub = f.store->catalogItems.at("com.tovak.autodaub.2");
    // The cast is unchecked and holds because Stock makes these items as FakeCatalogItem. It
    // changes the shared item itself, so the daub pointer used in the table below sees the new
    // text.
    std::static_pointer_cast<FakeCatalogItem>(daub)->description =
        "Every number called is daubed for you for 24 hours, in every room.";
    const auto pack = f.store->catalogItems.at("com.tovak.pack.2");
    // The address picks the template and the item gives the product shown. The inventory items are
    // filled in only for the power-ups, whose row lists what was received.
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
        // The data is handed over before Open, so the pop-up has its product by the time it is
        // shown.
        view.SetData(shot.item, shot.items);
        view.Open();
        f.Run(0.5);
        f.Shoot(shot.name);
        // The view is destroyed and a frame is run before the next one is made, so each picture
        // holds a single pop-up. The reference is dead after this line.
        view.Object().Destroy();
        f.Frames(1);
    }
    // The web store's congratulation is another kind of view: it takes a list of rewards and no
    // store item, which keeps it out of the table above.
    auto& web = f.MakeStore<BonusRewardPopUpView>(Testing::RewardViewsFixture::Registered(CongratsTemplates::WebStoreCongratsPopUp));
    web.SetPayout({Item(Api::Coins, 20000), Item(Api::TripleDaubBooster, 3), Item(Api::EggsGold, 1)});
    web.Open();
    f.Run(0.5);
    f.Shoot("congrats-web-store");
}

}  // namespace
}  // namespace Tovak::Application::Views
