#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/SlotRoomBonusRoundState.pb.h"
#include "protocol/common/SlotRoomOutcomeSymbol.pb.h"
#include "protocol/common/SlotRoomPayRule.pb.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/contracts/views/ReelTween.h"
#include "slots/engine/views/IReelsAnticipationView.h"
#include "slots/orchard/OrchardmaniaSlotGameService.h"
#include "slots/orchard/views/OrchardBonusSlotView.h"
#include "slots/orchard/views/OrchardBonusView.h"
#include "slots/orchard/views/OrchardmaniaScene.h"
#include "slots/orchard/views/tests/ComposedRoom.h"
#include "slots/orchard/views/tests/OrchardBonusRoundFixture.h"
#include "slots/room/views/PaytableButtonView.h"
#include "slots/room/views/PaytablePages.h"
#include "slots/room/views/PaytablePopUpView.h"
#include "slots/room/views/ReelsAnticipationView.h"
#include "slots/room/views/SymbolView.h"

namespace Tovak::SlotClient {
namespace {

// The room's scene as built, its game over the model's fake at the reels' start.
struct RoomScene : Testing::ComposedRoom {
    RoomScene() : ComposedRoom({0, 0, 0, 0, 0}) {}
};

// The code of the symbol a reel shows in a visible row, "(none)" for a blank.
std::string CodeAt(OrchardmaniaSlotGameService& game, int reel, int row) {
    const auto view = game._reelViews[static_cast<std::size_t>(reel)]->GetSymbolForVisiblePosition(row);
    const ISymbolSettings* settings = view != nullptr ? game.GetSettingsForSymbol(view->Index()) : nullptr;
    return settings != nullptr ? settings->Code() : std::string("(none)");
}

// The machine's window, reel by reel, top row first.
std::vector<std::string> Window(OrchardmaniaSlotGameService& game) {
    std::vector<std::string> codes;
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            codes.push_back(CodeAt(game, reel, row));
        }
    }
    return codes;
}

// A reel's starting cell is read as a landing's stop: the machine opens with cells 12, 5, 12, the strip's
// last and 0 in the reels' top visible rows, the cells after them below, and landing on those stops shows
// the same window.
TEST(OrchardmaniaSceneTest, TheReelsOpenWithTheirStartingCellsInTheTopRowAsALandingOnThemShows) {
    RoomScene room;
    OrchardmaniaSlotGameService& game = *room.game;
    room.render.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_EQ(game.SlotGameState(), SlotGameState::Idle);
    const ISlotViewModel::Strip& strip = room.model->reels[0];
    const int count = static_cast<int>(strip.size());
    std::vector<std::string> expected;
    for (const int start : {12, 5, 12, -1, 0}) {
        for (int row = 0; row < 3; ++row) {
            expected.push_back(strip[static_cast<std::size_t>(WrapReelIndex(start + row, count))]);
        }
    }
    EXPECT_EQ(Window(game), expected);

    room.model->reelStops = {12, 5, 12, count - 1, 0};
    game.Spin(false);
    for (int frame = 0; frame < 60 * 60 && game.SlotGameState() != SlotGameState::Idle; ++frame) {
        room.render.driver.Step();
    }
    ASSERT_EQ(game.SlotGameState(), SlotGameState::Idle);
    EXPECT_EQ(Window(game), expected);
}

// The room's scene as built, its game over the model's fake: the machine at its start positions and the
// bonus slot above it with four letters held and the bar at x1.
TEST(OrchardmaniaSceneTest, TheMachineAndTheBonusSlotStandOnTheRoomsScreen) {
    RoomScene room;
    OrchardmaniaSlotGameService* game = room.game;
    OrchardBonusView& bonus = *room.bonus;
    Engine::Testing::RenderFixture& render = room.render;
    const std::shared_ptr<FakeSlotViewModel>& model = room.model;
    Api::SlotRoomBonusRoundState state;
    for (const int letter : {0, 1, 2, 3}) {
        state.add_current_positions(letter);
    }
    model->bonusRoundStateUpdated.Raise(state);
    render.driver.RunFor(Core::TimeSpan::FromSeconds(22));
    EXPECT_EQ(game->SlotGameState(), SlotGameState::Idle);
    EXPECT_EQ(bonus._slotView->SlotGameState(), SlotGameState::Idle);
    EXPECT_EQ(bonus._slotView->ReelStops(), (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_TRUE(bonus._slotView->_progressView->_unlockedState->ActiveSelf());
    render.Draw();
    EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
        render.world, *render.target, Engine::Testing::ScreenshotFolder("slots") / "slot-room-machine.png"));
}

