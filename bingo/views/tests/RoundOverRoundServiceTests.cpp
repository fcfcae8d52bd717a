// The purchase panel and the cards panel over the real round service, composed by the bingo scene's
// installers over the bingo API's fake, on the manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/testing/BingoSceneFixture.h"
#include "bingo/testing/RoundBuilders.h"
#include "bingo/views/BingoViewsInstaller.h"
#include "bingo/views/CardViewTemplate.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/CardsViewTemplate.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/purchase/BuyCardsView.h"
#include "bingo/views/purchase/PurchaseTemplates.h"
#include "bingo/views/tests/CardsViewFixture.h"
#include "bingo/views/tests/RoundScreenFeatureFakes.h"
#include "platform/engine/scene/World.h"
#include "platform/rx/Subject.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;
using Testing::MakeBall;
using Testing::MakeCard;

// The round screen's installer with the services of features still to come as fakes.
class ViewsWithFakes final : public Di::IInstaller {
public:
    ViewsWithFakes(BingoViewsObjects objects, std::function<void(Di::Container&)> fakes)
        : views_(std::move(objects)), fakes_(std::move(fakes)) {}
    void InstallBindings(Di::Container& container) override {
        fakes_(container);
        views_.InstallBindings(container);
    }

private:
    BingoViewsInstaller views_;
    std::function<void(Di::Container&)> fakes_;
};

class RoundOverRoundServiceTest : public Testing::BingoSceneFixture {
protected:
    void SetUp() override {
        BingoSceneFixture::SetUp();
        inventory->bingoCredits.SetValue(1000);
        inventory->level.SetValue(10);
        Api::RoundState state = StateOf("round-1", "round-2", 20);
        Api::CardPackage* two = state.mutable_round()->mutable_round_rules()->add_card_packages();
        two->set_id("pack-2");
        two->set_credits_cost(10);
        two->set_cards_count(2);
        // The room's join answers once the round screen is up, as it does on a device.
        gameApi->joinReplies.push_back(joinAnswered.Take(1).ContinueWith([this, state](const Rx::Unit&) {
            bingoApi->Join(state);
            return Rx::Observable<>::ReturnUnit();
        }));

        panel = &BuildCardsView(*screen.cards, *screen.camera);
        Engine::SceneObject& buyObject = screen.buyCards->CreateChild("BuyCardsView");
        purchase = &BuildBuyCardsView(buyObject);
        // Both start once injected, after the scene is composed; the cards' group beside the panel too.
        panel->Object().SetActive(false);
        panel->_cardViews.front()->GetTransform().Parent()->Object().SetActive(false);
        buyObject.SetActive(false);
        auto views = std::make_shared<ViewsWithFakes>(
            BingoViewsObjects{nullptr, &panel->Object()},
            [this](Di::Container& c) { Testing::BindRoundScreenFeatureFakes(c, loadingScreen, tokens); });
        Compose(false, {}, views);
        scene->Container().InjectSceneObject(panel->Object());
        // The regular panel's cards are in their group beside the panel.
        scene->Container().InjectSceneObject(
            panel->_cardViews.front()->GetTransform().Parent()->Object());
        scene->Container().InjectSceneObject(buyObject);
        panel->Object().SetActive(true);
        panel->_cardViews.front()->GetTransform().Parent()->Object().SetActive(true);
        buyObject.SetActive(true);
        driver.Step();
        joinAnswered.OnNext(Rx::Unit());
        Advance(0.5);
    }
    void TearDown() override {
        world.reset();
        BingoSceneFixture::TearDown();
    }

    CardView& Card(int index) const { return *panel->_cardViews[static_cast<std::size_t>(index)]; }
    // The package of two bought with these cards; the round starts 20 s later.
    void Buy(std::vector<Api::Card> cards) {
        auto reply = std::make_shared<Api::PurchaseCardResponse>();
        for (Api::Card& card : cards) {
            *reply->add_cards() = std::move(card);
        }
        bingoApi->purchaseCardPackageReply = Rx::Observable<>::Return(reply);
        purchase->SelectPackage(1);
        purchase->_playButton->Press();
        Advance(20.5);
    }
    // The bingo call's verdict the server gives.
    void Verdict(bool bingo, double lockSeconds = 0) {
        auto verdict = std::make_shared<Api::BingoCallResponse>();
        verdict->set_bingo(bingo);
        if (lockSeconds > 0) {
            verdict->set_timeout_end(InSeconds(lockSeconds));
        }
        bingoApi->bingoCallReply = Rx::Observable<>::Return(verdict);
    }
    void Tap(int card, int cell) { Card(card).Cell(cell)->Button()->Press(); }
    // The number on a cell of a bought card.
    int Number(int card, int cell) const {
        return round->Cards()[card]->Cells()[static_cast<std::size_t>(cell)];
    }

    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>(driver.Loop());
    RoundScreen screen = RoundScreen::Build(world->CreateScene("Game"));
    std::shared_ptr<Testing::FakeFlyingTokens> tokens = std::make_shared<Testing::FakeFlyingTokens>();
    Rx::Subject<Rx::Unit> joinAnswered;
    CardsView* panel = nullptr;
    BuyCardsView* purchase = nullptr;
};

