/*
 * Drives a recycling text list in a UI scene and checks that a few row holders serve ten thousand
 * items without showing a wrong text or position. Tests change the items through the list's data
 * and move the view through the scroll rect or the list's own scroll calls, stepping the driver
 * where a frame has to pass. ExpectRowsInOrder is the shared check that compares holders, items
 * and measured positions. The list's counters of created, destroyed, bound and shifted holders
 * show how the result was reached, not only that it looks right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/tests/ListTesting.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/testing/UiFixture.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Framework {
namespace {

using Testing::BuildTextList;
using Testing::RowText;
using Testing::TextItems;
using Testing::TextList;
using Testing::TextRowHolder;

// As an index this is one past the last item: a valid place to insert at the end, but no row to
// scroll to.
constexpr int Rows = 10000;

struct ListFixture : Engine::Testing::UiFixture {
    // The base fixture is built before this member, so canvasObject is ready here. It is only a
    // reference and must not be used once the list's object is destroyed.
    TextList& list = BuildTextList(canvasObject);

    ListFixture() {
        driver.Step();  // the list starts
        list.data->ResetItems(TextItems(Rows));
    }

    // Each visible row shows its own item's text, sits below the one before with the spacing between them
    // and has the height it was measured at.
    void ExpectRowsInOrder() const {
        const auto rows = list.VisibleItems();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            auto& holder = static_cast<TextRowHolder&>(*row.holder);
            // A fatal failure leaves only this function, so callers wrap it in
            // ASSERT_NO_FATAL_FAILURE to stop the test as well.
            ASSERT_EQ(holder.label->Text(), (*list.data)[row.itemIndex].text) << row.itemIndex;
            Engine::RectTransform& root = *holder.Root();
            EXPECT_NEAR(root.Height(), row.size, 0.01f) << row.itemIndex;
            // Starts are counted downwards while y grows upwards: a row starting at 300 sits at y
            // -300.
            EXPECT_NEAR(-root.AnchoredPosition().y, row.start, 0.01f) << row.itemIndex;
            if (i > 0) {
                const auto& previous = rows[i - 1];
                EXPECT_EQ(row.itemIndex, previous.itemIndex + 1);
                // 16 is the spacing: after a row that starts at 100 and is 50 high, the next
                // starts at 166.
                EXPECT_NEAR(row.start, previous.start + previous.size + 16, 0.01f) << row.itemIndex;
            }
        }
    }

    // Distance from the viewport's start edge to the row; negative when the row is cut at that
    // edge.
    float OnScreen(int itemIndex) const { return list.ItemStart(itemIndex) - list.ContentOffset(); }
    int FirstVisible() const { return list.VisibleItems().front().itemIndex; }
};

TEST(RecyclingList, ScrollingThroughTenThousandRowsReusesAFewHoldersAndMeasuresEachRow) {
    ListFixture f;
    std::map<int, float> heightByLines;  // lines of text -> measured row height
    int mostHolders = 0;
    float smallestRow = 1e9f;
    while (f.list.ContentOffset() < f.list.MaxContentOffset()) {
        auto& content = *f.list.GetScrollRect()->Content();
        // The step is longer than the viewport, so until the end is near each pass shows entirely
        // new rows. The cap lets the loop finish exactly at the end, and the limit is read anew
        // each time because measuring rows may change it.
        content.SetAnchoredPositionY(std::min(f.list.ContentOffset() + 7919, f.list.MaxContentOffset()));
        f.driver.Step();
        ASSERT_NO_FATAL_FAILURE(f.ExpectRowsInOrder());
        mostHolders = std::max(mostHolders, f.list.HoldersCount());
        for (const auto& row : f.list.VisibleItems()) {
            // Items repeat one, two and three lines: row 7 has 1 + 7 % 3 = 2.
            const int lines = 1 + row.itemIndex % 3;
            // emplace keeps the height already known for this number of lines, so later rows are
            // compared with the first one measured.
            auto [known, added] = heightByLines.emplace(lines, row.size);
            EXPECT_NEAR(known->second, row.size, 0.01f) << "row " << row.itemIndex;
            smallestRow = std::min(smallestRow, row.size);
        }
    }
    EXPECT_EQ(f.list.LastVisibleItemIndex(), Rows - 1);
    // Must stop the test on failure, since operator[] below would add a missing entry with height
    // 0.
    ASSERT_EQ(heightByLines.size(), 3u);
    EXPECT_LT(heightByLines[1], heightByLines[2]);
    EXPECT_LT(heightByLines[2], heightByLines[3]);
    // As many rows as the smallest fit in the viewport, one cut at each edge, and the recycle bin.
    const int fit = static_cast<int>(std::ceil(1920 / (smallestRow + 16))) + 1;
    // If the smallest row were 84 high, fit would be ceil(1920 / 100) + 1 = 21, and at most 23
    // holders could exist.
    EXPECT_LE(mostHolders, fit + 2);
    EXPECT_LE(f.list.counts->created - f.list.counts->destroyed, fit + 2);
    EXPECT_EQ(f.list.HoldersCount(), f.list.counts->created - f.list.counts->destroyed);
}

TEST(RecyclingList, AnInsertAtTheHeadKeepsTheRowsInSightAndTheFling) {
    ListFixture f;
    f.list.ScrollTo(4000);
    // Sets the list moving, so the insert has to correct the position in the middle of a fling.
    f.list.GetScrollRect()->SetVelocity({0, 3000});
    f.driver.Step();
    const int first = f.FirstVisible();
    const float where = f.OnScreen(first);
    const std::string text = (*f.list.data)[first].text;

    f.list.data->InsertOneAtStart({"A new row\nat the head"});

    // No frame runs between the insert and these checks: the list must have corrected itself
    // within the call.
    EXPECT_EQ(f.FirstVisible(), first + 1);
    EXPECT_NEAR(f.OnScreen(first + 1), where, 0.01f);
    EXPECT_EQ((*f.list.data)[first + 1].text, text);
    EXPECT_GT(f.list.GetScrollRect()->Velocity().y, 0);
    ASSERT_NO_FATAL_FAILURE(f.ExpectRowsInOrder());
    // One more frame of the fling must carry on from the corrected position without breaking the
    // rows.
    f.driver.Step();
    ASSERT_NO_FATAL_FAILURE(f.ExpectRowsInOrder());
}

TEST(RecyclingList, InsertsAndRemovesInSightShiftTheHoldersAndRefillThem) {
    ListFixture f;
    f.list.ScrollTo(100);
    const int first = f.FirstVisible();
    f.list.data->InsertOne(first + 2, {"Inserted\nin sight"});
    ASSERT_NO_FATAL_FAILURE(f.ExpectRowsInOrder());
    EXPECT_GT(f.list.counts->shifted, 0);
    EXPECT_EQ(f.FirstVisible(), first);

    f.list.data->RemoveItems(first, 3);
    ASSERT_NO_FATAL_FAILURE(f.ExpectRowsInOrder());
    // With first at 100, the rows were 100, 101, the inserted one, 102; removing three from 100
    // leaves the old 102 there.
    EXPECT_EQ((*f.list.data)[first].text, RowText(first + 2));

    f.list.data->RemoveOne(Rows + 5);  // out of range: nothing
    // One row inserted and three removed give Rows - 2; the call out of range changes nothing.
    EXPECT_EQ(f.list.data->Count(), Rows - 2);

    f.list.data->ResetItems(TextItems(3));
    ASSERT_NO_FATAL_FAILURE(f.ExpectRowsInOrder());
    EXPECT_EQ(f.list.VisibleItemsCount(), 3);
    // The old offset lies beyond three short rows, so the list has to return to its start.
    EXPECT_EQ(f.list.ContentOffset(), 0);
    f.list.data->Clear();
    EXPECT_EQ(f.list.VisibleItemsCount(), 0);
    // An empty list has no last row, hence -1, and even index 0 is refused as a scroll target.
    EXPECT_EQ(f.list.LastVisibleItemIndex(), -1);
    EXPECT_FALSE(f.list.ScrollTo(0));
}

TEST(RecyclingList, AnInsertAtTheEndHoldingTheEndEdgeKeepsTheEndInSight) {
    ListFixture f;
    f.list.GetScrollRect()->SetVerticalNormalizedPosition(0);
    f.driver.Step();
    const float fromEnd = f.list.ContentSize() - f.list.ContentOffset();
    f.list.data->InsertOne(Rows, {"Newest"}, true);
    // Content size and offset must grow by the same amount, the new row with its spacing.
    EXPECT_NEAR(f.list.ContentSize() - f.list.ContentOffset(), fromEnd, 0.01f);
    ASSERT_NO_FATAL_FAILURE(f.ExpectRowsInOrder());
}

// Counts the times its row is shown or hidden.
class ShownChanges final : public Engine::Component {
public:
    // Shared by the components of all counted rows. It can still be null when the component is
    // first enabled, because the test sets it only after AddComponent returns; Count checks for
    // that.
    std::shared_ptr<int> changes;

protected:
    void OnEnable() override { Count(); }
    void OnDisable() override { Count(); }

private:
    void Count() {
        if (changes) {
            ++*changes;
        }
    }
};

TEST(RecyclingList, ALineAppendedAtTheEndBindsOnlyItsRowOnTheRowThatScrolledOutHidingAndShowingNothing) {
    ListFixture f;
    // Rows of one height: each line appended with the end held moves one row out and brings one in.
    f.list.data->ResetItems(std::vector<TextItem>(200, TextItem{"A line"}));
    f.list.GetScrollRect()->SetVerticalNormalizedPosition(0);
    f.driver.Step();
    auto changes = std::make_shared<int>(0);
    for (const auto& row : f.list.VisibleItems()) {
        row.holder->Root()->Object().AddComponent<ShownChanges>().changes = changes;
    }
    *changes = 0;
    // A copy, because the list goes on changing the counters it points to.
    const TextList::Counts before = *f.list.counts;
    for (int line = 0; line < 10; ++line) {
        // Remembers the holder at the start edge, the one that the new line pushes out of sight.
        ItemViewsHolder* leaving = f.list.VisibleItems().front().holder;
        const int newest = f.list.GetItemsCount();
        f.list.data->InsertOne(newest, {"Line " + std::to_string(line)}, true);
        f.driver.Step();
        ASSERT_EQ(f.list.LastVisibleItemIndex(), newest);
        // The same holder must now show the newest row, so it was bound again directly with no
        // other holder brought in.
        EXPECT_EQ(f.list.GetBaseItemViewsHolderIfVisible(newest), leaving) << line;
        ASSERT_NO_FATAL_FAILURE(f.ExpectRowsInOrder());
    }
    EXPECT_EQ(*changes, 0);
    EXPECT_EQ(f.list.counts->bound - before.bound, 10);
    EXPECT_EQ(f.list.counts->created, before.created);
}

TEST(RecyclingList, AViewportResizeMeasuresTheRowsAgainAndKeepsTheFirstVisibleRow) {
    ListFixture f;
    f.list.ScrollTo(2500);
    f.driver.Step();
    const int first = f.FirstVisible();
    const float where = f.OnScreen(first);
    // Finds the first index at or after first whose remainder by 3 is 2, a three-line row: 2500 %
    // 3 is 1, which gives 2501.
    const int threeLines = first + (2 - first % 3);
    const float sizeBefore = f.list.ItemSize(threeLines);

    // Narrower: the long lines wrap and the rows grow.
    auto& view = static_cast<Engine::RectTransform&>(f.list.GetTransform());
    view.SetSizeDelta({-500, -300});
    f.driver.Step();

    EXPECT_EQ(f.FirstVisible(), first);
    EXPECT_NEAR(f.OnScreen(first), where, 0.01f);
    EXPECT_GT(f.list.ItemSize(threeLines), sizeBefore);
    ASSERT_NO_FATAL_FAILURE(f.ExpectRowsInOrder());
}

TEST(RecyclingList, ASmoothScrollCentresTheRowAndCallsDoneOnceReplacingTheOneBefore) {
    ListFixture f;
    int firstDone = 0;
    int done = 0;
    std::vector<float> scrolled;
    const auto connection1 =
        f.list.ScrollPositionChanged().Connect([&](float offset) { scrolled.push_back(offset); });
    ASSERT_TRUE(f.list.SmoothScrollTo(9000, 1, 0.5f, 0.5f, [&] { ++firstDone; }));
    f.driver.Step();
    // Takes over from the scroll started a frame earlier, whose callback must then not come.
    ASSERT_TRUE(f.list.SmoothScrollTo(5000, 0.25f, 0.5f, 0.5f, [&] { ++done; }));
    // 0.2 of the 0.25 seconds have run, so the scroll is still under way; the next 0.2 carry it
    // past its end.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(done, 0);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));

    EXPECT_EQ(done, 1);
    EXPECT_EQ(firstDone, 0);
    EXPECT_FALSE(f.list.IsSmoothScrolling());
    // The two 0.5 arguments place the middle of the row at the middle of the viewport.
    const float middle = f.list.ItemStart(5000) + f.list.ItemSize(5000) / 2;
    EXPECT_NEAR(middle - f.list.ContentOffset(), f.list.ViewportSize() / 2, 0.5f);
    EXPECT_NE(f.list.GetItemViewsHolderIfVisible(5000), nullptr);
    EXPECT_GT(scrolled.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(f.ExpectRowsInOrder());

    // Indexes run from 0 to Rows - 1; the one just outside at either end is refused.
    EXPECT_FALSE(f.list.SmoothScrollTo(Rows, 0.25f));
    EXPECT_FALSE(f.list.SmoothScrollTo(-1, 0.25f));
}

TEST(RecyclingList, DestroyedMidScrollLeavesNoTweenAndNoCall) {
    ListFixture f;
    int done = 0;
    f.list.SmoothScrollTo(5000, 0.25f, 0.5f, 0.5f, [&] { ++done; });
    f.driver.Step();
    // The target and the shared counters are taken now, because the list cannot be asked for them
    // after it is destroyed.
    const Tween::TweenTarget target(f.list);
    ASSERT_TRUE(Tween::IsTweening(target));
    const auto counts = f.list.counts;
    EXPECT_GT(f.list.HoldersCount(), 0);

    f.list.Object().Destroy();
    f.driver.Step();

    EXPECT_FALSE(Tween::IsTweening(target));
    EXPECT_EQ(counts->destroyed, counts->created);
    // Twice the scroll's duration, so a tween left behind would have reached its end and called
    // done.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(done, 0);
}

TEST(RecyclingList, ForcedRefreshFillsTheVisibleRowsAgain) {
    ListFixture f;
    (*f.list.data)[0].text = "Changed";
    // Writing into the item bypasses the data's insert and remove calls, so the refresh has to
    // bring the new text to the row.
    f.list.ForceRefresh();
    EXPECT_EQ(static_cast<TextRowHolder*>(f.list.GetItemViewsHolderIfVisible(0))->label->Text(), "Changed");
}

TEST(RecyclingList, ScreenshotHalfWay) {
    Engine::Testing::RenderFixture f(1080, 1920);
    f.AddCamera(Engine::Color(0.05f, 0.06f, 0.14f, 1));
    TextList& list = BuildTextList(f.canvasObject);
    f.driver.Step();
    list.data->ResetItems(TextItems(Rows));
    list.ScrollTo(Rows / 2, 0.5f, 0.5f);
    f.Draw();
    ASSERT_TRUE(Engine::Testing::WriteAuditedScreenshot(
        f.world, *f.target, Engine::Testing::ScreenshotFolder("framework") / "RecyclingListHalfWay.png"));
    const auto rows = list.VisibleItems();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Checks only that no row overlaps the one before, not the exact spacing.
        EXPECT_GE(rows[i].start, rows[i - 1].start + rows[i - 1].size);
    }
}

}  // namespace
}  // namespace Tovak::Framework
