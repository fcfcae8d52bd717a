// The pull-tab party's pop-up: it opens once its configuration has come (and closes when the fetch brings
// none), buys cards one purchase at a time, shows the next card to open with a slide (a change during a slide
// rebuilt once at its end) and goes back to the shop once every card is open. Pictures of the shop at each
// amount and of a Gold card.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/views/pulltab/PullTabCardItemView.h"
#include "liveops/views/pulltab/PullTabPartyPopUpTemplate.h"
#include "liveops/views/pulltab/PullTabPartyPopupView.h"
#include "liveops/views/pulltab/PullTabRowItemView.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "liveops/views/tests/PullTabPopUpFixture.h"
#include "liveops/views/tests/PullTabTestRows.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/rx/Subject.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/common/PullTabCard.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Tovak::Views::PullTabPartyPopupView;
using Tovak::Views::Testing::Row;
using Screen = PullTabPartyPopupView::ScreenState;

class PullTabPartyPopUpTest : public PullTabPopUpFixture, public ::testing::Test {};

TEST_F(PullTabPartyPopUpTest, OpenedBeforeItsConfigurationItOpensOnceItArrives) {
    Rx::Subject<Rx::Unit> config;
    model->eventConfigReply = config;
    PullTabPartyPopupView& view = Open();
    EXPECT_FALSE(view.IsInitialized());
    EXPECT_FALSE(view._cardsShopContainer->Object().ActiveSelf()) << "nothing shows before the configuration";
    config.OnNext(Rx::Unit());
    config.OnCompleted();
    Wait(0.6);
    EXPECT_TRUE(view.IsInitialized());
    EXPECT_EQ(view.Screen(), Screen::Shop);
    EXPECT_TRUE(view._cardsShopContainer->Object().ActiveSelf());
    EXPECT_FALSE(view.IsClosed());
    EXPECT_EQ(loading->loadingCalls, (std::vector<bool>{true, false}));
}

TEST_F(PullTabPartyPopUpTest, AConfigurationFetchEndingEmptyClosesIt) {
    model->eventConfigReply = Rx::Observable<>::Empty<Rx::Unit>();
    PullTabPartyPopupView& view = Open();
    EXPECT_TRUE(view.IsClosed());
    EXPECT_EQ(loading->loadingCalls, (std::vector<bool>{true, false})) << "the loading screen does not stay";
}

TEST_F(PullTabPartyPopUpTest, BuyTearEveryRowSlideToTheNextCardAndBackToTheShop) {
    Rx::Subject<IPullTabPartyViewModel::PurchaseReply> purchase;
    model->purchaseAnswer = purchase;
    PullTabPartyPopupView& view = Open();
    view._5CardsToggle->SetIsOn(true);
    EXPECT_EQ(view._buyRarePriceText->Text(), "50");
    view._buyCommonButton->OnClick().Raise();
    view._buyCommonButton->OnClick().Raise();  // while the purchase runs: nothing
    EXPECT_EQ(*model->calls, (std::vector<std::string>{"CollectPendingRewards", "PullTab GetEventConfig",
                                                       "PurchaseCard(0, 5)"}));
    Deal("card-1", Api::PullTabCardRarityCommon);
    Deal("card-2", Api::PullTabCardRarityCommon);
    purchase.OnNext(nullptr);
    purchase.OnCompleted();
    Changed();
    Wait(0.6);
    EXPECT_EQ(view.Screen(), Screen::Reveal);
    EXPECT_EQ(view.CurrentCardId(), "card-1");
    EXPECT_NE(view._cardsLeftText->Text().find(">2</color>"), std::string::npos);

    // A row torn through its drag handler asks the service.
    Tovak::Views::PullTabRowItemView& first = *view.RowViews(Api::PullTabCardRarityCommon)[0];
    first.DragHandler().OnBeginDrag({900, 700});
    first.DragHandler().OnDrag({300, 700});
    first.DragHandler().OnEndDrag({300, 700});
    EXPECT_EQ(model->calls->back(), "RevealRow(card-1, 1)");

    // The first card's rows all open: the service drops it and the same view slides in with the second.
    model->cards.Remove("card-1");
    Changed();
    Wait(0.3);
    Changed();  // two refreshes during the slide
    Changed();
    const int rebuilds = view.Rebuilds();
    Wait(0.6);
    EXPECT_EQ(view.CurrentCardId(), "card-2");
    EXPECT_EQ(view.Rebuilds(), rebuilds + 1) << "one rebuild once the slide has ended";
    EXPECT_NEAR(view._commonCardView->LocalScale().x, 1, 1e-5);

    model->cards.Remove("card-2");
    Changed();
    Wait(0.6);
    EXPECT_EQ(view.Screen(), Screen::Shop);
    EXPECT_TRUE(view.CurrentCardId().empty());
    EXPECT_FALSE(view._commonCardView->Object().ActiveSelf());
}

