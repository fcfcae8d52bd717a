/*
 * Turns slot outcomes into payline drawings over a landed machine and checks which lines appear,
 * where their points lie and how their views are pooled. Each test builds a LinesFixture, hands
 * outcomes or bare cells to the lines view and reads back its live lines and pool counts. Expected
 * positions come from the reels' own symbols, so the geometry follows the machine's layout. The
 * last test draws the lines at full size for a screenshot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/graphics/LineRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "slots/contracts/ISlotOutcome.h"
#include "slots/room/tests/SlotReelsFixture.h"
#include "slots/room/views/SlotLineTemplates.h"
#include "slots/room/views/SlotLineView.h"
#include "slots/room/views/SlotLinesView.h"

namespace Tovak::SlotClient {
namespace {

std::vector<SlotCell> Row(int row) {
    std::vector<SlotCell> cells;
    for (int reel = 0; reel < ReelsCount; ++reel) {
        cells.push_back(SlotCell{reel, row});
    }
    return cells;
}

// An outcome without a payline is given as nullopt, which is distinct from a payline with no
// cells. The type defaults to Regular, the one these tests expect to be drawn.
std::shared_ptr<const ISlotOutcome> Outcome(int index, std::optional<std::vector<SlotCell>> payline,
                                            SlotOutcomeType type = SlotOutcomeType::Regular) {
    auto outcome = std::make_shared<SlotOutcome>();
    outcome->paylineIndex = index;
    outcome->payline = std::move(payline);
    outcome->type = type;
    return outcome;
}

// The landed machine with its lines view, made for the room's 35 lines.
struct LinesFixture {
    // Landing comes first because the lines are built from the reels it adds. Its result is stored
    // instead of asserted here, as a fatal gtest assertion returns from its function and cannot be
    // used in a constructor.
    explicit LinesFixture(int width = 216, int height = 384) : reels(9, {8}, width, height) {
        landed = Testing::BuildLandedMachine(reels);
        Engine::SceneObject& root = reels.render.scene.CreateObject("Machine");
        lines = &SlotLineTemplates::BuildLines(root, reels.reels);
        reels.render.driver.Step();
        lines->Init(nullptr, 35);
    }

    Testing::ReelFixture reels;
    bool landed = false;
    SlotLinesView* lines = nullptr;
};

TEST(SlotLinesViewTest, DrawsARegularOutcomeThroughItsCellsFromBorderToBorderInItsIndexsColour) {
    LinesFixture f;
    ASSERT_TRUE(f.landed);
    SlotLinesView& view = *f.lines;
    const std::vector<Engine::Color> colors = {
        Engine::Color::FromBytes(255, 0, 0), Engine::Color::FromBytes(0, 255, 0),
        Engine::Color::FromBytes(0, 0, 255), Engine::Color::FromBytes(255, 255, 0)};
    view._colors = colors;
    // Cells are {reel, row} with row 0 on top, so this line goes down to the bottom row on the
    // middle reel and up again.
    const std::vector<SlotCell> vee = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}};
    view.SpawnLines({Outcome(0, Row(1)), Outcome(3, Row(0), SlotOutcomeType::FreeSpins),
                     Outcome(4, Row(2), SlotOutcomeType::BonusGame), Outcome(7, vee)});
    // Outcomes 3 and 4 are free spins and a bonus game and draw nothing, so the view's second line
    // belongs to index 7, not to index 3.
    ASSERT_EQ(view.Lines().size(), 2u);

    const SlotLineView& first = *view.Lines()[0];
    const SlotLineView& second = *view.Lines()[1];
    EXPECT_EQ(first._line->StartColor(), colors[0]);
    EXPECT_EQ(first._line->EndColor(), colors[0]);
    // Index 7 has no colour of its own among the four and takes colors[3], which is 7 mod 4 and
    // also the last entry.
    EXPECT_EQ(second._line->StartColor(), colors[3]);

    // Seven points: the left border at the first cell's height, the five cells, the right border at the
    // last cell's height; the ornaments sit on the ends.
    const Engine::Transform& at = second.Object().Transform();
    ASSERT_EQ(second._line->PositionCount(), 7);
    const std::vector<Engine::Vector3>& points = second._line->Positions();
    // The renderer's points are local to the line's object, while borders and symbols are compared
    // in world space.
    const auto world = [&](int i) { return at.TransformPoint(points[static_cast<std::size_t>(i)]); };
    EXPECT_NEAR(world(0).x, view._leftBorder->Position().x, 1e-4);
    EXPECT_NEAR(world(0).y, f.reels.reels[0]->GetSymbolWorldPosition(0).y, 1e-4);
    for (int i = 0; i < 5; ++i) {
        const Engine::Vector3 cell = f.reels.reels[static_cast<std::size_t>(i)]->GetSymbolWorldPosition(
            vee[static_cast<std::size_t>(i)].Row);
        EXPECT_NEAR(world(i + 1).x, cell.x, 1e-4);
        EXPECT_NEAR(world(i + 1).y, cell.y, 1e-4);
    }
    EXPECT_NEAR(world(6).x, view._rightBorder->Position().x, 1e-4);
    EXPECT_NEAR(world(6).y, f.reels.reels[4]->GetSymbolWorldPosition(0).y, 1e-4);
    EXPECT_NEAR(second._head->LocalPosition().x, points.front().x, 1e-4);
    EXPECT_NEAR(second._tail->LocalPosition().y, points.back().y, 1e-4);
}

TEST(SlotLinesViewTest, AMissingEmptyOrOffTheReelsPaylineDrawsNothing) {
    LinesFixture f;
    SlotLinesView& view = *f.lines;
    Framework::LogCapture console;
    // No payline and an empty one are ordinary input: both are passed over without an error in the
    // log.
    view.SpawnLine(2, std::nullopt);
    view.SpawnLine(2, std::vector<SlotCell>{});
    EXPECT_EQ(console.Count(Framework::ConsoleLevel::Error), 0u);
    // Reels run from 0 to 4 and rows from 0 to 2. Reel 5 here and row 3 below each log one error,
    // and the valid first cell {0, 1} does not save its line.
    view.SpawnLine(2, std::vector<SlotCell>{{0, 1}, {5, 1}});
    view.SpawnLine(2, std::vector<SlotCell>{{0, 3}});
    EXPECT_TRUE(view.Lines().empty());
    // Zero made means that a refused line does not even take a view from the pool.
    EXPECT_EQ(view.LinePool()->MadeCount(), 0);
    EXPECT_EQ(console.Count(Framework::ConsoleLevel::Error), 2u);
}

TEST(SlotLinesViewTest, DespawnedLinesGoBackToThePoolAndAreReused) {
    LinesFixture f;
    SlotLinesView& view = *f.lines;
    for (int spin = 0; spin < 10; ++spin) {
        view.SpawnLines({Outcome(0, Row(1)), Outcome(1, Row(0))});
        ASSERT_EQ(view.Lines().size(), 2u);
        EXPECT_TRUE(view.Lines()[0]->Object().ActiveSelf());
        // The raw pointer is taken before the despawn empties the list; the pool keeps the view,
        // so it can still be read afterwards.
        const SlotLineView* line = view.Lines()[0].Get();
        view.DespawnLines();
        EXPECT_TRUE(view.Lines().empty());
        EXPECT_FALSE(line->Object().ActiveSelf());
    }
    // Ten rounds ask for twenty lines but at most two at a time, so two views are enough, and both
    // end idle.
    EXPECT_EQ(view.LinePool()->MadeCount(), 2);
    EXPECT_EQ(view.LinePool()->IdleCount(), 2);
}

TEST(SlotLinesViewTest, ThreeWinningLinesOverTheMachine) {
    LinesFixture f(1080, 1920);
    ASSERT_TRUE(f.landed);
    const std::vector<SlotCell> vee = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}};
    const std::vector<SlotCell> peak = {{0, 2}, {1, 1}, {2, 0}, {3, 1}, {4, 2}};
    f.lines->SpawnLines({Outcome(0, Row(1)), Outcome(3, vee), Outcome(4, peak)});
    f.reels.render.Draw();
    EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
        f.reels.render.world, *f.reels.render.target,
        Engine::Testing::ScreenshotFolder("slots") / "lines-won.png"));
}

}  // namespace
}  // namespace Tovak::SlotClient