TEST_F(RoundOverRoundServiceTest, CardsBoughtOnThePanelArePlayedByTapsToABingo) {
    ASSERT_TRUE(purchase->IsShown());
    purchase->SelectPackage(1);
    Advance(0.1);
    EXPECT_EQ(purchase->_packageCost->Text(), "Cost: 10");
    auto reply = std::make_shared<Api::PurchaseCardResponse>();
    *reply->add_cards() = MakeCard("card-1", "round-1", 0);
    *reply->add_cards() = MakeCard("card-2", "round-1", 1);
    reply->mutable_cards(1)->set_cells(0, 9);
    bingoApi->purchaseCardPackageReply = Rx::Observable<>::Return(reply);
    purchase->_playButton->Press();
    Advance(0.5);
    ASSERT_EQ(bingoApi->purchaseRequests.size(), 1u);
    EXPECT_EQ(bingoApi->purchaseRequests[0].card_package_id(), "pack-2");
    EXPECT_FALSE(purchase->IsShown());
    // Both cards show the bought numbers; the panel has two of its four card views on.
    EXPECT_TRUE(Card(0).Object().ActiveSelf());
    EXPECT_TRUE(Card(1).Object().ActiveSelf());
    EXPECT_FALSE(Card(2).Object().ActiveSelf());
    EXPECT_EQ(Card(1).Cell(0)->_cellValueTexts[0]->Text(), "9");

    Advance(20);
    // Under auto-daub a called number pulses until tapped.
    autoDaub->SetActive(true);
    bingoApi->CallBall(MakeBall(Number(0, 0), {}, 10, "round-1"));
    EXPECT_TRUE(Card(0).Cell(0)->IsHighlighted());
    EXPECT_FALSE(Card(0).Cell(1)->IsHighlighted());
    Tap(0, 0);
    EXPECT_EQ(bingoApi->daubs.size(), 1u);
    EXPECT_TRUE(Card(0).Cell(0)->IsDaubed());
    // A number not called shows its daub, then the round undoes it 0.3 s later.
    Tap(0, 6);
    EXPECT_TRUE(Card(0).Cell(6)->IsDaubed());
    Advance(0.35);
    EXPECT_FALSE(Card(0).Cell(6)->IsDaubed());
    EXPECT_EQ(bingoApi->daubs.size(), 1u);

    // The rest of the top row: the button lights a frame after the row completes.
    for (int cell = 1; cell < 5; ++cell) {
        bingoApi->CallBall(MakeBall(Number(0, cell), {}, 10, "round-1"));
        Tap(0, cell);
    }
    EXPECT_EQ(bingoApi->daubs.size(), 5u);
    driver.Step();
    EXPECT_EQ(Card(0)._bingoButtonAnimation->GetInteger("state"), 2);

    // A tap on the button calls bingo; the server's fourth place shows on the card.
    auto verdict = std::make_shared<Api::BingoCallResponse>();
    verdict->set_bingo(true);
    verdict->set_place(4);
    bingoApi->bingoCallReply = Rx::Observable<>::Return(verdict);
    Card(0)._bingoButton->Press();
    Advance(0.1);
    ASSERT_EQ(bingoApi->bingoCallRequests.size(), 1u);
    EXPECT_EQ(bingoApi->bingoCallRequests[0].card_id(), "card-1");
    EXPECT_TRUE(bingoApi->bingoCallRequests[0].is_valid());
    EXPECT_EQ(Card(0)._cardPlace->_placeText->Text(), "4<sup>th</sup>");
    EXPECT_EQ(Card(1)._cardPlace->_placeText->Text(), "");
}

