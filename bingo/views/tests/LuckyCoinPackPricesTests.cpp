#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "bingo/views/popups/NotEnoughLuckyCoinsPopUpView.h"
#include "bingo/views/tests/BingoPopUpFixture.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "economy/contracts/store/StoreItemView.h"
#include "economy/contracts/store/StoreView.h"

namespace Tovak::BingoClient {
namespace {

// The lucky-coin packs show the price text the platform store gives, never one made of the catalogue's
// dollars; a pack the platform does not price shows none and has no buy button.
TEST(LuckyCoinPackPricesTests, PacksShowThePlatformsLocalizedPriceText) {
    Testing::BingoPopUpFixture s;
    for (const char* id : {"com.tovak.luckycoins.50", "com.tovak.luckycoins.150"}) {
        s.storeViewModel->items[id] = std::make_shared<Application::FakeStoreItem>(id, 1.99f);
    }
    s.storeViewModel->localizedPrices["com.tovak.luckycoins.50"] = "0,99 €";
    s.storeViewModel->localizedPrices["com.tovak.luckycoins.150"] = std::nullopt;
    Testing::Answers answer;
    answer.Watch(s.service->ShowNotEnoughLuckyCoinsPopUp());
    s.Frames(3);
    auto* view = s.Find<NotEnoughLuckyCoinsPopUpView>("NotEnoughLuckyCoinsPopUp");
    ASSERT_NE(view, nullptr);
    const Application::StoreItemView& priced = *view->_store->_items.at(0);
    const Application::StoreItemView& unpriced = *view->_store->_items.at(1);
    EXPECT_EQ(priced._defaultPriceLabel->Text(), "0,99 €");
    EXPECT_TRUE(priced._buyButton->Object().ActiveSelf());
    EXPECT_EQ(unpriced._defaultPriceLabel->Text(), "");
    EXPECT_FALSE(unpriced._buyButton->Object().ActiveSelf());
}

}  // namespace
}  // namespace Tovak::BingoClient