// The game holds the machine's anticipation view itself: what it asks through its interface moves the frames.
TEST(OrchardmaniaSceneTest, TheGameDrivesTheMachinesAnticipationFrames) {
    Engine::Testing::RenderFixture render{1080, 1920};
    OrchardmaniaScene::Build(render.scene);
    OrchardmaniaSlotGameService* game = OrchardmaniaScene::FindGame(render.scene);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->_reelsAnticipationView, nullptr);
    ReelsAnticipationView* view = render.scene.FindRoot(OrchardmaniaScene::RootName)
                                      ->GetComponentInChildren<ReelsAnticipationView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(game->_reelsAnticipationView, static_cast<IReelsAnticipationView*>(view));
    render.driver.Step();

    IReelsAnticipationView& anticipation = *game->_reelsAnticipationView;
    const Engine::Vector3 reel = game->_reelViews[2]->Object().Transform().Position();
    anticipation.ResetAnticipation();
    anticipation.SetIsWildsAnticipationTriggered(true);
    anticipation.ShowSlotFrame(reel);
    anticipation.ShowReelFrame(reel);
    render.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_TRUE(view->IsWildsAnticipationTriggered());
    EXPECT_EQ(view->_slotFrameAnimator->GetInteger("state"), 1);
    EXPECT_TRUE(view->_reelFrameTransform->Object().ActiveSelf());
    EXPECT_NEAR(view->_reelFrameTransform->Position().x, reel.x, 1e-4);

    int hidden = 0;
    Rx::Disposable hide = anticipation.HideReelFrame(0.5f).Subscribe([&](Rx::Unit) { ++hidden; });
    anticipation.HideSlotFrame();
    render.driver.RunFor(Core::TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(view->_reelFrameTransform->Object().ActiveSelf());
    EXPECT_EQ(view->_slotFrameAnimator->GetInteger("state"), 0);
}

// The server's random wilds on the landed window: each of its cells shows the random wild once the reels
// have landed and the wilds have flown, and keeps it while the win shows.
TEST(OrchardmaniaSceneTest, ALandedSpinsRandomWildsShowOnTheirCells) {
    RoomScene room;
    OrchardmaniaSlotGameService* game = room.game;
    const std::shared_ptr<FakeSlotViewModel>& model = room.model;
    room.render.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_EQ(game->SlotGameState(), SlotGameState::Idle);

    // Stops 3 show "H3", "L5", "MinorJP" top to bottom; the third reel's stop 2 shows its own wild on top,
    // whence the random wilds fly.
    model->reelStops = {3, 3, 2, 3, 3};
    const std::pair<int, int> cells[] = {{0, 2}, {0, 0}, {3, 1}};
    for (const auto& [reel, row] : cells) {
        auto cell = std::make_shared<Api::SlotRoomOutcomeSymbol>();
        cell->set_reel(reel);
        cell->set_row(row);
        model->randomWildsPositions.push_back(cell);
    }
    const auto codeAt = [game](int reel, int row) { return CodeAt(*game, reel, row); };
    game->Spin(false);
    // The random wilds' anticipation spins every reel long.
    for (int frame = 0; frame < 60 * 60 && game->SlotGameState() != SlotGameState::Idle; ++frame) {
        room.render.driver.Step();
    }
    ASSERT_EQ(game->SlotGameState(), SlotGameState::Idle);
    room.render.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    for (const auto& [reel, row] : cells) {
        EXPECT_EQ(codeAt(reel, row), "RandomWild") << reel << "," << row;
    }
    EXPECT_EQ(codeAt(1, 0), "H3");
}