TEST_F(RoundOverRoundServiceTest, ABuddysCardShowsItsNumbersAndATapOnItSendsNothing) {
    // The buddy's card view beside the panel, bound to the buddy's card of the purchase.
    Engine::SceneObject& buddyObject = screen.boosters->CreateChild("BuddyCard");
    CardView& buddy = BuildCardView(buddyObject, 5);
    buddy._isBuddy = true;
    scene->Container().InjectSceneObject(buddyObject);
    driver.Step();
    Api::Card buddysCard = MakeCard("buddy-1", "round-1", 0);
    buddysCard.set_is_buddy(true);
    buddysCard.set_cells(0, 9);
    Buy({MakeCard("card-1", "round-1", 0), MakeCard("card-2", "round-1", 1), buddysCard});
    ASSERT_EQ(buddy.CardViewModel(), round->GetCards(true)[0]);
    EXPECT_EQ(buddy.Cell(0)->_cellValueTexts[0]->Text(), "9");
    EXPECT_NE(Card(0).CardViewModel(), buddy.CardViewModel());

    bingoApi->CallBall(MakeBall(9, {}, 10, "round-1"));
    buddy.Cell(0)->Button()->Press();
    Advance(0.5);
    EXPECT_FALSE(buddy.Cell(0)->IsDaubed());
    EXPECT_TRUE(bingoApi->daubs.empty());
    // The player's own card at the same index still daubs.
    bingoApi->CallBall(MakeBall(Number(0, 0), {}, 10, "round-1"));
    Tap(0, 0);
    EXPECT_EQ(bingoApi->daubs.size(), 1u);
}

TEST_F(RoundOverRoundServiceTest, ARefusedBingoWarnsThenTheServersLockCountsDownToPlayable) {
    Buy({MakeCard("card-1", "round-1", 0), MakeCard("card-2", "round-1", 1)});
    bingoApi->CallBall(MakeBall(Number(0, 0), {}, 10, "round-1"));
    Tap(0, 0);
    CardView& card = Card(0);
    Engine::SceneObject& warning = *card._watchOutBadBingoAnimation;

    // A new player's incomplete card is refused on the client: the warning shows once in 3 s.
    playerViewModel->isBadBingoDenied = true;
    inventory->level.SetValue(3);
    card._bingoButton->Press();
    EXPECT_TRUE(warning.ActiveSelf());
    warning.SetActive(false);
    Advance(2.5);
    card._bingoButton->Press();
    EXPECT_FALSE(warning.ActiveSelf());
    Advance(0.6);
    card._bingoButton->Press();
    EXPECT_TRUE(warning.ActiveSelf());
    EXPECT_TRUE(bingoApi->bingoCallRequests.empty());

    // Otherwise the call goes out; the server refuses it with a 30 s lock.
    inventory->level.SetValue(10);
    Verdict(false, 30);
    card._bingoButton->Press();
    Advance(0.1);
    ASSERT_EQ(bingoApi->bingoCallRequests.size(), 1u);
    EXPECT_FALSE(bingoApi->bingoCallRequests[0].is_valid());
    EXPECT_EQ(card.CardViewModel()->CardState(), Api::bad_bingo);
    EXPECT_TRUE(card._antiBadBingo->ActiveSelf());
    EXPECT_FALSE(card._badBingoAnimation->ActiveSelf());
    EXPECT_EQ(card._antiBadBingoTimer->Text(), "00:30");
    Advance(3);
    EXPECT_EQ(card._antiBadBingoTimer->Text(), "00:27");
    // A tap on the locked card is refused.
    Tap(0, 1);
    EXPECT_EQ(bingoApi->daubs.size(), 1u);
    Advance(27.5);
    EXPECT_EQ(card.CardViewModel()->CardState(), Api::playable);
    EXPECT_FALSE(card._antiBadBingo->ActiveSelf());
    EXPECT_EQ(card._antiBadBingoTimer->Text(), "--:--");
    EXPECT_EQ(card.Cell(0)->_cellValueTexts[0]->Text(), std::to_string(Number(0, 0)));
}

TEST_F(RoundOverRoundServiceTest, WithNoBingoLeftTheButtonSaysOopsAndCallsNothing) {
    Buy({MakeCard("card-1", "round-1", 0), MakeCard("card-2", "round-1", 1)});
    bingoApi->CallBall(MakeBall(Number(0, 0), {}, 10, "round-1"));
    auto lastBingo = Testing::MakeBingoCalls({"player-7"}, 0, "round-1");
    bingoApi->CallBingos(lastBingo);
    EXPECT_FALSE(Card(0)._bingoButton->interactable());
    // The next ball lets the button take a tap again: only the pop-up answers it.
    bingoApi->CallBall(MakeBall(Number(0, 1), {}, 0, "round-1"));
    ASSERT_TRUE(Card(0)._bingoButton->interactable());
    Card(0)._bingoButton->Press();
    Advance(0.1);
    EXPECT_THAT(genericPopUps->shown,
                ElementsAre("Info: Oops..., Another player has just won last bingo faster than you. Try "
                            "again in the next game!, Ok"));
    EXPECT_TRUE(bingoApi->bingoCallRequests.empty());
}

}  // namespace
}  // namespace Tovak::BingoClient
