// A caught animal end to end on the local back end: the hot round's start show at its first ball flies the
// animals onto their cells, a daub of the fox's cell is counted by the server, the round's end shows the
// catch, and collecting flies the fox into its slot of the top bar's collection bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/CollectionsArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/RoomArea.h"
#include "bingo/BingoService.h"
#include "bingo/views/CardView.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/cells/CardCellView.h"
#include "bingo/views/tutorial/CollectionTutorialController.h"
#include "collections/views/CollectionItemView.h"
#include "collections/views/CollectionStartAnimationView.h"
#include "collections/views/CollectionTopHudCollectionItemView.h"
#include "collections/views/CollectionTopHudView.h"
#include "collections/views/CollectionsRewardPopUpView.h"
#include "framework/contracts/IApplicationService.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
namespace Views = Application::Views;
using Backend::CollectionsArea;

// The clip the show plays now; empty when none.
std::string PlayingClip(const Views::CollectionStartAnimationView& show) {
    using Part = Views::CollectionAnimation;
    for (const Part part : {Part::Intro, Part::Full, Part::Part2, Part::Host}) {
        for (const bool isDouble : {false, true}) {
            const char* clip = Views::CollectionStartAnimationView::ClipName(part, isDouble);
            if (show._animationComponent && show._animationComponent->IsPlaying(clip)) {
                return clip;
            }
        }
    }
    return "";
}

BingoClient::CardCellView* CellOf(Engine::Scene& room, int cardIndex, int cellIndex) {
    BingoClient::CardsView* cards = BingoClient::RoundScreenComposition::FindCardsView(room);
    if (cards == nullptr || static_cast<std::size_t>(cardIndex) >= cards->_cardViews.size()) {
        return nullptr;
    }
    BingoClient::CardView* card = cards->_cardViews[static_cast<std::size_t>(cardIndex)].Get();
    return card != nullptr ? card->Cell(cellIndex) : nullptr;
}

