// The golden ball drop pop-up's offer when a drop is refused: the store's token bundle with its token amount
// and price, bought for real money; a success shows the store's congratulation, fetches the event again for
// the balance and marks the offer bought; a failure or a bundle the store lacks changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/testing/FakeEconomyPopUps.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/popups/GenericPopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/views/goldenball/GoldenBallDropPopupView.h"
#include "liveops/views/tests/GoldenBallDropPopUpFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Views {
namespace {

using Application::FakeOfferItem;

// Presses a drop button with too few tokens and follows the offer this opens through to the
// store's answer. The constructor binds three economy fakes and sets a balance that can't pay for
// a drop, StockBundle puts the bundle in the store, and RefusedDrop presses the button and returns
// the open offer. The fakes record purchases, shown pop-ups and calls, and the test gives the
// store's answer itself through Finish. That lets the checks look at the state both before and
// after the answer.
class GoldenBallNotEnoughFundsTest : public Testing::GoldenBallDropPopUpFixture {
protected:
    GoldenBallNotEnoughFundsTest() {
        container.Bind<Application::IStoreViewModel>().FromInstance(
            std::static_pointer_cast<Application::IStoreViewModel>(store));
        container.Bind<Application::ISpecialOfferViewModel>().FromInstance(
            std::static_pointer_cast<Application::ISpecialOfferViewModel>(offers));
        container.Bind<Application::IEconomyPopUps>().FromInstance(
            std::static_pointer_cast<Application::IEconomyPopUps>(popUps));
        // 5 tokens at x2 with 3 balls a drop: a drop is refused.
        model->balance = 5;
        // A drop then costs 2 x 3 = 6 tokens, one more than the balance of 5.
        model->multiplierIndex = 1;
    }

    void StockBundle() {
        // Takes its id from the pop-up's own constant, so that the stocked item is the one the
        // pop-up looks for.
        auto bundle = std::make_shared<FakeOfferItem>(std::string(GoldenBallDropPopupView::StoreBundleId));
        Api::RewardItem& tokens = bundle->bundled.emplace_back();
        tokens.set_item_id(Api::GoldenBallTokens);
        tokens.set_amount(50);
        bundle->price = 4.99f;
        store->items[bundle->id] = bundle;
    }

    // The drop refused by the middle tube's button, and the offer it opened (null when none).
    Framework::GenericPopUpView* RefusedDrop(GoldenBallDropPopupView& view) {
        view._dropBallButtons[1]->OnClick().Raise();
        Wait(0.5);
        Framework::GenericPopUpView* offer = view.NotEnoughFundsPopUp();
        // An offer object that exists but is inactive or closed counts as none, so a non-null
        // result means the offer is open now.
        return offer != nullptr && offer->Object().ActiveInHierarchy() && !offer->IsClosed() ? offer
                                                                                             : nullptr;
    }

    std::shared_ptr<Application::FakeStoreViewModel> store =
        std::make_shared<Application::FakeStoreViewModel>();
    std::shared_ptr<Application::FakeSpecialOfferViewModel> offers =
        std::make_shared<Application::FakeSpecialOfferViewModel>();
    std::shared_ptr<Application::FakeEconomyPopUps> popUps =
        std::make_shared<Application::FakeEconomyPopUps>();
};

TEST_F(GoldenBallNotEnoughFundsTest, TheOfferSellsTheBundleAndABoughtOneBringsTheServersBalance) {
    StockBundle();
    GoldenBallDropPopupView& view = Open();
    Framework::GenericPopUpView* offer = RefusedDrop(view);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Text->_titleText->Text(), "50");
    EXPECT_EQ(offer->Text->_confirmButtonText->Text(), "$4.99");
    EXPECT_EQ(Controls(view), std::vector<bool>(6, true)) << "the refused drop frees the controls";
    Shoot("golden-ball-not-enough-funds");

    offer->Confirm();
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].productId, GoldenBallDropPopupView::StoreBundleId);
    EXPECT_FALSE(store->purchases[0].softCurrency) << "a real-money purchase";
    EXPECT_EQ(model->fetches, 0) << "nothing before the store answers";

    // Set before the store answers, because the success triggers the fetch that brings these
    // tokens: 5 + 50 = 55 on the balance text.
    model->added = 50;
    store->Finish(true);
    Wait(0.1);
    EXPECT_EQ(popUps->record->shown, std::vector<std::string>{"StoreCongrats"});
    EXPECT_EQ(model->fetches, 1);
    EXPECT_EQ(view._balanceText->Text(), "55");
    EXPECT_EQ(*offers->calls,
              std::vector<std::string>{"ApplyOfferPurchase(" +
                                       std::string(GoldenBallDropPopupView::StoreBundleId) + ")"});

    // A second refusal reuses the same offer.
    model->balance = 5;
    // An equal pointer also shows that the offer opened again, as RefusedDrop returns null for a
    // closed one.
    EXPECT_EQ(RefusedDrop(view), offer);
}

TEST_F(GoldenBallNotEnoughFundsTest, AFailedPurchaseOrABundleTheStoreLacksChangesNothing) {
    for (const bool stocked : {true, false}) {
        SCOPED_TRACE(stocked ? "a failed purchase" : "no bundle in the store");
        // The store outlives each round, so the bundle stocked in the first must go before the
        // round without one.
        store->items.clear();
        if (stocked) {
            StockBundle();
        }
        GoldenBallDropPopupView& view = Open();
        Framework::GenericPopUpView* offer = RefusedDrop(view);
        EXPECT_EQ(offer != nullptr, stocked);
        EXPECT_EQ(Controls(view), std::vector<bool>(6, true));
        if (offer != nullptr) {
            offer->Confirm();
            store->Finish(false);
            Wait(0.1);
        }
        EXPECT_TRUE(popUps->record->shown.empty());
        EXPECT_EQ(model->fetches, 0);
        EXPECT_TRUE(offers->calls->empty());
        EXPECT_EQ(view._balanceText->Text(), "5");
        // Each round opens its own pop-up, so the old one is destroyed and given time to go before
        // the next opens.
        view.Object().Destroy();
        Wait(0.1);
    }
}

}  // namespace
}  // namespace Tovak::Views
