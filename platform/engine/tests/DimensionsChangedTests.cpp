#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/testing/UiFixture.h"
#include "platform/engine/ui/layout/IRectTransformDimensionsReceiver.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"

namespace Tovak::Engine {
namespace {

using Lines = std::vector<std::string>;
using Testing::Journal;
using Testing::UiFixture;

// Writes its object's name and height when the layout pass resized it.
class SizeWatcher : public Component, public IRectTransformDimensionsReceiver {
public:
    explicit SizeWatcher(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}

    void OnRectTransformDimensionsChange() override {
        const auto& rect = static_cast<const RectTransform&>(GetTransform());
        journal->Add(Object().Name() + " " + std::to_string(static_cast<int>(rect.Size().y)));
    }

    std::shared_ptr<Journal> journal;
};

// A list 300 wide whose vertical group gives each row the height its layout element prefers.
struct ListScreen : UiFixture {
    RectTransform& list = AddRect(canvasObject, "List", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 600});
    VerticalLayoutGroup& group = list.Object().AddComponent<VerticalLayoutGroup>();

    ListScreen() {
        group.SetChildControlHeight(true);
        group.SetChildControlWidth(true);
        group.SetChildForceExpandHeight(false);
    }
    LayoutElement& AddRow(std::string name, float height) {
        RectTransform& row =
            AddRect(list.Object(), std::move(name), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
        row.Object().AddComponent<SizeWatcher>(journal);
        auto& element = row.Object().AddComponent<LayoutElement>();
        element.SetPreferredHeight(height);
        return element;
    }
};

TEST(DimensionsChangedTests, RowsResizedByTheLayoutPassAreToldOnceAndUnchangedOnesNot) {
    ListScreen s;
    LayoutElement& first = s.AddRow("First", 100);
    s.AddRow("Second", 10);  // already 10 high: only its width changes
    s.list.Object().AddComponent<SizeWatcher>(s.journal);
    s.driver.Step();
    EXPECT_EQ(s.journal->Take(), (Lines{"First 100", "Second 10"}));

    // Nothing changed: the next frames tell nobody.
    s.driver.StepFrames(2);
    EXPECT_EQ(s.journal->Take(), Lines{});

    // A new preferred height resizes that row in the next pass, and only it.
    first.SetPreferredHeight(140);
    s.driver.Step();
    EXPECT_EQ(s.journal->Take(), Lines{"First 140"});

    // A disabled receiver is not told.
    first.Object().GetComponent<SizeWatcher>()->SetEnabled(false);
    first.SetPreferredHeight(50);
    s.driver.Step();
    EXPECT_EQ(s.journal->Take(), Lines{});
}

}  // namespace
}  // namespace Tovak::Engine
