#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tests/ListTesting.h"
#include "platform/engine/testing/EventFixture.h"

namespace Tovak::Framework {
namespace {

using Testing::BuildTextList;
using Testing::TextItem;
using Testing::TextItems;
using Testing::TextList;

struct DragFixture : Engine::Testing::EventFixture {
    TextList& list = BuildTextList(canvasObject);

    DragFixture() {
        driver.Step();
        list.data->ResetItems(TextItems(200));
        list.ScrollTo(80);
        driver.Step();
    }
    float OnScreen(int itemIndex) const { return list.ItemStart(itemIndex) - list.ContentOffset(); }
};

// The chat drops its oldest row at every line once full, and rows may come before the ones in sight: while
// the player holds a drag, the rows under the finger stay under it and follow it from there.
TEST(RecyclingListDrag, RowsComingAndGoingBeforeTheViewMidDragKeepTheDraggedRowsInPlace) {
    struct Case {
        std::string name;
        bool insert;
        int count;
    };
    for (const Case& c : {Case{"rows inserted before", true, 3}, Case{"the oldest rows removed", false, 2}}) {
        SCOPED_TRACE(c.name);
        DragFixture f;
        f.Press({540, 900});
        for (int step = 1; step <= 5; ++step) {
            f.MoveTo({540, 900.0f + 20.0f * static_cast<float>(step)});
        }
        const int held = f.list.VisibleItems().front().itemIndex + 1;
        const float before = f.OnScreen(held);

        if (c.insert) {
            f.list.data->InsertItems(0, std::vector<TextItem>(static_cast<std::size_t>(c.count), TextItem{"new"}));
        } else {
            f.list.data->RemoveItems(0, c.count);
        }
        const int moved = held + (c.insert ? c.count : -c.count);
        f.driver.Step();
        EXPECT_NEAR(f.OnScreen(moved), before, 0.5f) << "in place when the rows change";

        f.MoveTo({540, 1030});
        f.MoveTo({540, 1050});
        EXPECT_NEAR(f.OnScreen(moved), before - 50, 0.5f) << "then following the finger from there";
        f.Release({540, 1050});
    }
}

}  // namespace
}  // namespace Tovak::Framework
