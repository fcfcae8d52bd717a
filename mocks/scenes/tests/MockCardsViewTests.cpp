/*
 * Tests a cards panel that answers for every card and cell from a single cell view, and that sends
 * out one booster token at a time. The fixture places the cell, binds null view models and a token
 * pool in a container, and hands the pool to the panel, after which the tests read positions and
 * count the pool's active tokens.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bingo/contracts/NullRoundViewModels.h"
#include "bingo/views/boosters/BoostersTemplates.h"
#include "bingo/views/cells/CardCellView.h"
#include "mocks/scenes/cards/MockCardsView.h"
#include "platform/di/Context.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Mock {
namespace {

// The stand-in panel over one cell view, with its booster tokens from a pool of their own.
struct CardsFixture {
    Engine::Testing::SceneFixture f;
    // These members use the ones declared above them, so their order matters: the scene, then the
    // object, then the panel on it.
    Engine::SceneObject& root = f.scene.CreateObject("Cards");
    MockCardsView& cards = root.AddComponent<MockCardsView>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Scene");
    std::shared_ptr<BingoClient::BoosterFlyingTokenView::Pool> pool;

    CardsFixture() {
        Engine::SceneObject& cell = root.CreateChild("Cell");
        cell.Transform().SetPosition({10, 20, 0});
        cards._cellView = &cell.AddComponent<BingoClient::CardCellView>();
        cards.range = 3;
        Di::Container& container = context->Container();
        container.Bind<BingoClient::ICardsView>().FromInstance(
            std::static_pointer_cast<BingoClient::ICardsView>(Engine::Shared(&cards)));
        container.Bind<BingoClient::IBoostersViewModel>().To<BingoClient::NullBoostersViewModel>().AsSingle();
        container.Bind<BingoClient::IBingoViewModel>().To<BingoClient::NullBingoViewModel>().AsSingle();
        container.BindMemoryPool<BingoClient::BoosterFlyingTokenView::Pool>()
            .WithInitialSize(2)
            .FromComponentInNewTemplate(BingoClient::BuildBoosterFlyingTokenTemplate(),
                                        Engine::HandleOf(root.CreateChild("Tokens")));
        context->Start();
        pool = container.Resolve<BingoClient::BoosterFlyingTokenView::Pool>();
        // Comes last, since the pool can be resolved only once the bindings are made and the
        // context has started.
        cards.Init(pool);
    }
};

TEST(MockCardsViewTest, EveryCellIsTheOneCellRaisedByItsRowStep) {
    CardsFixture c;
    EXPECT_EQ(c.cards.GetCardCellWorldPosition(3, 0), c.cards.GetCardCellWorldPosition(0, 5));
    EXPECT_EQ(c.cards.GetCardCellWorldPosition(0, 0), (Engine::Vector3{10, 20, 0}));
    // The card number makes no difference. The height fits the cell's remainder by five times the
    // range: 7 % 5 = 2, and 2 x 3 = 6 above 20. Cell 5 has remainder 0 and so equals cell 0.
    EXPECT_EQ(c.cards.GetCardCellWorldPosition(1, 7), (Engine::Vector3{10, 26, 0}));
    EXPECT_EQ(c.cards.GetCardCellTransform(2, 24), &c.cards._cellView->Object().Transform());
}

TEST(MockCardsViewTest, OneTokenIsOutAtATimeAndALandingWithoutOneOnlyLogs) {
    CardsFixture c;
    // No token has been sent yet, so the landing must neither fail nor take one from the pool.
    c.cards.LandOnCard();
    EXPECT_EQ(c.pool->NumActive(), 0);
    c.cards.FlyToCard();
    const auto first = c.cards.TokenOut();
    ASSERT_NE(first, nullptr);
    // Sent while the first token is still out; without its return the pool would count two active.
    c.cards.FlyToCard();
    EXPECT_EQ(c.pool->NumActive(), 1) << "the first token went back before the second came out";
    EXPECT_NE(c.cards.TokenOut(), nullptr);
}

}  // namespace
}  // namespace Tovak::Mock
