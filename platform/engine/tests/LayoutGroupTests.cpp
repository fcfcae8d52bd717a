/*
 * Works out by hand where children should land in rows, columns and grids, and checks the layout
 * groups against those numbers. The tests walk tables of cases: a fresh GroupScreen gets a size, a
 * layout group and children, the settings are applied, and LayOut runs one forced rebuild. Along
 * then turns the children's transforms into edge and size pairs, which ExpectPlaced or the grid
 * test compares with the table. Settings have to be made before LayOut, because nothing here lays
 * out again afterwards. The column test and the last grid test also read, after that rebuild, what
 * the group itself asks for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/testing/UiFixture.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/engine/ui/layout/LayoutUtility.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"

namespace Tovak::Engine {
namespace {

using Testing::Near;
using Testing::UiFixture;

// The minimum, preferred and flexible size a child asks for along one axis (-1 says nothing).
struct Ask {
    float min = -1;
    float preferred = -1;
    float flexible = -1;
};

// A group's rectangle hanging from its upper-left corner in the canvas, and its children: each 80 x 80 of
// its own, with a layout element asking for sizes.
struct GroupScreen : UiFixture {
    // The pivot is the upper-left corner, so the group's local origin is that corner and Along can
    // read edges directly from local positions. The size starts at zero; each test sets it before
    // laying out.
    RectTransform& group = AddRect(canvasObject, "Group", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    std::vector<RectTransform*> children;

    // The child's own 80 x 80 shows in the results only where the group leaves its size alone, as
    // in the uncontrolled and ignoring cases. Leaving out the height passes -1 for all three of
    // its values.
    RectTransform& AddChild(Ask width, Ask height = {}) {
        RectTransform& child = AddRect(group.Object(), "Child" + std::to_string(children.size()),
                                       {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
        auto& element = child.Object().AddComponent<LayoutElement>();
        element.SetMinWidth(width.min);
        element.SetPreferredWidth(width.preferred);
        element.SetFlexibleWidth(width.flexible);
        element.SetMinHeight(height.min);
        element.SetPreferredHeight(height.preferred);
        element.SetFlexibleHeight(height.flexible);
        children.push_back(&child);
        return child;
    }
    void LayOut() { LayoutRebuilder::ForceRebuildLayoutImmediate(group); }
    // Each child's left edge (or top edge, down from the group's top) and its size along the axis, in the
    // group's space.
    std::vector<Vector2> Along(int axis) const {
        std::vector<Vector2> placed;
        for (const RectTransform* child : children) {
            // This is the position of the child's pivot, and its rectangle is measured from that
            // pivot, so the sum is an edge: a pivot at 60 with XMin -40 gives a left edge of 20.
            // The child's scale is not applied.
            const Vector3 local = child->LocalPosition();
            const Rect rect = child->Rect();
            // In both cases x holds the edge and y the size. Local y grows upwards, so the top
            // edge is negated to count down from the group's top.
            placed.push_back(axis == 0 ? Vector2(local.x + rect.XMin(), rect.width)
                                       : Vector2(-(local.y + rect.YMax()), rect.height));
        }
        return placed;
    }
};

// A wrong count ends this helper before the loop can index past the expected list; the calling
// test still goes on to its next check.
void ExpectPlaced(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected,
                  const char* name) {
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_TRUE(Near(actual[i], expected[i], 0.01f)) << name << ", child " << i;
    }
}

// Between minimum and preferred, all children grow by the same fraction. At 345 the row has 125 of
// the 250 that separate 220 from 470, so A gets 100 + 50, B 50 + 25 and C 0 + 50. Beyond 470 the
// surplus is divided by flexible size.
TEST(LayoutGroupTests, ARowGivesMinimumsThenPreferredSizesThenTheRestByFlexibleSize) {
    struct Case {
        const char* name;
        float width;
        std::function<void(HorizontalLayoutGroup&, GroupScreen&)> arrange;
        // Left edge and width of A, B and C.
        std::vector<Vector2> expected;
    };
    auto none = [](HorizontalLayoutGroup&, GroupScreen&) {};
    // Padding 20 and 30 at the sides, 10 between: minimums 220 in all, preferred sizes 470, flexible sizes 3.
    const std::vector<Case> cases = {
        {"at the minimum", 220, none, {{20, 100}, {130, 50}, {190, 0}}},
        {"below it, the minimums overflow", 100, none, {{20, 100}, {130, 50}, {190, 0}}},
        {"half way to the preferred sizes", 345, none, {{20, 150}, {180, 75}, {265, 50}}},
        {"at the preferred sizes", 470, none, {{20, 200}, {230, 100}, {340, 100}}},
        {"300 more, shared 1 : 2 by B and C", 770, none, {{20, 200}, {230, 200}, {440, 300}}},
        {"force expand makes A flexible too",
         770,
         [](HorizontalLayoutGroup& g, GroupScreen&) { g.SetChildForceExpandWidth(true); },
         {{20, 275}, {305, 175}, {490, 250}}},
        {"nothing flexible: the block is placed by the alignment",
         770,
         [](HorizontalLayoutGroup& g, GroupScreen& f) {
             // The block is 400 of children and 20 of spacing, in 720 between the paddings. Half
             // of the 300 left over goes before it, so A starts at 20 + 150.
             g.SetChildAlignment(TextAnchor::UpperCenter);
             // With B or C still flexible, the 300 would go into their widths and leave nothing
             // for the alignment to place.
             f.children[1]->Object().GetComponent<LayoutElement>()->SetFlexibleWidth(0);
             f.children[2]->Object().GetComponent<LayoutElement>()->SetFlexibleWidth(0);
         },
         {{170, 200}, {380, 100}, {490, 100}}},
        {"sizes not controlled: each keeps its own 80",
         770,
         [](HorizontalLayoutGroup& g, GroupScreen&) { g.SetChildControlWidth(false); },
         {{20, 80}, {110, 80}, {200, 80}}},
        {"reversed",
         470,
         [](HorizontalLayoutGroup& g, GroupScreen&) { g.SetReverseArrangement(true); },
         {{240, 200}, {130, 100}, {20, 100}}},
        {"B's scale counted: it takes twice its width",
         570,
         [](HorizontalLayoutGroup& g, GroupScreen& f) {
             g.SetChildScaleWidth(true);
             // B prefers 100 but takes up 200, from 230 to 430, and C follows at 440. Along
             // reports the unscaled 100 centred on 330, hence the expected left edge of 280.
             f.children[1]->SetLocalScale({2, 1, 1});
         },
         {{20, 200}, {280, 100}, {440, 100}}},
        {"an ignoring child is left where it is (the group's centre) and takes no room",
         470,
         [](HorizontalLayoutGroup&, GroupScreen& f) {
             // With B out, one gap remains and A and C share 410. They prefer 300, and the other
             // 110 goes to C, the only flexible one, making it 210. B keeps its 80 around the
             // centre at 235, so its left edge is 195.
             f.children[1]->Object().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
         },
         {{20, 200}, {195, 80}, {230, 210}}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the changes made by arrange from reaching the next
        // one.
        GroupScreen f;
        f.group.SetSizeDelta({c.width, 100});
        auto& row = f.group.Object().AddComponent<HorizontalLayoutGroup>();
        row.SetPadding({20, 30, 0, 0});
        row.SetSpacing(10);
        // Off, so that A's flexible size of 0 counts as 0. The case that turns it on raises A to
        // 1, and the 300 is split 1 : 1 : 2 into 75, 75 and 150.
        row.SetChildForceExpandWidth(false);
        f.AddChild({100, 200, 0});
        f.AddChild({50, 100, 1});
        f.AddChild({0, 100, 2});
        // Runs once the children exist, since some cases index them, and before the layout, so
        // that its settings take part in it.
        c.arrange(row, f);
        f.LayOut();
        ExpectPlaced(f.Along(0), c.expected, c.name);
    }
}

// The width available is 270. A child that is not flexible stops at its preferred 100, a flexible
// one fills the 270, and a minimum of 400 wins even though it sticks out. The alignment then
// places each child by its own width: centred, the wide one starts at 10 + (270 - 400) / 2 = -55.
TEST(LayoutGroupTests, AColumnStacksDownwardsAndSizesEachChildAcrossBetweenItsMinimumAndItsPreferredSize) {
    struct Case {
        const char* name;
        TextAnchor alignment;
        bool forceExpandWidth;
        // Left edge and width of each child in a column 300 wide with padding 10 and 20 at the sides.
        std::vector<Vector2> across;
    };
    // Widths asked: preferred 100; flexible; minimum 400 (wider than the column).
    const std::vector<Case> cases = {
        {"upper left", TextAnchor::UpperLeft, false, {{10, 100}, {10, 270}, {10, 400}}},
        {"upper centre", TextAnchor::UpperCenter, false, {{95, 100}, {10, 270}, {-55, 400}}},
        {"lower right", TextAnchor::LowerRight, false, {{180, 100}, {10, 270}, {-120, 400}}},
        {"force expanded: all flexible", TextAnchor::UpperLeft, true, {{10, 270}, {10, 270}, {10, 400}}},
    };
    for (const Case& c : cases) {
        GroupScreen f;
        f.group.SetSizeDelta({300, 1000});
        auto& column = f.group.Object().AddComponent<VerticalLayoutGroup>();
        column.SetPadding({10, 20, 5, 0});
        column.SetSpacing(4);
        column.SetChildAlignment(c.alignment);
        // Forcing makes the first child flexible as well, so it fills 270 instead of stopping at
        // 100. The third stays at 400, because its minimum still holds.
        column.SetChildForceExpandWidth(c.forceExpandWidth);
        // Keeps the spare height of the 1000 out of the children, so that they stay at 50, 60 and
        // 70 and the block can be aligned.
        column.SetChildForceExpandHeight(false);
        f.AddChild({-1, 100, -1}, {-1, 50, -1});
        f.AddChild({-1, -1, 1}, {-1, 60, -1});
        f.AddChild({400, -1, -1}, {-1, 70, -1});
        f.LayOut();
        ExpectPlaced(f.Along(0), c.across, c.name);
        // Down the column, the block of 50 + 60 + 70 and two spacings sits at the top or the bottom.
        const float top = c.alignment == TextAnchor::LowerRight ? 1000 - 188 : 5;
        // The second child starts 50 + 4 below the first, the third 60 + 4 below that. The block
        // is 180 + 8 = 188 tall, and with no bottom padding it ends exactly at 1000 when aligned
        // low.
        ExpectPlaced(f.Along(1), {{top, 50}, {top + 54, 60}, {top + 118, 70}}, c.name);
        // Across the column the widest minimum decides, not the sum: 400 plus 30 of padding.
        EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(f.group), 430) << c.name;
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(f.group), 193) << c.name;
        // The largest flexible size, not the total: it stays 1 even when forcing makes all three
        // children flexible.
        EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(f.group), 1) << c.name;
    }
}

TEST(LayoutGroupTests, AGridFillsCellsFromItsStartCornerAlongItsStartAxis) {
    using Corner = GridLayoutGroup::Corner;
    using Constraint = GridLayoutGroup::Constraint;
    struct Case {
        const char* name;
        Constraint constraint;
        int count;
        Corner corner;
        GridLayoutGroup::Axis axis;
        TextAnchor alignment;
        // Each cell's column and row.
        std::vector<Vector2> cells;
        // Where the block of cells starts in the group. Two columns by three rows measure 210 x
        // 320, so centred in 1000 x 1000 they start at 395 across and 340 down.
        Vector2 offset;
    };
    const auto rows = GridLayoutGroup::Axis::Horizontal;
    const auto columns = GridLayoutGroup::Axis::Vertical;
    const std::vector<Case> cases = {
        {"as many columns as fit",
         Constraint::Flexible,
         0,
         Corner::UpperLeft,
         rows,
         TextAnchor::UpperLeft,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
         {0, 0}},
        {"two columns",
         Constraint::FixedColumnCount,
         2,
         Corner::UpperLeft,
         rows,
         TextAnchor::UpperLeft,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}},
         {0, 0}},
        {"two rows",
         Constraint::FixedRowCount,
         2,
         Corner::UpperLeft,
         rows,
         TextAnchor::UpperLeft,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}},
         {0, 0}},
        {"two rows, filled down the columns",
         Constraint::FixedRowCount,
         2,
         Corner::UpperLeft,
         columns,
         TextAnchor::UpperLeft,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}},
         {0, 0}},
        {"two columns from the lower right",
         Constraint::FixedColumnCount,
         2,
         Corner::LowerRight,
         rows,
         TextAnchor::UpperLeft,
         {{1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 0}},
         {0, 0}},
        {"two columns in the middle",
         Constraint::FixedColumnCount,
         2,
         Corner::UpperLeft,
         rows,
         TextAnchor::MiddleCenter,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}},
         {395, 340}},
        {"four rows keep their height for five cells",
         Constraint::FixedRowCount,
         4,
         Corner::UpperLeft,
         rows,
         TextAnchor::LowerLeft,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}},
         {0, 1000 - 430}},
    };
    for (const Case& c : cases) {
        GroupScreen f;
        f.group.SetSizeDelta({1000, 1000});
        auto& grid = f.group.Object().AddComponent<GridLayoutGroup>();
        grid.SetCellSize({100, 100});
        grid.SetSpacing({10, 10});
        grid.SetConstraint(c.constraint);
        // The flexible case passes 0 and takes its columns from the width: nine would fit in 1000,
        // so five cells make one row. Four fixed rows need two columns for five cells; only three
        // rows are filled, yet the block keeps 4 * 100 + 3 * 10 = 430 of height and starts at 570
        // when aligned low.
        grid.SetConstraintCount(c.count);
        grid.SetStartCorner(c.corner);
        grid.SetStartAxis(c.axis);
        grid.SetChildAlignment(c.alignment);
        for (int i = 0; i < 5; ++i) {
            // The child asks for nothing; the grid replaces its 80 x 80 with the cell size.
            f.AddChild({});
        }
        f.LayOut();
        const std::vector<Vector2> x = f.Along(0);
        const std::vector<Vector2> y = f.Along(1);
        for (std::size_t i = 0; i < 5; ++i) {
            // Cells repeat every 110, the cell plus its spacing, so column 1, row 2 is expected at
            // 110 across and 220 down from the offset.
            EXPECT_TRUE(Near(Vector2(x[i].x, y[i].x), c.offset + c.cells[i] * 110, 0.01f))
                << c.name << ", cell " << i;
            EXPECT_TRUE(Near(Vector2(x[i].y, y[i].y), {100, 100})) << c.name << ", cell " << i;
        }
        EXPECT_EQ(grid.Tracker().PropertiesOf(*f.children[0]),
                  DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                      DrivenTransformProperties::SizeDelta)
            << c.name;
    }
}

TEST(LayoutGroupTests, AGridAsksForTheColumnsItNeedsAndTheRowsThoseMake) {
    using Constraint = GridLayoutGroup::Constraint;
    struct Case {
        const char* name;
        Constraint constraint;
        int count;
        float width;
        Vector2 minimum;
        Vector2 preferred;
    };
    // Seven cells of 100 with 10 between, padding 5 all round.
    const std::vector<Case> cases = {
        {"flexible: one column at least, three preferred, rows for the width",
         Constraint::Flexible,
         0,
         340,
         {110, 330},
         {330, 330}},
        {"three columns", Constraint::FixedColumnCount, 3, 0, {330, 330}, {330, 330}},
        {"two rows", Constraint::FixedRowCount, 2, 0, {440, 220}, {440, 220}},
    };
    for (const Case& c : cases) {
        GroupScreen f;
        // The width matters only to the flexible case: 340 less 10 of padding holds three columns,
        // which take 320, so seven cells make three rows. The fixed cases have no width at all and
        // still ask for their full size.
        f.group.SetSizeDelta({c.width, 0});
        // The cell size is not set here, so the expected numbers rely on the component's default
        // being 100 x 100.
        auto& grid = f.group.Object().AddComponent<GridLayoutGroup>();
        grid.SetPadding({5, 5, 5, 5});
        grid.SetSpacing({10, 10});
        grid.SetConstraint(c.constraint);
        grid.SetConstraintCount(c.count);
        for (int i = 0; i < 7; ++i) {
            f.AddChild({});
        }
        f.LayOut();
        // With two rows, seven cells need four columns: 400 + 30 + 10 of padding is 440 wide, and
        // 200 + 10 + 10 is 220 tall.
        EXPECT_TRUE(Near(Vector2(LayoutUtility::GetMinWidth(f.group), LayoutUtility::GetMinHeight(f.group)),
                         c.minimum))
            << c.name;
        EXPECT_TRUE(Near(
            Vector2(LayoutUtility::GetPreferredWidth(f.group), LayoutUtility::GetPreferredHeight(f.group)),
            c.preferred))
            << c.name;
        EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(f.group), 0) << c.name;
    }
}

}  // namespace
}  // namespace Tovak::Engine
