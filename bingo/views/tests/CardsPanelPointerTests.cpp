// The cards panel under the engine's pointer, over the real round service composed by the bingo scene's
// installers: the event system hits the cells, the panel reads the primary pointer for its swipes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bingo/testing/BingoSceneFixture.h"
#include "bingo/testing/RoundBuilders.h"
#include "bingo/views/CardView.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/CardsViewTemplate.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/cells/CardCellView.h"
#include "bingo/views/tests/CardsViewFixture.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "partners/contracts/testing/FakePartnersViewModel.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::BingoClient {
namespace {

class CardsPanelPointerTest : public Testing::BingoSceneFixture {
protected:
    void SetUp() override {
        BingoSceneFixture::SetUp();
        inventory->bingoCredits.SetValue(1000);
        Api::RoundState state = StateOf("round-1", "round-2", 5);
        state.mutable_round()->mutable_round_rules()->mutable_card_packages(0)->set_cards_count(4);
        JoinsWith({state});
        Compose();
        game.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
        // The panel takes the scene's adapters of the round engine; only the flying tokens are its own.
        panelContext = scene->CreateChild("Cards");
        Di::Container& bindings = panelContext->Container();
        bindings.Bind<Framework::IFlyingTokenViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IFlyingTokenViewModel>(
                std::make_shared<Testing::FakeFlyingTokens>()));
        bindings.Bind<Application::IPartnersViewModel>().FromInstance(
            std::static_pointer_cast<Application::IPartnersViewModel>(
                std::make_shared<Application::FakePartnersViewModel>()));
        bindings.Bind<Application::IPullTabPartyViewModel>().FromInstance(
            std::static_pointer_cast<Application::IPullTabPartyViewModel>(
                std::make_shared<Application::FakePullTabPartyViewModel>()));
        panelContext->Start();
        panel = &BuildCardsView(*screen.cards, *screen.camera);
        panelContext->Container().InjectSceneObject(panel->Object());
        // The regular panel's cards are in their group beside the panel.
        panelContext->Container().InjectSceneObject(
            panel->_cardViews.front()->GetTransform().Parent()->Object());
        driver.Step();

        auto reply = std::make_shared<Api::PurchaseCardResponse>();
        for (int index = 0; index < 4; ++index) {
            *reply->add_cards() = Testing::MakeCard("card-" + std::to_string(index), "round-1", index);
        }
        bingoApi->purchaseCardPackageReply = Rx::Observable<>::Return(reply);
        round->PurchaseCardPackage(0, false, false, false).Subscribe().Dispose();
        Advance(6);
        bingoApi->CallBall(Testing::MakeBall(Number(1, 20), {}, 10, "round-1"));
    }
    void TearDown() override {
        panelContext.reset();
        world.reset();
        BingoSceneFixture::TearDown();
    }

    int Number(int card, int cell) const {
        return round->Cards()[card]->Cells()[static_cast<std::size_t>(cell)];
    }
    CardCellView& Cell(int card, int cell) const {
        return *panel->_cardViews[static_cast<std::size_t>(card)]->Cell(cell);
    }
    // The screen pixel at the middle of a cell.
    Engine::Vector2 On(int card, int cell) const {
        const Engine::Vector3 at =
            screen.camera->WorldToScreenPoint(Cell(card, cell).Button()->GetTransform().Position());
        return {at.x, at.y};
    }
    Engine::Input& Pointer() { return world->Input(); }

    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>(driver.Loop());
    Engine::Scene& game = world->CreateScene("Game");
    RoundScreen screen = RoundScreen::Build(game);
    std::unique_ptr<Di::Context> panelContext;
    CardsView* panel = nullptr;
};

TEST_F(CardsPanelPointerTest, ATapOnACellDaubsItAndADragAcrossThePanelPagesWithoutDaubing) {
    // The bottom row's first cell of the second card, in the lower half where swipes count.
    const Engine::Vector2 cell = On(1, 20);
    ASSERT_LT(cell.y, 960);

    // A drag from the called cell to the left pages to the right pair; the cell keeps its daub unmade.
    Pointer().PressPointer(cell);
    driver.Step();
    for (int step = 1; step <= 5; ++step) {
        Pointer().MovePointer({cell.x - 60.0f * static_cast<float>(step), cell.y});
        driver.Step();
    }
    Pointer().ReleasePointer({cell.x - 300, cell.y});
    driver.Step();
    EXPECT_FALSE(panel->CardsOnLeftPosition());
    EXPECT_FALSE(Cell(1, 20).IsDaubed());
    EXPECT_TRUE(bingoApi->daubs.empty());
    Advance(0.6);

    // Back to the left pair with a drag to the right, then a tap on the same cell daubs it.
    Pointer().PressPointer({cell.x - 300, cell.y});
    driver.Step();
    Pointer().ReleasePointer(cell);
    driver.Step();
    EXPECT_TRUE(panel->CardsOnLeftPosition());
    Advance(0.6);
    Pointer().PressPointer(cell);
    driver.Step();
    Pointer().ReleasePointer(cell);
    driver.Step();
    EXPECT_TRUE(Cell(1, 20).IsDaubed());
    ASSERT_EQ(bingoApi->daubs.size(), 1u);
    EXPECT_EQ(bingoApi->daubs[0].request.card_id(), "card-1");
    EXPECT_EQ(bingoApi->daubs[0].request.cell_index(), 20);
    EXPECT_TRUE(panel->CardsOnLeftPosition());
}

}  // namespace
}  // namespace Tovak::BingoClient
