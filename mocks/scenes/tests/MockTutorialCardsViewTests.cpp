#include <gtest/gtest.h>

#include "bingo/views/CardView.h"
#include "bingo/views/CardViewTemplate.h"
#include "mocks/scenes/cards/MockTutorialCardsView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Mock {
namespace {

// The panel answers each card's cells from that card's own view; a card outside the set answers nothing.
TEST(MockTutorialCardsViewTest, EachCardAnswersFromItsOwnViewAndAMissingCardAnswersNothing) {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& root = f.scene.CreateObject("Cards");
    BingoClient::CardView& first = BingoClient::BuildCardView(root.CreateChild("Card0"), 5);
    BingoClient::CardView& second = BingoClient::BuildCardView(root.CreateChild("Card1"), 5);
    second.Object().Transform().SetPosition({300, 0, 0});
    auto& panel = root.AddComponent<MockTutorialCardsView>();
    panel._cardViews = {Engine::Ref<BingoClient::CardView>(&first),
                        Engine::Ref<BingoClient::CardView>(&second)};
    // Read as built, before any frame starts the card views (which would need the round injected).

    ASSERT_NE(panel.GetCardCellTransform(1, 7), nullptr);
    EXPECT_EQ(panel.GetCardCellTransform(1, 7), second.GetCardCellTransform(7));
    EXPECT_EQ(panel.GetCardCellTransform(0, 7), first.GetCardCellTransform(7));
    EXPECT_EQ(panel.GetCardCellWorldPosition(1, 7), second.GetCardCellWorldPosition(7));
    EXPECT_NE(panel.GetCardCellWorldPosition(1, 7), panel.GetCardCellWorldPosition(0, 7));
    EXPECT_EQ(panel.GetCardCellTransform(2, 0), nullptr);
    EXPECT_EQ(panel.GetCardCellWorldPosition(-1, 0), Engine::Vector3{});
}

}  // namespace
}  // namespace Tovak::Mock
