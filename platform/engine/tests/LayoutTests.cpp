/*
 * Checks how layout sizes are chosen, applied and kept up to date as frames go by. The first tests
 * cover which component's size request wins and how a fitter turns the result into a rectangle's
 * size. The rebuilder tests share LabelList, a column of labels whose own height is fitted to
 * them: a test changes something, steps the frame driver, and compares what Rows reads from the
 * scene with what each row asks for. Most layouts here come from a driver step, so a change has to
 * be made before the step that should show it; one test forces a rebuild instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/testing/UiFixture.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/engine/ui/layout/LayoutUtility.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"

namespace Tovak::Engine {
namespace {

using Testing::Near;
using Testing::UiFixture;

// Candidates compete by priority first, and -1 drops out instead of winning with nothing: with 100
// at priority 1 and -1 at priority 2 the answer is 100. Size matters only between equals, so 50 at
// priority 2 beats 100 at priority 1. The minimum is applied last and lifts a preferred 100 to
// 120.
TEST(LayoutElementTests, TheHighestPriorityThatSaysSomethingWinsAndAmongItsValuesTheLargest) {
    struct Element {
        float preferred;
        int priority = 1;
        bool enabled = true;
        float min = -1;
    };
    struct Case {
        const char* name;
        std::vector<Element> elements;
        float preferred;
    };
    // Over an image whose sprite is 64 units wide, which says 64 at priority 0.
    const std::vector<Case> cases = {
        {"the image alone", {}, 64},
        {"an element above it", {{100}}, 100},
        {"an element that says nothing", {{-1}}, 64},
        {"two of one priority: the larger", {{100}, {150}}, 150},
        {"a higher priority, though smaller", {{100}, {50, 2}}, 50},
        {"a higher priority that says nothing", {{100}, {-1, 2}}, 100},
        {"a disabled element", {{100, 1, false}}, 64},
        {"a priority below the image's", {{300, -1}}, 64},
        {"never below the minimum", {{100, 1, true, 120}}, 120},
    };
    for (const Case& c : cases) {
        UiFixture f;
        RectTransform& rect = UiFixture::AddRect(f.canvasObject, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                 {0.5f, 0.5f}, {0, 0}, {10, 10});
        // The request comes from the sprite's 64 x 32, not from the 10 x 10 rectangle, so the two
        // cannot be confused in the results.
        rect.Object().AddComponent<Image>().SetSprite(
            Sprite::Create(Texture::Create(64, 32), {0, 0, 64, 32}));
        for (const Element& e : c.elements) {
            auto& element = rect.Object().AddComponent<LayoutElement>();
            element.SetPreferredWidth(e.preferred);
            element.SetLayoutPriority(e.priority);
            element.SetMinWidth(e.min);
            element.SetEnabled(e.enabled);
        }
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), c.preferred) << c.name;
        // The elements speak about width only, so the height stays with the image in each case.
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rect), 32) << c.name;
        EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rect), 0) << c.name;
    }
}

// The column's request is 10 of padding and 20 of spacing plus its children: 600 preferred gives
// 630, and three minimums of 10 give 60. The list starts 40 high, a value neither request
// produces, so the unconstrained case shows that it was left alone.
TEST(ContentSizeFitterTests, TheFitterSizesItsOwnRectangleToTheMinimumOrPreferredSize) {
    using Fit = ContentSizeFitter::FitMode;
    struct Case {
        const char* name;
        Fit fit;
        float height;
    };
    // A column with padding 5 at the top and bottom and 10 between three children asking at least 10 and
    // preferably 100, 200 and 300.
    const std::vector<Case> cases = {
        {"preferred", Fit::PreferredSize, 630},
        {"minimum", Fit::MinSize, 60},
        {"unconstrained: left as it is", Fit::Unconstrained, 40},
    };
    for (const Case& c : cases) {
        UiFixture f;
        RectTransform& list =
            UiFixture::AddRect(f.canvasObject, "List", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 40});
        auto& column = list.Object().AddComponent<VerticalLayoutGroup>();
        column.SetPadding({0, 0, 5, 5});
        column.SetSpacing(10);
        for (const float preferred : {100.0f, 200.0f, 300.0f}) {
            auto& element =
                UiFixture::AddRect(list.Object(), "Row", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                    .Object()
                    .AddComponent<LayoutElement>();
            element.SetMinHeight(10);
            element.SetPreferredHeight(preferred);
        }
        auto& fitter = list.Object().AddComponent<ContentSizeFitter>();
        fitter.SetVerticalFit(c.fit);
        f.driver.Step();
        EXPECT_FLOAT_EQ(list.Height(), c.height) << c.name;
        // The horizontal fit is never set, so the width must survive and the tracker must list the
        // vertical size alone.
        EXPECT_FLOAT_EQ(list.Width(), 400) << c.name;
        EXPECT_EQ(fitter.Tracker().PropertiesOf(list), c.fit == Fit::Unconstrained
                                                           ? DrivenTransformProperties::None
                                                           : DrivenTransformProperties::SizeDeltaY)
            << c.name;
    }
}

TEST(ContentSizeFitterTests, ALabelFitsItsTextUnderItsCurrentAnchors) {
    UiFixture f;
    RectTransform& panel = UiFixture::AddRect(f.canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f},
                                              {0.5f, 0.5f}, {0, 0}, {500, 200});
    // Stretched across the panel; the fitter sets the size delta that gives the text's width.
    RectTransform& title =
        UiFixture::AddRect(panel.Object(), "TMP_Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& label = title.Object().AddComponent<Label>();
    label.SetText("Daily Bonus");
    title.Object().AddComponent<ContentSizeFitter>().SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    f.driver.Step();
    // Makes sure there is a real text width, so that the next checks cannot pass by comparing zero
    // with zero.
    EXPECT_GT(label.PreferredWidth(), 50);
    EXPECT_NEAR(title.Width(), label.PreferredWidth(), 0.01f);
    // With anchors stretched over a parent 500 wide, the width is 500 plus the size delta. A text
    // 120 wide would need a delta of -380.
    EXPECT_NEAR(title.SizeDelta().x, label.PreferredWidth() - 500, 0.01f);
    // A longer text is fitted in the frame it is set.
    label.SetText("Daily Bonus for everyone");
    // Read before the step, so the fitter is held to the width the new text asks for right after
    // it is set.
    const float wider = label.PreferredWidth();
    f.driver.Step();
    EXPECT_NEAR(title.Width(), wider, 0.01f);
}

// A list of labels stacked in a column that fits its height, 600 wide, hanging from the top of a panel.
struct LabelList : UiFixture {
    RectTransform& panel =
        AddRect(canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 1500});
    // Stretched across the panel, so its width follows the panel's, while the height starts at
    // zero and is left to the fitter. The pivot on the top edge makes the list's local y origin
    // its top, which Rows relies on.
    RectTransform& list = AddRect(panel.Object(), "List", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    // Labels in the order they were added, owned by the scene. An index keeps its meaning when a
    // row is hidden or moved among its siblings.
    std::vector<Label*> rows;

    LabelList() {
        auto& column = list.Object().AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(10);
        column.SetChildForceExpandHeight(false);
        list.Object().AddComponent<ContentSizeFitter>().SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        for (const char* text : {"One", "Two", "Three"}) {
            AddRow(text);
        }
    }
    Label& AddRow(std::string text) {
        // The text also names the object, which lets the tests check the order by name. It has to
        // be used here before it is moved into the label below.
        auto& label = AddRect(list.Object(), text, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                          .Object()
                          .AddComponent<Label>();
        label.SetText(std::move(text));
        rows.push_back(&label);
        return label;
    }
    RectTransform& Rect(const Label& label) const { return *label.GetRectTransform(); }
    // The active rows in sibling order, each with its top (down from the list's top) and height.
    struct Placed {
        std::string name;
        float top;
        float height;
        float width;
        // The height the row's components ask for, read after the layout, for comparison with the
        // height it was given.
        float asked;
    };
    std::vector<Placed> Rows() const {
        std::vector<Placed> placed;
        // Walks the scene instead of the label pointers, so it sees sibling order, skips hidden
        // rows and includes children that are not labels, such as the picture added in a later
        // test.
        for (SceneObject* child : list.Object().Children()) {
            if (child->ActiveInHierarchy()) {
                // The cast is unchecked: whatever is put into the list must have a RectTransform.
                const auto& rect = static_cast<const RectTransform&>(child->Transform());
                placed.push_back({child->Name(), -(rect.LocalPosition().y + rect.Rect().YMax()),
                                  rect.Height(), rect.Width(), LayoutUtility::GetPreferredHeight(rect)});
            }
        }
        return placed;
    }
};

// The steps build on one another in a single list, so their order matters: the row moved first is
// the one added two steps before, and the hidden row stays hidden to the end. Each change gets
// exactly one frame to show.
TEST(LayoutRebuilderTests, WhatALayoutDependsOnChangingLaysItOutAgainInTheSameFrame) {
    struct Step {
        const char* name;
        std::function<void(LabelList&)> change;
        std::vector<std::string> order;
    };
    const std::vector<Step> steps = {
        {"built", [](LabelList&) {}, {"One", "Two", "Three"}},
        {"a text that wraps to more lines",
         [](LabelList& f) {
             f.rows[1]->SetText("Two, now long enough to wrap onto another line of the list");
         },
         {"One", "Two", "Three"}},
        {"a larger font", [](LabelList& f) { f.rows[0]->SetFontSize(60); }, {"One", "Two", "Three"}},
        {"a row added", [](LabelList& f) { f.AddRow("Four"); }, {"One", "Two", "Three", "Four"}},
        {"a row hidden",
         [](LabelList& f) { f.rows[0]->Object().SetActive(false); },
         {"Two", "Three", "Four"}},
        {"a row moved first",
         [](LabelList& f) { f.rows[3]->Object().SetAsFirstSibling(); },
         {"Four", "Two", "Three"}},
        {"a row given a height of its own",
         [](LabelList& f) { f.rows[2]->Object().AddComponent<LayoutElement>().SetMinHeight(300); },
         {"Four", "Two", "Three"}},
        {"the panel made narrower",
         [](LabelList& f) { f.panel.SetSizeDeltaX(300); },
         {"Four", "Two", "Three"}},
    };
    LabelList f;
    float wrappedHeight = 0;
    for (const Step& step : steps) {
        step.change(f);
        f.driver.Step();
        // The rows in order, as wide as the list, as tall as they ask, 10 apart; the list as tall as them.
        const auto rows = f.Rows();
        std::vector<std::string> order;
        // The top expected for the next row, built from the heights just read. Three rows of 20
        // would be expected at 0, 30 and 60, and the list at 90 - 10 = 80, because no gap follows
        // the last row.
        float top = 0;
        for (const auto& row : rows) {
            order.push_back(row.name);
            EXPECT_NEAR(row.top, top, 0.01f) << step.name << ", " << row.name;
            EXPECT_NEAR(row.height, row.asked, 0.01f) << step.name << ", " << row.name;
            EXPECT_NEAR(row.width, f.panel.Width(), 0.01f) << step.name << ", " << row.name;
            top += row.height + 10;
        }
        EXPECT_EQ(order, step.order) << step.name;
        EXPECT_NEAR(f.list.Height(), top - 10, 0.01f) << step.name;
        if (std::string(step.name) == "a text that wraps to more lines") {
            // Kept for the comparison after the loop, when the panel has shrunk from 600 to 300
            // and the same text needs more height.
            wrappedHeight = f.Rect(*f.rows[1]).Height();
            EXPECT_GT(f.rows[1]->LineCount(), 1u);
            // The third row is still a single short word at this step, so it serves as the measure
            // of one line.
            EXPECT_GT(wrappedHeight, 1.5f * f.Rect(*f.rows[2]).Height());
        }
    }
    // The third row asked only for a minimum of 300. That raises its preferred height too, so the
    // column gives it 300.
    EXPECT_NEAR(f.Rect(*f.rows[2]).Height(), 300, 0.01f);
    // Narrower, the long row wraps to more lines still.
    EXPECT_GT(f.Rect(*f.rows[1]).Height(), wrappedHeight);
}

// A row's height set by hand, counting how often it is read.
class CountedElement : public LayoutElement {
public:
    // Counts and then passes the call on, so the layout gets the same value as from a plain
    // element.
    float PreferredHeight() const override {
        ++reads;
        return LayoutElement::PreferredHeight();
    }
    // Mutable because the getter that counts is const.
    mutable int reads = 0;
};

TEST(LayoutRebuilderTests, RestingFramesReadOnlyTheInputsThatChangeUnannouncedAndStillSeeThem) {
    LabelList f;
    auto& counted = f.rows[0]->Object().AddComponent<CountedElement>();
    counted.SetPreferredHeight(120);
    // A child of the list but not one of the label rows; Rows still reports it, so it counts in
    // the totals below.
    auto& picture = f.AddRect(f.list.Object(), "Picture", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                        .Object()
                        .AddComponent<Image>();
    picture.SetSprite(Sprite::Create(Texture::Create(64, 32), {0, 0, 64, 32}));
    // Lets the first layout settle, so that the reads it makes are not counted below.
    f.driver.StepFrames(2);
    // The element says when it changes, so frames in which nothing moved do not ask it.
    counted.reads = 0;
    f.driver.StepFrames(5);
    EXPECT_EQ(counted.reads, 0);

    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a text that wraps",
         [&] { f.rows[1]->SetText("Two, now long enough to wrap onto another line or two"); }},
        {"a taller sprite",
         [&] {
             picture.SetSprite(Sprite::Create(Texture::Create(64, 90), {0, 0, 64, 90}));
         }},
        {"the element's own height", [&] { counted.SetPreferredHeight(200); }},
    };
    for (const Change& change : changes) {
        // Resting frames come first, so each change has to be noticed from rest and not caught by
        // a layout already under way.
        f.driver.StepFrames(3);
        // All three changes make something taller, a sprite going from 32 to 90 for instance, so a
        // missed change shows as a list that did not grow.
        const float before = f.list.Height();
        change.make();
        f.driver.Step();
        EXPECT_GT(f.list.Height(), before) << change.name;
        // Starts one gap short, because the loop adds 10 after each row and the list has none
        // after the last.
        float total = -10;
        for (const auto& row : f.Rows()) {
            EXPECT_NEAR(row.height, row.asked, 0.01f) << change.name << ", " << row.name;
            total += row.height + 10;
        }
        EXPECT_NEAR(f.list.Height(), total, 0.01f) << change.name;
    }
    EXPECT_NEAR(f.Rect(*f.rows[0]).Height(), 200, 0.01f);
    EXPECT_NEAR(picture.GetRectTransform()->Height(), 90, 0.01f);
}

TEST(LayoutRebuilderTests, AForcedRebuildLaysOutAtOnceAndDrivenValuesAreRecorded) {
    LabelList f;
    // Nothing laid out before the first frame's layout phase, unless forced.
    EXPECT_FLOAT_EQ(f.list.Height(), 0);
    LayoutRebuilder::ForceRebuildLayoutImmediate(f.list);
    EXPECT_GT(f.list.Height(), 0);
    auto* column = f.list.Object().GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(column->RectChildren().size(), 3u);
    // The column records what it drives on its children and nothing on the list, whose height is
    // the fitter's to set.
    EXPECT_EQ(column->Tracker().PropertiesOf(f.Rect(*f.rows[0])),
              DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                  DrivenTransformProperties::SizeDelta);
    EXPECT_EQ(column->Tracker().PropertiesOf(f.list), DrivenTransformProperties::None);

    // A disabled group drives nothing more and leaves its children where they are.
    const Vector2 placed = f.Rect(*f.rows[2]).AnchoredPosition();
    column->SetEnabled(false);
    // Checked before the next frame: disabling releases the driven values at once.
    EXPECT_TRUE(column->Tracker().Entries().empty());
    f.AddRow("Four");
    f.driver.Step();
    EXPECT_TRUE(Near(f.Rect(*f.rows[2]).AnchoredPosition(), placed));
}

// A row whose layout input destroys another row, as a view may when the layout asks it for its size.
class DestroyingElement : public LayoutElement {
public:
    std::function<void()> onCalculate;
    void CalculateLayoutInputHorizontal() override {
        if (onCalculate) {
            // The callback is cleared before it runs, so it runs once even if the layout asks
            // again, and the function stays alive in a temporary until it returns.
            std::exchange(onCalculate, nullptr)();
        }
    }
};

// Runs with both ways of destroying: at once, where the third row disappears while the pass is
// under way, and at the end of the frame. In both, the next change must still be laid out.
TEST(LayoutRebuilderTests, AnObjectDestroyedDuringALayoutPassIsLeftOutAndLayoutGoesOn) {
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "destroyed at once" : "destroyed at the end of the frame");
        LabelList f;
        // The list is laid out once before the hook is installed, so the destruction falls into a
        // later pass over rows that are already placed.
        f.driver.Step();
        Label* third = f.rows[2];
        // Both values are captured by copy; the label pointer is used a single time, since the
        // hook clears itself.
        f.rows[0]->Object().AddComponent<DestroyingElement>().onCalculate = [third, immediate] {
            immediate ? third->Object().DestroyImmediate() : third->Object().Destroy();
        };
        // Gives the next frame something to lay out, so that the pass reaches the first row and
        // its hook.
        f.rows[1]->SetText("Two, now long enough to wrap onto another line of the list");
        f.driver.Step();
        // Drops the pointer to the destroyed label, so that the fixture's list holds live rows
        // only.
        f.rows.erase(f.rows.begin() + 2);
        // The next change is laid out as ever: the pass that met the destroyed row did not stop the layout.
        f.AddRow("Four");
        f.driver.Step();
        std::vector<std::string> order;
        float top = 0;
        for (const auto& row : f.Rows()) {
            order.push_back(row.name);
            EXPECT_NEAR(row.top, top, 0.01f) << row.name;
            top += row.height + 10;
        }
        // Four must stand directly after Two, and the running top shows that the destroyed row
        // leaves no gap behind.
        EXPECT_EQ(order, (std::vector<std::string>{"One", "Two", "Four"}));
        EXPECT_NEAR(f.list.Height(), top - 10, 0.01f);
    }
}

}  // namespace
}  // namespace Tovak::Engine