TEST(CollectionsLoopbackTests, AHotRoundsCaughtFoxFliesFromItsRewardIntoTheTopBar) {
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    const auto in = [&client](double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    };
    const auto tail = [&log] { return Testing::RoundLoopbackClient::Tail(log); };
    backend.Area<CollectionsArea>().SetHotRounds(true);
    backend.Room().ScheduleRound(in(30));
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << tail();

    // Two cards: the fox on cell 6 of the first, the owl on cell 18 of the second.
    client.Navigator()->PlayGame(client.BackendRoom());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId(); }))
        << tail();
    Rx::CompositeDisposable purchase;
    purchase.Add(
        client.Round()->PurchaseCardPackage(0, false, false, false).Subscribe([](const Rx::Unit&) {}));
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() == 2; })) << tail();
    client.RunFor(Core::TimeSpan::FromSeconds(31));
    Engine::Scene& room = *client.RoomScene();
    auto* show = client.app.world.FindObjectOfType<Views::CollectionStartAnimationView>(true);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(PlayingClip(*show), "") << "a show before the first ball";

    // The first ball starts the show: the player's cards carry two animals, so the double clip of the part
    // in which they appear and fly onto their cells.
    const Api::Card first = backend.Room().Cards().at(0);
    const auto& prizes = first.card_features().cell_prizes();
    ASSERT_TRUE(std::any_of(prizes.begin(), prizes.end(), [](const Api::CellPrize& prize) {
        return prize.cell_index() == CollectionsArea::FoxCell && prize.collection_item_id() == "fox";
    }));
    backend.Room().CallBall(first.cells(CollectionsArea::FoxCell));
    ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() == 1; })) << tail();
    // Later balls keep coming (a round whose next ball is overdue rejoins), none on the first card.
    int filler = 0;
    const auto callAnotherBall = [&] {
        const auto onFirstCard = [&first](int number) {
            return std::find(first.cells().begin(), first.cells().end(), number) != first.cells().end();
        };
        do {
            ++filler;
        } while (onFirstCard(filler));
        const int before = client.Round()->BallCalls().Count();
        backend.Room().CallBall(filler);
        ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() > before; })) << tail();
    };
    client.Frame();
    EXPECT_EQ(PlayingClip(*show),
              Views::CollectionStartAnimationView::ClipName(Views::CollectionAnimation::Part2, true));
    EXPECT_EQ(show->PetViews().size(), 2u);
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("collections-hot-round", "collections-loopback");
    BingoClient::CardCellView* foxCell = CellOf(room, 0, CollectionsArea::FoxCell);
    ASSERT_NE(foxCell, nullptr);
    ASSERT_TRUE(client.RunUntil([&] { return foxCell->CurrentPet() != nullptr; }, 600))
        << "the fox never landed on its cell\n"
        << tail();
    ASSERT_NO_FATAL_FAILURE(callAnotherBall());
    client.RunFor(Core::TimeSpan::FromSeconds(2.5));
    EXPECT_TRUE(show->PetViews().empty());
    EXPECT_EQ(PlayingClip(*show), "");
    client.Shoot("collections-on-card", "collections-loopback");

    // The daub of the fox's called cell, once the collections' first hint has gone from over the cards, is
    // the catch, counted once by the server.
    client.RunFor(Core::TimeSpan::FromSeconds(BingoClient::CollectionTutorialController::Step1Seconds));
    ASSERT_NO_FATAL_FAILURE(callAnotherBall());
    ASSERT_TRUE(client.TapCell(0, CollectionsArea::FoxCell));
    ASSERT_TRUE(client.RunUntil([&] { return !backend.Area<CollectionsArea>().Catches().empty(); }, 300))
        << tail();
    ASSERT_NO_FATAL_FAILURE(callAnotherBall());
    client.RunFor(Core::TimeSpan::FromSeconds(3.5));
    EXPECT_EQ(backend.Area<CollectionsArea>().Catches(),
              std::vector<std::string>{first.card_id() + ":" + std::to_string(CollectionsArea::FoxCell)});
    const auto pendingCatches = [&backend] {
        int count = 0;
        const Api::RewardsListResponse listed = backend.Area<Backend::RewardArea>().Pending();
        for (const Api::BonusReward& reward : listed.bonus_rewards()) {
            count += reward.type() == Api::collection_item_reward ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(pendingCatches(), 1);

    // The round's end shows the catch.
    backend.Room().FinishRound({{"Bob", 1, 600}}, in(40));
    using Reward = Views::CollectionsRewardPopUpView;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            Reward* reward = client.OpenPopUp<Reward>();
            return reward != nullptr && reward->_confirmButton &&
                   reward->_confirmButton->Object().ActiveInHierarchy();
        },
        1500))
        << tail();
    Reward& reward = *client.OpenPopUp<Reward>();
    EXPECT_EQ(reward._congratsHeader->Text(), Reward::ItemHeaderText);
    EXPECT_EQ(reward.ItemId(), "fox");
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("collections-reward", "collections-loopback");

    // Collecting flies the fox into its silver slot: one less while it flies, the new count once it lands.
    auto* bar = client.app.world.FindObjectOfType<Views::CollectionTopHudView>(true);
    ASSERT_NE(bar, nullptr);
    reward._confirmButton->OnClick().Raise();
    Views::CollectionItemView* slot = nullptr;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            slot = bar->_collection ? bar->_collection->GetItemById("fox") : nullptr;
            return slot != nullptr && bar->_flyingItemImage &&
                   bar->_flyingItemImage->Object().ActiveInHierarchy();
        },
        120))
        << tail();
    EXPECT_EQ(slot->Count(), 0);
    ASSERT_TRUE(client.RunUntil([&] { return !bar->_flyingItemImage->Object().ActiveInHierarchy(); }, 300))
        << tail();
    EXPECT_EQ(slot->Count(), 1);
    client.Shoot("collections-top-hud", "collections-loopback");
    client.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_EQ(pendingCatches(), 0) << "rewards/ still lists the catch";
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