TEST_F(PullTabPartyPopUpTest, TheFirstVisitShowsThePracticeCardBehindTheRulesAndTearsItLocally) {
    model->isIntroSeen = false;
    model->pullTokens = 0;  // the balance reads 0 until the introduction is seen
    Deal("onboarding_card", Api::PullTabCardRarityCommon, 1);
    PullTabPartyPopupView& view = Open();
    EXPECT_EQ(model->calls->back(), "CreateOnboardingCard");
    EXPECT_TRUE(view._infoPanel->ActiveSelf());
    EXPECT_EQ(view._closeInfoText->Text(), "OPEN CARD!");
    EXPECT_FALSE(view._closeButton->Interactable());
    Changed();  // the service's CardsChanged for the practice card
    Wait(0.6);
    EXPECT_EQ(view.Screen(), Screen::Reveal);
    EXPECT_EQ(view.CurrentCardId(), "onboarding_card");
    view._closeInfoButton->OnClick().Raise();
    EXPECT_FALSE(view._infoPanel->ActiveSelf());
    EXPECT_EQ(view._closeInfoText->Text(), "GOT IT!");
    EXPECT_TRUE(view._closeButton->Interactable());
    Tovak::Views::PullTabRowItemView& second = *view.RowViews(Api::PullTabCardRarityCommon)[1];
    second.DragHandler().OnBeginDrag({900, 700});
    second.DragHandler().OnDrag({600, 700});  // a little over a third of the strip: still bending
    Wait(0.1);
    Shoot("pull-tab-practice");
    second.DragHandler().OnDrag({300, 700});
    second.DragHandler().OnEndDrag({300, 700});
    EXPECT_EQ(model->calls->back(), "RevealOnboardingRow(onboarding_card, 2)");
}

// A torn row names its symbols as the rewards do, not by the items' ids.
TEST_F(PullTabPartyPopUpTest, ATornRowNamesItsSymbolsAsTheRewardsDo) {
    Deal("card-1", Api::PullTabCardRarityCommon, 1);
    Api::PullTabRow& row = *model->cards.Find("card-1")->mutable_rows(0);
    const std::pair<Api::ItemId, const char*> symbols[] = {{Api::BingoCredits, "Bingo Credits"},
                                                           {Api::SingleDaubBooster, "Power-Ups"},
                                                           {Api::Coins, "Bingo Coins"}};
    for (int index = 0; index < 3; ++index) {
        row.mutable_symbols(index)->set_item_id(symbols[index].first);
    }
    PullTabPartyPopupView& view = Open();
    ASSERT_EQ(view.Screen(), Screen::Reveal);
    for (int index = 0; index < 3; ++index) {
        Engine::SceneObject* name = view._commonRows[0]->Object().Find("TMP_Name_" + std::to_string(index));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->GetComponent<Engine::Label>()->Text(), symbols[index].second);
    }
    Shoot("pull-tab-row-names");
}

