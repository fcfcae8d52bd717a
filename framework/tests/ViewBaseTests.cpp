/*
 * Follows views through their life on a PopUpFixture: what they offer before their start, what
 * they release when destroyed, how they register as closable and how a list view grows its items.
 * The small view classes make the base classes concrete and expose what is to be observed. Views
 * are added through the context's container, and f.Frames(1) lets a view start, so leaving it out
 * tests the time before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/tests/PopUpFixture.h"
#include "framework/views/AClosableView.h"
#include "framework/views/AInstantiatorView.h"
#include "platform/rx/Subject.h"

namespace Tovak::Framework {
namespace {

using ::testing::ElementsAre;
using Testing::PopUpFixture;

// Close just counts and neither unregisters nor destroys the view, so entries in the manager
// change through the test's own calls alone.
class CountingView final : public AClosableView {
public:
    void Close() override { ++closes; }
    int closes = 0;
};

class ItemView final : public ADisposableView {};

class ListView final : public AInstantiatorView {
public:
    void Fill(std::vector<ItemView*>& items, int count) { ValidateViewsCount(items, count); }
};

TEST(ViewBaseTests, TheDisposeListExistsFromTheStartAndTheTokenUntilTheDestroy) {
    PopUpFixture f;
    auto& view =
        Engine::AddInjectedComponent<CountingView>(f.canvas.CreateChild("View"), f.context->Container());
    // The dispose list is refused until the view has started, whereas the token can be had at
    // once. After the destroy a new token is refused, so the one checked at the end is taken here.
    EXPECT_THROW(view.DisposeOnDestroy(), std::logic_error);
    Tasks::CancellationToken token = view.CancelOnDestroy();
    f.Frames(1);
    Rx::Subject<int> values;
    std::vector<int> seen;
    view.DisposeOnDestroy().Add(values.Subscribe([&seen](int value) { seen.push_back(value); }));
    values.OnNext(1);
    view.Object().DestroyImmediate();
    // The destroy has disposed the subscription, so this value must not reach seen.
    values.OnNext(2);
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(view.CancelOnDestroy(), std::logic_error);
}

TEST(ViewBaseTests, AViewDestroyedBeforeItsStartCancelsItsToken) {
    PopUpFixture f;
    auto& view =
        Engine::AddInjectedComponent<CountingView>(f.canvas.CreateChild("View"), f.context->Container());
    Tasks::CancellationToken token = view.CancelOnDestroy();
    view.Object().DestroyImmediate();
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST(ViewBaseTests, RegistrationsAreCountedAndADestroyedViewLeavesTheManager) {
    PopUpFixture f;
    auto& view =
        Engine::AddInjectedComponent<CountingView>(f.canvas.CreateChild("View"), f.context->Container());
    f.Frames(1);
    view.SetActiveAsClosable(true);
    view.SetActiveAsClosable(true);
    // Two registrations less one leave a single entry, which the destroy then has to remove by
    // itself.
    view.SetActiveAsClosable(false);
    ASSERT_EQ(f.closables->closables.size(), 1u);
    f.closables->PressBack();
    EXPECT_EQ(view.closes, 1) << "one unregistration leaves the second entry";
    view.Object().DestroyImmediate();
    EXPECT_TRUE(f.closables->closables.empty());
}

TEST(ViewBaseTests, ValidateViewsCountCopiesTheFirstViewThroughTheContainerAndNeverShrinks) {
    PopUpFixture f;
    Engine::SceneObject& listObject = f.canvas.CreateChild("List");
    auto& list = Engine::AddInjectedComponent<ListView>(listObject, f.context->Container());
    std::vector<ItemView*> items = {
        &Engine::AddInjectedComponent<ItemView>(listObject.CreateChild("Item"), f.context->Container())};
    // The first item is the pattern for the copies, which get its name plus their index.
    list.Fill(items, 3);
    std::vector<std::string> names;
    for (ItemView* item : items) {
        names.push_back(item->Object().Name());
        EXPECT_EQ(item->AudioService, f.audio) << "each copy is injected";
        EXPECT_TRUE(item->Object().ActiveSelf());
    }
    EXPECT_THAT(names, ElementsAre("Item", "Item1", "Item2"));
    // Items beyond the count are switched off but stay in the vector for later use.
    list.Fill(items, 1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->Object().ActiveSelf());
    EXPECT_FALSE(items[1]->Object().ActiveSelf());
    EXPECT_FALSE(items[2]->Object().ActiveSelf());

    std::vector<ItemView*> empty;
    // With no first view there is nothing to copy, so an empty vector is refused.
    EXPECT_THROW(list.Fill(empty, 2), std::invalid_argument);
}

}  // namespace
}  // namespace Tovak::Framework