// Every paying symbol and each jackpot symbol shows a picture of its own, so that a line or two like jackpot
// symbols read at a glance; the wild and the random wild share the star.
TEST(OrchardmaniaSceneTest, EachPayingAndJackpotSymbolHasAPictureOfItsOwn) {
    RoomScene room;
    Engine::SceneObject& holder = room.render.scene.CreateObject("Pictures");
    std::map<std::string, const Engine::Sprite*> pictures;
    for (const std::shared_ptr<ISymbolSettings>& settings : room.game->_symbolSettings) {
        if (settings == nullptr || settings->Prefab() == nullptr) {
            continue;
        }
        const std::shared_ptr<Di::ISceneObject> copy = settings->Prefab()->Instantiate(&holder, {});
        const auto* art =
            Engine::SceneObject::From(copy.get())->GetComponentInChildren<Engine::SpriteRenderer>(true);
        ASSERT_NE(art, nullptr) << settings->Code();
        pictures[settings->Code()] = art->Sprite().get();
    }
    EXPECT_EQ(pictures["Wild"], pictures["RandomWild"]);
    std::set<const Engine::Sprite*> distinct;
    for (const char* code : {"H1", "H2", "H3", "H4", "H5", "L1", "L2", "L3", "L4", "L5", "Wild", "MiniJP",
                             "MinorJP", "MajorJP"}) {
        ASSERT_NE(pictures[code], nullptr) << code;
        EXPECT_TRUE(distinct.insert(pictures[code]).second) << code << " shares its picture";
    }
}

// The machine's PAYS button opens the scene's paytable, which waits inactive until then so that its pages
// read the room's configuration as it stands at the opening, not at the scene's load; its cross closes it.
TEST(OrchardmaniaSceneTest, ThePaysButtonOpensTheScenesPaytableOnTheRoomsRules) {
    RoomScene room;
    Engine::SceneObject& canvas = *room.render.scene.FindRoot(OrchardmaniaScene::PaytableCanvasName);
    auto* popUp = canvas.GetComponentInChildren<PaytablePopUpView>(true);
    ASSERT_NE(popUp, nullptr);
    auto* rules = canvas.GetComponentInChildren<PaytablePayRulesView>(true);
    rules->Init(room.model);
    canvas.GetComponentInChildren<PaytablePayLinesView>(true)->Init(room.model);
    popUp->Framework::ADisposableView::Init(Di::Optional<Framework::IAudioService>(room.audio));
    auto* button = room.Root().GetComponentInChildren<PaytableButtonView>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(room.game->_paytable, static_cast<ISlotPaytable*>(button));
    room.render.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(popUp->Object().ActiveSelf());

    auto rule = std::make_shared<Api::SlotRoomPayRule>();
    rule->set_symbol("H1");
    for (const auto& [count, pay] : {std::pair{5, 105}, std::pair{4, 50}, std::pair{3, 25}}) {
        Api::SlotRoomMatchCountPay& match = *rule->add_match_count_pay();
        match.set_match_count(count);
        match.set_pay_value(pay);
    }
    room.model->payRules = {rule};
    room.audio->calls.clear();
    button->_paytableButton->Press();
    room.render.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_TRUE(popUp->Object().ActiveSelf());
    EXPECT_FALSE(popUp->IsClosed());
    EXPECT_EQ(popUp->PageIndex(), 0);
    EXPECT_EQ(rules->_payRules[0]->_descriptionText->Text(), "x5 = 105\nx4 = 50\nx3 = 25");
    EXPECT_FALSE(room.audio->calls.empty()) << "the tap's sound";

    popUp->_closeButton->OnClick().Raise();
    room.render.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_TRUE(popUp->IsClosed());
    button->_paytableButton->Press();
    room.render.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(popUp->IsClosed()) << "it opens again";
}

}  // namespace
}  // namespace Tovak::SlotClient