// Two won rows a second apart, the second the card's last: both lines and checks stay on the card until it
// leaves for the shop with the cards' change 1.1 s after the last answer.
TEST_F(PullTabPartyPopUpTest, TheLastWonRowShowsWithTheOthersUntilTheCardLeaves) {
    Deal("card-1", Api::PullTabCardRarityCommon, 1);
    model->cards.Find("card-1")->mutable_rows(0)->mutable_symbols(1)->set_amount(5);  // row 1: no win
    PullTabPartyPopupView& view = Open();
    ASSERT_EQ(view.Screen(), Screen::Reveal);
    const std::vector<Tovak::Views::PullTabRowItemView*> rows = view.RowViews(Api::PullTabCardRarityCommon);
    auto tear = [&](int row) {
        auto reply = std::make_shared<Api::PullTabRowRevealResponse>();
        *reply->mutable_row() = Row(row + 1, true);
        *reply->mutable_payout() = reply->row().symbols();
        model->revealReply = reply;
        model->answerRevealNextFrame = true;
        rows[static_cast<std::size_t>(row)]->DragHandler().OnBeginDrag({900, 700});
        rows[static_cast<std::size_t>(row)]->DragHandler().OnDrag({300, 700});
        rows[static_cast<std::size_t>(row)]->DragHandler().OnEndDrag({300, 700});
    };
    auto drawn = [&](int row, const char* part) {
        return view._commonRows[static_cast<std::size_t>(row)]->Object().Find(part)->ActiveInHierarchy();
    };
    tear(1);
    Wait(0.6);
    Changed();  // the service's change after a row that is not the card's last
    Wait(0.4);
    tear(2);
    model->cards.Remove("card-1");  // the last row: the service no longer holds the card
    Wait(1.05);
    for (const int row : {1, 2}) {
        EXPECT_TRUE(drawn(row, "IMG_Rainbow") && drawn(row, "IMG_Check")) << row;
    }
    EXPECT_FALSE(drawn(0, "IMG_Check"));
    Shoot("pull-tab-last-row-won");
    Changed();
    Wait(0.6);
    EXPECT_EQ(view.Screen(), Screen::Shop);
    for (const int row : {1, 2}) {
        EXPECT_FALSE(rows[static_cast<std::size_t>(row)]->CompleteVfx().RainbowShown()) << row;
    }
}

// The pointer's drag on a strip, as the engine delivers it, tears the row in the strip's own units: half the
// strip's width on the screen.
TEST_F(PullTabPartyPopUpTest, ThePointersDragOnAStripTearsItsRow) {
    f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Deal("card-1", Api::PullTabCardRarityCommon);
    PullTabPartyPopupView& view = Open();
    ASSERT_EQ(view.Screen(), Screen::Reveal);
    const Box strip = BoxOf(*view._commonRows[0]->Object().Find("GRP_Strip"));
    const float y = (strip.top + strip.bottom) / 2;
    Engine::Input& pointer = f.world.Input();
    const auto drag = [&](float share) {
        const float from = strip.right - 20;
        pointer.PressPointer({from, y});
        f.driver.Step();
        for (int move = 1; move <= 6; ++move) {
            pointer.MovePointer({from - (strip.right - strip.left) * share * move / 6, y});
            f.driver.Step();
        }
        pointer.ReleasePointer({from - (strip.right - strip.left) * share, y});
        f.driver.Step();
    };
    drag(0.3F);
    EXPECT_TRUE(model->calls->empty() || model->calls->back().rfind("RevealRow", 0) != 0) << "under half";
    drag(0.55F);
    EXPECT_EQ(model->calls->back(), "RevealRow(card-1, 1)");
}

TEST_F(PullTabPartyPopUpTest, TheEventsEndClosesItMidReveal) {
    model->endTime = f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(2);
    Deal("card-1", Api::PullTabCardRarityCommon);
    PullTabPartyPopupView& view = Open();
    ASSERT_EQ(view.Screen(), Screen::Reveal);
    Tovak::Views::PullTabRowItemView& first = *view.RowViews(Api::PullTabCardRarityCommon)[0];
    first.DragHandler().OnBeginDrag({900, 700});
    first.DragHandler().OnDrag({700, 700});
    EXPECT_FALSE(view.IsClosed());
    Wait(2);
    EXPECT_TRUE(view.IsClosed());
}

TEST_F(PullTabPartyPopUpTest, TheShopAtEachAmountAndAGoldCard) {
    model->pullTokens = 120;
    model->cardPrice = 30;
    PullTabPartyPopupView& view = Open();
    const std::pair<Engine::Toggle*, int> amounts[] = {
        {view._1CardToggle.Get(), 1}, {view._5CardsToggle.Get(), 5}, {view._25CardsToggle.Get(), 25}};
    for (const auto& [toggle, amount] : amounts) {
        toggle->SetIsOn(true);
        Wait(0.1);
        EXPECT_EQ(view.SelectedAmount(), amount);
        EXPECT_EQ(view._buyGoldPriceText->Text(), std::to_string(30 * amount));
        EXPECT_EQ(view._buyGoldButton->Interactable(), 30 * amount <= 120) << amount;
        Shoot("pull-tab-shop-" + std::to_string(amount));
    }
    Deal("gold-1", Api::PullTabCardRarityGold, 2);
    Changed();
    Wait(0.6);
    EXPECT_EQ(view.CurrentCardId(), "gold-1");
    Shoot("pull-tab-gold-card");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
