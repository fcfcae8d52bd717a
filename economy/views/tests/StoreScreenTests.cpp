// The store pop-up and its panels over the store's fake: tabs, buying, prices and the auto-daub rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/views/EconomyTemplates.h"
#include "economy/views/store/AutoDaubItemView.h"
#include "economy/views/store/StorePopupViewHolder.h"
#include "economy/views/store/StoreSaleView.h"
#include "economy/views/store/StoreTabPanels.h"
#include "economy/views/tests/StoreViewsFixture.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application::Views {
namespace {

using Framework::StoreType;
using Testing::StoreViewsFixture;
using ::testing::Contains;
using ::testing::HasSubstr;

// An enumerator's value is also the position of its panel in _stores and of its toggle in
// _toggles, so both lists must stay in the order of StoreType.
std::size_t Index(StoreType type) {
    return static_cast<std::size_t>(type);
}

// Reads the panel's own active flag, so the answer does not depend on whether the pop-up above it
// is shown. A type past the end of the list throws from at() instead of reading outside it.
bool Shown(const StorePopupView& view, StoreType type) {
    return view._stores.at(Index(type))->Object().ActiveSelf();
}

bool TabShown(const StorePopupView& view, StoreType type) {
    return view._toggles.at(Index(type))->Object().ActiveSelf();
}

// Searches the tab's tiles by product id. A missing id throws with its name, so a test stops there
// instead of going on with a wrong tile. The tile belongs to the panel, and the reference is good
// only as long as the pop-up is. A tile has its id before it has its catalogue item, which the
// holder test below relies on.
StoreItemView& Item(const StorePopupView& view, StoreType type, const std::string& id) {
    for (const auto& item : view._stores.at(Index(type))->_items) {
        if (item->Id() == id) {
            return *item;
        }
    }
    throw std::logic_error("no item " + id);
}

// Counts the lines that contain the text, not its occurrences: a line that holds it twice still
// counts once.
int Count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// The log is declared first, so it is built before the store fixture and destroyed after it.
struct StoreScreenTests : ::testing::Test {
    Application::Testing::AppLogCapture log;
    StoreViewsFixture f;
};

TEST_F(StoreScreenTests, OpeningOnATabSwitchesToItTwoFramesLaterAndTheLockIsHeldOnceUntilClose) {
    // The tab asked for, the panel expected in front, and how many tap sounds the opening makes.
    // DiveVoded has no visible tab, so Offers comes forward instead, yet one tap is still heard;
    // Any also ends on Offers, but without a sound.
    struct Row {
        StoreType type;
        StoreType front;
        int taps;
    };
    const std::vector<Row> rows = {
        {StoreType::Coins, StoreType::Coins, 1},
        {StoreType::DiveVoded, StoreType::Offers, 1},
        {StoreType::Any, StoreType::Offers, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Framework::StoreTypeName(row.type));
        // A fixture for each row, so the sounds and the locks are counted from zero. With the
        // shared one, the second row would also see the first row's tap.
        StoreViewsFixture x;
        x.store->catalogName = "Spring catalogue";
        StorePopupView& view = x.OpenStore(row.type);
        EXPECT_TRUE(Shown(view, row.front));
        EXPECT_EQ(view._tierText->Text(), "Spring catalogue");
        EXPECT_EQ(Count(x.tokens.audio->calls, "PlaySound(ButtonTap"), row.taps);
        EXPECT_FALSE(Shown(view, StoreType::DiveVoded));
        EXPECT_FALSE(TabShown(view, StoreType::DiveVoded));
        view.Open(row.type, false);
        EXPECT_EQ(x.overlay->locks, 1) << "a second opening takes no second count";
        view.Close();
        // One Close brings the count back to zero after two calls of Open, because the second call
        // added nothing to it.
        EXPECT_EQ(x.overlay->locks, 0);
    }
    // The log spans all the rows, so one matching line from any of them is enough here. The text
    // matched is only the start of the event, and more properties may follow it.
    EXPECT_THAT(log.Analytics(), Contains(HasSubstr("store_visit, [[store_exit: True]")));
}

TEST_F(StoreScreenTests, TheLuckyAndPacksTabsShowOnlyWhenThePlayerCanBuyThere) {
    // The first three flags are the conditions set up, the last two the tabs expected. The lucky
    // tab depends on lucky daub alone; the packs tab needs both an album and a pack in the
    // catalogue. Each row after the first takes away one condition, so a wrong tab points at its
    // cause.
    struct Row {
        const char* name;
        bool luckyDaub;
        bool album;
        bool packSold;
        bool lucky;
        bool packs;
    };
    const std::vector<Row> rows = {
        {"everything", true, true, true, true, true},
        {"lucky daub off", false, true, true, false, true},
        {"no album", true, false, true, true, false},
        {"no pack sold", true, true, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StoreViewsFixture x;
        x.luckyDaub->isLuckyDaubEnabled = row.luckyDaub;
        // The fixture starts with an album and with an empty catalogue, so the album has to be
        // taken away while the pack has to be added.
        if (!row.album) {
            x.moments->album = nullptr;
        }
        if (row.packSold) {
            x.Stock("com.tovak.pack.2", 0, 4.99f);
        }
        StorePopupView& view = x.OpenStore();
        EXPECT_EQ(TabShown(view, StoreType::LuckyCoins), row.lucky);
        EXPECT_EQ(TabShown(view, StoreType::Packs), row.packs);
    }
}

TEST_F(StoreScreenTests, ATabSendsItsEventAfterTheFirstOnWithItsPlacement) {
    StorePopupView& view = f.OpenStore(StoreType::Coins);
    // The tab is changed through its toggle, as a player would do it. A frame is run before the
    // panels are compared.
    view._toggles[Index(StoreType::PowerUps)]->SetIsOn(true);
    f.Frames(1);
    EXPECT_TRUE(Shown(view, StoreType::PowerUps));
    EXPECT_FALSE(Shown(view, StoreType::Coins));
    view._toggles[Index(StoreType::AutoDaubs)]->SetIsOn(true);
    // No frame runs between the toggle and this check, so the placement has to be set as the tab
    // is switched on, not on a later update.
    EXPECT_EQ(Logging::PropertyText(*Logging::GlobalContext::Get("placement")), "store_daub_hints");
    const std::vector<std::string> sent = log.Analytics();
    EXPECT_EQ(Count(sent, "coins_tab_open"), 0) << "the opening's own tab is the initial state";
    // Each tab keeps a count of its own: the power-ups were opened first and the daub hints
    // second, yet both report 1. The counts start afresh because the fixture gives the analytics
    // its own preferences file.
    EXPECT_EQ(Count(sent, "power_up_tab_open, [[action_count: 1]]"), 1);
    EXPECT_EQ(Count(sent, "daub_hint_tab_open, [[action_count: 1]]"), 1);
}

TEST_F(StoreScreenTests, ThePriceIsThePlatformsTextAndWithoutOneTheItemCannotBeBought) {
    f.Stock("com.tovak.coins.1", 5000, 0.99f);
    f.Stock("com.tovak.coins.2", 25000, 4.99f);
    f.store->localizedPrices["com.tovak.coins.1"] = "0,99 €";
    // An entry without a value stands for a product the platform gives no price for. The
    // catalogue's 4.99 is still there, so the empty label checked below shows that the number is
    // not used in its place.
    f.store->localizedPrices["com.tovak.coins.2"] = std::nullopt;
    StorePopupView& view = f.OpenStore(StoreType::Coins);
    StoreItemView& euro = Item(view, StoreType::Coins, "com.tovak.coins.1");
    StoreItemView& unpriced = Item(view, StoreType::Coins, "com.tovak.coins.2");
    EXPECT_EQ(euro._defaultPriceLabel->Text(), "0,99 €");
    // The amount is written with grouped thousands: 5000 becomes "5,000".
    EXPECT_EQ(euro._discountAmountLabel->Text(), "5,000");
    EXPECT_TRUE(euro._buyButton->Interactable());
    EXPECT_EQ(unpriced._defaultPriceLabel->Text(), "");
    EXPECT_FALSE(unpriced._buyButton->Interactable());
    // Interactable(true) on the panel reaches all its tiles, and a tile without a price must still
    // refuse it.
    view._stores[Index(StoreType::Coins)]->Interactable(true);
    EXPECT_FALSE(unpriced._buyButton->Interactable()) << "unlocking the panel does not price it";
    EXPECT_EQ(Count(log.Lines(), "no platform price for 'com.tovak.coins.2'"), 1);
    // Only two coin products are stocked. The tab's list names a third, which is logged once and
    // passed over without stopping the rest.
    EXPECT_EQ(Count(log.Lines(), "Cannot find Store Item for 'com.tovak.coins.3', ignored."), 1);
}

TEST_F(StoreScreenTests, BadgesFollowTheItemsSaleData) {
    auto item = f.Stock("com.tovak.coins.1", 5000, 0.99f);
    // Three separate marks on one tile: the bonus of 25 is shown as "25%", the label as it stands,
    // and the default amount of 4000 as "4,000".
    item->data.bonus_ = 25;
    item->data.label_ = "BEST";
    item->data.amountDefault_ = 4000;
    auto plain = f.Stock("com.tovak.coins.2", 25000, 4.99f);
    // Zero is written outright, since a zero old price is itself the case under test.
    plain->data.priceDefault_ = 0;
    StorePopupView& view = f.OpenStore(StoreType::Coins);
    StoreItemView& sale = Item(view, StoreType::Coins, "com.tovak.coins.1");
    EXPECT_EQ(sale._bonusAmountLabel->Text(), "25%");
    EXPECT_TRUE(sale._bonusBadge->ActiveSelf());
    EXPECT_EQ(sale._label->Text(), "BEST");
    EXPECT_EQ(sale._defaultAmountLabel->Text(), "4,000");
    StoreItemView& regular = Item(view, StoreType::Coins, "com.tovak.coins.2");
    EXPECT_FALSE(regular._oldPriceBadge->ActiveSelf()) << "a PriceDefault of 0 shows no old price";
    EXPECT_FALSE(regular._bonusBadge->ActiveSelf());
    // The label's object is switched off, which is more than an empty text.
    EXPECT_FALSE(regular._defaultAmountLabel->Object().ActiveSelf());
}

TEST_F(StoreScreenTests, ABuyLocksItsPanelUntilTheCongratulationOrTheFailure) {
    f.Stock("com.tovak.coins.2", 25000, 4.99f);
    f.Stock("com.tovak.coins.1", 5000, 0.99f);
    StorePopupView& view = f.OpenStore(StoreType::Coins);
    StoreItemView& pack = Item(view, StoreType::Coins, "com.tovak.coins.2");
    StoreItemView& other = Item(view, StoreType::Coins, "com.tovak.coins.1");

    pack._buyButton->Press();
    // An ASSERT, because the next line reads the first purchase and must not run on an empty list.
    ASSERT_EQ(f.store->purchases.size(), 1u);
    EXPECT_EQ(f.store->purchases[0].productId, "com.tovak.coins.2");
    // The other tile was not pressed, so this shows that the lock covers the whole panel. It holds
    // until the fake's Finish reports the result.
    EXPECT_FALSE(other._buyButton->Interactable());
    f.store->Finish(false);
    EXPECT_TRUE(other._buyButton->Interactable()) << "a failure brings the panel back";
    // A failed purchase ends without a congratulation, so the list is still empty when the second
    // press begins.
    EXPECT_THAT(f.economyPopUps->record->shown, ::testing::IsEmpty());

    pack._buyButton->Press();
    f.store->Finish(true);
    EXPECT_THAT(f.economyPopUps->record->shown, ::testing::ElementsAre("StoreCongrats"));
    // No frame is run after Finish(true), so with the fake pop-ups the congratulation ends inside
    // that call and the panel is already unlocked.
    EXPECT_TRUE(other._buyButton->Interactable()) << "back once the congratulation's step has ended";
    // Two lines for two presses: the log and the button event are written for the failed attempt
    // as well as for the one that went through.
    EXPECT_EQ(Count(log.Lines(), "StorePopUpView::ItemBuy(): com.tovak.coins.2"), 2);
    EXPECT_EQ(Count(log.Analytics(), "store_button_pressed, [[shop_item_id: com.tovak.coins.2]]"), 2);
    EXPECT_EQ(Count(log.Analytics(), "bundle_pack_purchase"), 0) << "only offers send it";
}

TEST_F(StoreScreenTests, AnAutoDaubBuyBelowTheFreeLevelOnlySaysSo) {
    f.Stock("com.tovak.autodaub.1", 0, 1.99f)->displayName = "24 HOURS";
    // Daub hints are free up to level 10. At level 4 a press gives a message in place of a
    // purchase; at level 10 the player is no longer below the limit and the same press buys.
    f.tokens.inventory->freeAutoDaubLevel = 10;
    f.tokens.inventory->level.SetValue(4);
    StorePopupView& view = f.OpenStore(StoreType::AutoDaubs);
    // The cast to a reference throws if the tab was built with another kind of tile, so the fields
    // below are never read from the wrong type.
    auto& item = dynamic_cast<AutoDaubItemView&>(Item(view, StoreType::AutoDaubs, "com.tovak.autodaub.1"));
    EXPECT_EQ(item._titleLabel->Text(), "24 HOURS");
    EXPECT_TRUE(item._fadeElements[0]->Object().ActiveSelf());
    item._buyButton->Press();
    EXPECT_THAT(f.store->purchases, ::testing::IsEmpty());
    // ElementsAre with one matcher also demands that exactly one message was shown.
    EXPECT_THAT(f.generic->shown,
                ::testing::ElementsAre(HasSubstr("You currently have FREE daub hint activated until Level 10")));

    f.tokens.inventory->level.SetValue(10);
    // Fills the tiles again at the new level. The item reference is used afterwards, so the test
    // relies on Populate keeping the same tile objects.
    view._stores[Index(StoreType::AutoDaubs)]->Populate();
    EXPECT_FALSE(item._fadeElements[0]->Object().ActiveSelf());
    item._buyButton->Press();
    EXPECT_EQ(f.store->purchases.size(), 1u);
}

TEST_F(StoreScreenTests, ThePowerUpsPanelShowsWhatThePlayerHoldsAndCoinProductsCostCoins) {
    auto soft = f.Stock("com.tovak.powerups.5", 0, 0);
    // Stock gives every item a real-money price. It is removed here so that the 1500 coins are the
    // only price left, which makes the tile a soft-currency one.
    soft->price.reset();
    soft->coinsPrice = 1500;
    soft->displayName = "3 DOUBLE DAUBS";
    f.tokens.inventory->items[Api::DoubleDaubBooster] = 7;
    StorePopupView& view = f.OpenStore(StoreType::PowerUps);
    StoreItemView& item = Item(view, StoreType::PowerUps, "com.tovak.powerups.5");
    EXPECT_TRUE(item.IsSoftCurrency());
    EXPECT_EQ(item._defaultPriceLabel->Text(), "1,500");
    // The amount is 0, and the tile shows the product's name where a coin tile shows its number.
    EXPECT_EQ(item._discountAmountLabel->Text(), "3 DOUBLE DAUBS");
    auto& panel = dynamic_cast<StorePowerUpView&>(*view._stores[Index(StoreType::PowerUps)]);
    // Position 1 of the strip is the double daub, in the order the names test below fixes: single,
    // double, triple, instant, coins.
    EXPECT_EQ(panel._powerUpItems[1]->_amountLabel->Text(), "7");
    item._buyButton->Press();
    ASSERT_EQ(f.store->purchases.size(), 1u);
    EXPECT_TRUE(f.store->purchases[0].softCurrency);
}

// The store covers the top bar, so its header shows the coins and bingo credits held, on one line inside
// their boxes up to eight digits, and follows the inventory.
TEST_F(StoreScreenTests, TheHeaderShowsTheCoinsAndCreditsHeldAndFollowsTheInventory) {
    // Set before the opening, so the first two checks cover what the header shows at once; the
    // loop then covers changes while it is open.
    f.tokens.inventory->coins.SetValue(12740);
    f.tokens.inventory->bingoCredits.SetValue(635);
    StorePopupView& view = f.OpenStore(StoreType::Coins);
    ASSERT_TRUE(view._coinsAmount && view._bingoCreditsAmount);
    EXPECT_EQ(view._coinsAmount->Text(), "12,740");
    EXPECT_EQ(view._bingoCreditsAmount->Text(), "635");
    // The two ends of the range: nothing held must read "0" and not be blank, and eight digits
    // give the widest text the boxes have to take.
    for (const std::int64_t held : {std::int64_t{0}, std::int64_t{99'999'999}}) {
        f.tokens.inventory->coins.SetValue(held);
        f.tokens.inventory->bingoCredits.SetValue(held);
        // Raised after both values are set, so a listener that reads the inventory on this signal
        // finds the new coins and the new credits together.
        f.tokens.inventory->inventoryChanged.Raise();
        for (const Engine::AText* text : {view._coinsAmount.Get(), view._bingoCreditsAmount.Get()}) {
            EXPECT_EQ(text->Text(), held == 0 ? "0" : "99,999,999");
            // The preferred width is what the text needs on one line. If it exceeded the box, the
            // number would wrap or run over the edge.
            EXPECT_LE(text->PreferredWidth(), text->Object().TransformAs<Engine::RectTransform>().Width())
                << held;
        }
    }
}

// The holdings strip tells its five power-ups apart by mark and name; a coin price carries the coin.
TEST_F(StoreScreenTests, ThePowerUpsAreToldApartAndACoinPriceShowsTheCoin) {
    f.Stock("com.tovak.powerups.3", 0, 4.99f);
    auto soft = f.Stock("com.tovak.powerups.5", 0, 0);
    soft->price.reset();
    soft->coinsPrice = 1500;
    StorePopupView& view = f.OpenStore(StoreType::PowerUps);
    auto& panel = dynamic_cast<StorePowerUpView&>(*view._stores[Index(StoreType::PowerUps)]);
    std::vector<const Engine::Sprite*> marks;
    std::vector<std::string> names;
    for (const auto& owned : panel._powerUpItems) {
        marks.push_back(owned->Object().Find("IMG_Icon")->GetComponent<Engine::Image>()->Sprite().get());
        names.push_back(owned->Object().Find("TMP_Name")->GetComponent<Engine::Label>()->Text());
    }
    std::vector<const Engine::Sprite*> distinct = marks;
    // Sorting puts equal pointers side by side, which std::unique needs; it returns the end only
    // if no two neighbours match. Two missing sprites would both be null and would fail as a
    // repeat.
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(names, (std::vector<std::string>{"SINGLE", "DOUBLE", "TRIPLE", "INSTANT", "COINS"}));

    struct Case {
        const char* id;
        bool coin;
    };
    for (const Case& c : {Case{"com.tovak.powerups.3", false}, Case{"com.tovak.powerups.5", true}}) {
        SCOPED_TRACE(c.id);
        const Engine::SceneObject& button = Item(view, StoreType::PowerUps, c.id)._buyButton->Object();
        // The coin belongs to the price button, so it is looked for there. It must be absent from
        // the real-money tile as well as present on the other.
        EXPECT_EQ(button.Find("IMG_Coin") != nullptr, c.coin);
    }
}

TEST_F(StoreScreenTests, APurchaseThatCompletesLaterShowsItsCongratulationButASubscriptionDoesNot) {
    f.Stock("com.tovak.coins.3", 60000, 9.99f);
    f.OpenStore();
    // Only coins.3 is stocked. The other two are a membership and a coin product the catalogue
    // does not hold; both are logged as completed, but neither is congratulated.
    for (const char* id : {"com.tovak.membership.1", "com.tovak.coins.3", "com.tovak.coins.9"}) {
        auto result = std::make_shared<FakePurchaseResult>();
        result->id = id;
        f.store->pendingPurchaseCompleted.Raise(result);
    }
    EXPECT_THAT(f.economyPopUps->record->shown, ::testing::ElementsAre("StoreCongrats"))
        << "only the one the catalogue has";
    EXPECT_EQ(Count(log.Lines(), "StorePopUpView::OnPendingItemBought(): "), 3);
}

TEST_F(StoreScreenTests, ASaleMarkShowsOnceTheCatalogueIsInWhileItsTabOrTheStoreHasASale) {
    auto mark = Engine::SceneTemplate::Create<Engine::RectTransform>("SaleMark");
    // The tab is set on the template's root, so the copy made from it already knows its tab when
    // it starts.
    mark->Root().AddComponent<StoreSaleView>()._storeType = StoreType::Coins;
    f.store->saleTypes.insert(StoreType::Coins);
    auto& coins = f.MakeStore<StoreSaleView>(mark);
    f.Frames(1);
    EXPECT_TRUE(coins.Object().ActiveSelf());
    // Emptying the set tells nobody. The mark looks again when the catalogue event is raised, and
    // it hides within that call, as no frame is run before the check.
    f.store->saleTypes.clear();
    f.store->onCatalogInitialized.Raise();
    EXPECT_FALSE(coins.Object().ActiveSelf());
}

TEST_F(StoreScreenTests, TheHolderBuildsThePopUpOnOpeningShowsItAFrameLaterAndReleasesIt015SecondsAfterClose) {
    auto types = std::make_shared<Engine::AssetTypeRegistry>();
    // The assets load on the fixture's own loop, so a load moves forward only while the test runs
    // frames.
    Engine::AssetSystem assets{f.tokens.driver.Loop(), types};
    auto catalog = std::make_shared<Engine::AssetCatalog>();
    EconomyTemplates::Add(*catalog);
    assets.AddCatalog(catalog);
    auto holderTemplate = Engine::SceneTemplate::Create<Engine::RectTransform>("StorePopUpHolder");
    holderTemplate->Root().AddComponent<StorePopupViewHolder>();
    auto& holder = f.MakeStore<StorePopupViewHolder>(holderTemplate);
    // Lets the holder start before onOpen is raised, as an event raised earlier would find nobody
    // listening.
    f.Frames(1);
    f.Stock("com.tovak.coins.1", 5000, 0.99f);

    f.store->onOpen.Raise(StoreType::Coins, false);
    StorePopupView* first = nullptr;
    // Loading may take several frames, so the loop waits up to five. It stops at the first frame
    // that has a pop-up, because the next checks need to see it before it is shown.
    for (int frame = 0; frame < 5 && first == nullptr; ++frame) {
        f.Frames(1);
        first = holder.Popup();
    }
    ASSERT_NE(first, nullptr) << "the template loads";
    EXPECT_FALSE(first->Object().ActiveSelf()) << "built inactive";
    f.Frames(1);
    EXPECT_TRUE(first->Object().ActiveSelf());
    EXPECT_EQ(f.overlay->locks, 1);
    StoreItemView& coins = Item(*first, StoreType::Coins, "com.tovak.coins.1");
    EXPECT_EQ(coins.StoreItem(), nullptr) << "filled one frame after it shows";
    f.Frames(1);
    EXPECT_NE(coins.StoreItem(), nullptr);

    f.store->onOpen.Raise(StoreType::Offers, false);
    EXPECT_EQ(holder.Popup(), first) << "an open pop-up is opened again";
    EXPECT_EQ(f.overlay->locks, 1);

    first->Close();
    // The lock goes with Close itself and does not wait for the pop-up to be released.
    EXPECT_EQ(f.overlay->locks, 0);
    // The two runs fall on either side of the 0.15 seconds: after 0.1 the pop-up must still be
    // held, after 0.2 it must be gone. From then on the first pointer must not be used.
    f.Run(0.1);
    EXPECT_EQ(holder.Popup(), first);
    f.Run(0.1);
    EXPECT_EQ(holder.Popup(), nullptr) << "released 0.15 s after it closed";

    f.store->onOpen.Raise(StoreType::Offers, false);
    f.Frames(3);
    ASSERT_NE(holder.Popup(), nullptr);
    // Comparing the address with the old one would prove nothing, as a new object may be given the
    // same memory. Being open is what tells the new pop-up from the closed one.
    EXPECT_FALSE(holder.Popup()->IsClosed()) << "a fresh pop-up for the next opening";
    EXPECT_EQ(f.overlay->locks, 1);
}

}  // namespace
}  // namespace Tovak::Application::Views
