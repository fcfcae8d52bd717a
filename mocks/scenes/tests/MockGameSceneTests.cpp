#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bingo/BingoService.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/contracts/ICardViewModel.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/purchase/BuyCardsContainer.h"
#include "bingo/views/purchase/BuyCardsView.h"
#include "bingo/views/winners/WinnerItemModel.h"
#include "bingo/views/winners/WinnerListView.h"
#include "mocks/scenes/game/MockScenes.h"
#include "mocks/scenes/room/MockBingoApiService.h"
#include "mocks/scenes/tests/MockSceneFixture.h"
#include "net/IBingoApiService.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/GetNextBoosterResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/CardFeatures.pb.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;

// The round as the scene plays it, against the time the controller joined (the scene's start): the join, a
// purchase, ball 13 highlighted and daubed, the winner, and nothing after the next round's announced start.
TEST(MockGameSceneTest, TheScriptedRoundPlaysOnTheRoundScreenAndNothingLeavesTheMachine) {
    MockSceneFixture f;
    f.Open(MockGameSceneName);
    const Core::DateTime joined = f.driver.Clock().UtcNow();
    auto room = f.SceneContainer().Resolve<MockBingoApiService>();
    auto round = f.SceneContainer().Resolve<BingoClient::IBingoViewModel>();
    ASSERT_NE(room, nullptr);
    std::vector<std::pair<double, std::string>> seen;
    const auto note = [&](std::string what) {
        seen.emplace_back((f.driver.Clock().UtcNow() - joined).TotalSeconds(), std::move(what));
    };
    (void)room->GameJoined().Add([&](const auto&) { note("joined"); });
    (void)room->BallCalled().Add(
        [&](const auto& call) { note("ball " + std::to_string(call->ball_call())); });
    (void)room->RoundFinished().Add([&](const auto& end) { note("winner " + end->winners(0).player_id()); });
    (void)room->RoundStartTimeChanged().Add([&](const auto&) { note("start time changed"); });
    (void)room->BingoCalled().Add([&](const auto&) { note("bingo called"); });

    f.driver.RunFor(TimeSpan::FromSeconds(1));
    ASSERT_EQ(round->RoundId(), std::optional<std::string>("RoundId"));
    bool bought = false;
    auto purchase = round->PurchaseCardPackage(0, false, false, false).Subscribe([&](const Rx::Unit&) {
        bought = true;
        note("bought");
    });
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    ASSERT_TRUE(bought) << ::testing::PrintToString(f.log->Texts());
    const auto cards = round->GetCards(false);
    ASSERT_EQ(cards.size(), 4U);
    for (const auto& card : cards) {
        ASSERT_EQ(card->Cells().size(), 25U);
        EXPECT_EQ(card->Cells()[0], 13);
        EXPECT_TRUE(card->CardFeatures().extra_daubs(12)) << card->CardId();
        EXPECT_EQ(std::count(card->Daubs().begin(), card->Daubs().end(), true), 0) << card->CardId();
    }
    f.Shoot("MockGameCardsBought.png");
    // Through the client boosters, the purchase's configured booster is the next one: the coin booster
    // that the inventory holds.
    std::shared_ptr<Api::GetNextBoosterResponse> next;
    f.SceneContainer()
        .Resolve<Net::IBingoApiService>()
        ->GetNextBooster()
        .Subscribe([&](const std::shared_ptr<Api::GetNextBoosterResponse>& reply) { next = reply; })
        .Dispose();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->next_booster().item_id(), Api::CoinBooster);

    std::vector<int> highlighted;
    (void)cards[0]->CellUpdated().Add([&](int cell) { highlighted.push_back(cell); });
    f.driver.RunFor(TimeSpan::FromSeconds(2.5));
    EXPECT_TRUE(round->WasNumberCalled(13));
    EXPECT_EQ(highlighted, std::vector<int>{0}) << "auto-daub highlights the called number";
    round->DaubCell(0, 0);
    f.driver.Step();
    EXPECT_TRUE(cards[0]->Daubs().at(0));
    f.Shoot("MockGameBall13.png");

    ASSERT_TRUE(f.driver.RunUntil([&] { return seen.size() == 5; }, 600));
    f.driver.Step();
    // The winners panel shows the round's winner, from the winner's bingo.
    BingoClient::WinnerListView* winners = nullptr;
    for (Engine::SceneObject* root : f.scene->Roots()) {
        if (winners == nullptr) {
            winners = root->GetComponentInChildren<BingoClient::WinnerListView>(false);
        }
    }
    ASSERT_NE(winners, nullptr);
    ASSERT_NE(winners->Data, nullptr);
    ASSERT_EQ(winners->Data->Count(), 1);
    EXPECT_EQ((*winners->Data)[0].BingoCall.place(), 2);
    EXPECT_EQ((*winners->Data)[0].BingoCall.display_name().rfind("Guest", 0), 0U);
    EXPECT_EQ((*winners->Data)[0].BingoCall.player_level(), MockBingoApiService::WinnerLevel);
    // The next round's buy panel opens over the winners at once (the mock pop-ups hold nothing up); it is
    // set aside for the picture of the winners.
    BingoClient::BuyCardsContainer* buyPanel = nullptr;
    for (Engine::SceneObject* root : f.scene->Roots()) {
        if (buyPanel == nullptr) {
            buyPanel = root->GetComponentInChildren<BingoClient::BuyCardsContainer>(false);
        }
    }
    ASSERT_NE(buyPanel, nullptr);
    buyPanel->Object().SetActive(false);
    f.Shoot("MockGameWinner.png");
    buyPanel->Object().SetActive(true);
    f.driver.RunFor(TimeSpan::FromSeconds(31));
    purchase.Dispose();

    const std::vector<std::pair<double, std::string>> expected{{0.25, "joined"},
                                                               {1.25, "bought"},
                                                               {4.25, "ball 13"},
                                                               {8.25, "bingo called"},
                                                               {8.25, "winner PlayerId"}};
    ASSERT_EQ(seen.size(), expected.size()) << ::testing::PrintToString(seen);
    for (std::size_t at = 0; at < expected.size(); ++at) {
        EXPECT_EQ(seen[at].second, expected[at].second);
        if (expected[at].second != "bought") {
            EXPECT_NEAR(seen[at].first, expected[at].first, 0.04) << expected[at].second;
        }
    }
    for (const std::string& line : f.log->Texts()) {
        EXPECT_EQ(line.find("No network"), std::string::npos) << line;
        // Every mock the round reaches answers it: no refusal ends a step of the round.
        EXPECT_EQ(line.find("not supported"), std::string::npos) << line;
    }
}

// The buy panel buys after the round's announced start too: the scripted round never leaves waiting, so the
// purchase is never a late join, and the canned cards come with no mock refusing a step.
TEST(MockGameSceneTest, TheBuyPanelBuysTheCannedCardsAfterTheAnnouncedStart) {
    MockSceneFixture f;
    f.Open(MockGameSceneName);
    f.driver.RunFor(TimeSpan::FromSeconds(2));
    BingoClient::BuyCardsView* panel = nullptr;
    for (Engine::SceneObject* root : f.scene->Roots()) {
        if (panel == nullptr) {
            panel = root->GetComponentInChildren<BingoClient::BuyCardsView>(true);
        }
    }
    ASSERT_NE(panel, nullptr);
    panel->OnCardBuy(0);
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    auto round = f.SceneContainer().Resolve<BingoClient::IBingoViewModel>();
    EXPECT_EQ(round->GetCards(false).size(), 4U) << ::testing::PrintToString(f.log->Texts());
    const auto lines = f.log->Texts();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("not supported"), std::string::npos) << line;
    }
}
}  // namespace
}  // namespace Tovak::Mock
