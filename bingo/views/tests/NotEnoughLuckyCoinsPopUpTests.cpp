/*
 * Checks the pop-up that offers packs of lucky coins when the player has too few. The fixture
 * stocks a fake store catalogue, opens the pop-up through the service and finds its view, so a
 * test starts with the pop-up open. Tests press a pack's buy button and end the purchase
 * themselves with Finish, which lets them look at the list while a purchase is running. The three
 * buy buttons are locked and unlocked together, from the tap until the purchase fails or its coins
 * are collected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/views/popups/LuckyCoinsPackItemView.h"
#include "bingo/views/popups/NotEnoughLuckyCoinsPopUpTemplate.h"
#include "bingo/views/popups/NotEnoughLuckyCoinsPopUpView.h"
#include "bingo/views/tests/AnalyticsCapture.h"
#include "bingo/views/tests/BingoPopUpFixture.h"
#include "economy/contracts/store/StoreView.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/logging/testing/LogCapture.h"

namespace Tovak::BingoClient {
namespace {

using Application::StoreItemView;
using Pack = NotEnoughLuckyCoinsPopUpTemplate::Pack;

constexpr const char* Name = "NotEnoughLuckyCoinsPopUp";

// The pop-up opened by the scene's gatekeeper over a catalogue with the two smaller packs.
struct NotEnoughLuckyCoinsPopUpTests : ::testing::Test {
    Testing::BingoPopUpFixture s;
    // Built from the scene's driver, so it has to be declared after the fixture that owns the
    // driver.
    Testing::AnalyticsCapture analytics{s.f.driver, Testing::AnalyticsCapture::ConfigWithConsole};
    Testing::Answers answer;
    // Points into the scene and owns nothing; once the pop-up has closed it must not be used.
    NotEnoughLuckyCoinsPopUpView* view = nullptr;

    NotEnoughLuckyCoinsPopUpTests() {
        // Stocked before the pop-up opens, since opening is what matches packs to catalogue items.
        // The third pack is left out on purpose.
        Stock({"com.tovak.luckycoins.50", "com.tovak.luckycoins.150"}, {1.99f, 4.99f});
        answer.Watch(s.service->ShowNotEnoughLuckyCoinsPopUp());
        s.Frames(3);
        view = s.Find<NotEnoughLuckyCoinsPopUpView>(Name);
    }
    // The lists run in parallel, and the index also picks the amount from the template's packs.
    // Ids therefore have to follow the template's order, with a price for each and no more ids
    // than packs.
    void Stock(const std::vector<std::string>& ids, const std::vector<float>& prices) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            auto item = std::make_shared<Application::FakeCatalogItem>(ids[i]);
            item->price = prices[i];
            item->amount = NotEnoughLuckyCoinsPopUpTemplate::Packs[i].amount;
            s.storeViewModel->catalogItems[ids[i]] = item;
        }
    }
    LuckyCoinsPackItemView& Pack(std::size_t index) const {
        // A bad index or an item of another type throws here, so the test fails at once and does
        // not read a wrong object.
        return dynamic_cast<LuckyCoinsPackItemView&>(*view->_store->_items.at(index));
    }
    std::vector<bool> Interactable() const {
        std::vector<bool> states;
        for (const auto& item : view->_store->_items) {
            states.push_back(item->_buyButton->Interactable());
        }
        return states;
    }
};

TEST_F(NotEnoughLuckyCoinsPopUpTests, OpeningFillsThePacksTheCatalogueKnowsAndHidesTheOthers) {
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(s.IsOpen(Name));
    ASSERT_EQ(view->_store->_items.size(), std::size(NotEnoughLuckyCoinsPopUpTemplate::Packs));
    struct Row {
        const char* price;
        bool shown;
    };
    // The third row is the pack missing from the catalogue: hidden and without a price. Its amount
    // label is still filled, because amounts come from the template and not from the store.
    const std::vector<Row> rows = {{"$1.99", true}, {"$4.99", true}, {"", false}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Pack(i)._defaultPriceLabel->Text(), rows[i].price) << i;
        EXPECT_EQ(Pack(i).Object().ActiveSelf(), rows[i].shown) << i;
        EXPECT_EQ(Pack(i)._discountAmountLabel->Text(),
                  std::to_string(NotEnoughLuckyCoinsPopUpTemplate::Packs[i].amount))
            << i;
    }
    EXPECT_EQ(Pack(1).StoreItem()->Id(), "com.tovak.luckycoins.150");
    EXPECT_EQ(Pack(2).StoreItem(), nullptr);
    EXPECT_TRUE(s.console.Contains(Framework::ConsoleLevel::Error,
                                   "Cannot find Store Item for 'com.tovak.luckycoins.400', ignored."));
}

TEST_F(NotEnoughLuckyCoinsPopUpTests, ATapBuysThePackAndTheListWaitsForThePurchaseAndItsCollect) {
    ASSERT_NE(view, nullptr);
    Pack(1)._buyButton->Press();
    // Asserted because the next lines index the first purchase.
    ASSERT_EQ(s.storeViewModel->purchases.size(), 1u);
    EXPECT_EQ(s.storeViewModel->purchases[0].productId, "com.tovak.luckycoins.150");
    EXPECT_FALSE(s.storeViewModel->purchases[0].softCurrency);
    EXPECT_EQ(analytics.Sent(Framework::AnalyticsHook::store_button_pressed).size(), 1u);
    EXPECT_NE(
        analytics.Sent(Framework::AnalyticsHook::store_button_pressed)[0].find("com.tovak.luckycoins.150"),
        std::string::npos);
    EXPECT_TRUE(s.console.Contains(Framework::ConsoleLevel::Warning,
                                   "NotEnoughLuckyCoinsPopUpView::ItemBuy(): com.tovak.luckycoins.150"));
    EXPECT_EQ(Interactable(), (std::vector<bool>{false, false, false})) << "locked while the purchase runs";

    // No frame is stepped between the failure and the check, so the unlock cannot depend on an
    // animation or a later update.
    s.storeViewModel->Finish(false);
    EXPECT_EQ(Interactable(), (std::vector<bool>{true, true, true})) << "a failure unlocks at once";

    Pack(0)._buyButton->Press();
    s.storeViewModel->Finish(true);
    EXPECT_TRUE(Pack(0)._collectAnimation->IsPlaying());
    // The collect animation is still running after 0.3 s and over after 0.6 s and two frames.
    // Success alone does not unlock the list; the end of the collect does.
    s.f.driver.Step(Core::TimeSpan::FromSeconds(0.3));
    EXPECT_EQ(Interactable(), (std::vector<bool>{false, false, false})) << "the coins are still collected";
    s.f.driver.Step(Core::TimeSpan::FromSeconds(0.3));
    s.Frames(2);
    EXPECT_EQ(Interactable(), (std::vector<bool>{true, true, true}));
    // The failed purchase and the successful one; no tap was counted twice.
    EXPECT_EQ(s.storeViewModel->purchases.size(), 2u);
    EXPECT_TRUE(s.IsOpen(Name)) << "buying leaves the pop-up open";
}

// The purchase outlives the view that began it. The extra second is longer than the collect
// animation, so a callback still aimed at the destroyed pack would have run by the end.
TEST_F(NotEnoughLuckyCoinsPopUpTests, APurchaseEndingAfterThePopUpHasGoneTouchesNothing) {
    ASSERT_NE(view, nullptr);
    Pack(0)._buyButton->Press();
    view->Close();
    s.FinishClosing();
    EXPECT_EQ(s.Find(Name), nullptr);
    s.storeViewModel->Finish(true);
    s.f.driver.Step(Core::TimeSpan::FromSeconds(1));
    // The one answer is for the pop-up itself, and the late purchase must not add another.
    EXPECT_EQ(answer.count, 1);
}

}  // namespace
}  // namespace Tovak::BingoClient
