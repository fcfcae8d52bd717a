/*
 * Checks that a ReactiveProperty gives its current value at subscription and then each change,
 * which is why the expected lists start with the value held at that time. The tests cover when a
 * set stays silent, a read-only view, a set made from inside a notification, and a property that
 * is disposed but still holds its value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Rx {
namespace {

using Testing::Recorder;

TEST(ReactivePropertyTests, GivesTheCurrentValueThenEveryChange) {
    ReactiveProperty<int> balance(100);
    Recorder<int> recorder;
    recorder.Watch(balance);
    balance.SetValue(100);  // equal: nobody is told
    balance.SetValue(150);
    // Equal to the current value but told all the same, which gives the second 150 in the record.
    balance.SetValueAndForceNotify(150);
    EXPECT_EQ(recorder.values, (std::vector<int>{100, 150, 150}));
    EXPECT_EQ(balance.Value(), 150);
}

TEST(ReactivePropertyTests, AReadOnlyViewSharesTheValueAndItsChanges) {
    ReactiveProperty<std::string> name("guest");
    // The view is no copy of the value: what is set through name later shows up here.
    ReadOnlyReactiveProperty<std::string> view = name;
    Recorder<std::string> recorder;
    recorder.Watch(view);
    name.SetValue("Ana");
    EXPECT_EQ(view.Value(), "Ana");
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"guest", "Ana"}));
    EXPECT_TRUE(view.HasObservers());
}

// Values without == cannot be compared, so every set notifies.
TEST(ReactivePropertyTests, ValuesWithoutEqualityAlwaysNotify) {
    struct Opaque {
        int n;
    };
    ReactiveProperty<Opaque> property(Opaque{1});
    int notified = 0;
    (void)property.Subscribe([&](const Opaque&) { ++notified; });
    property.SetValue(Opaque{1});
    // One call for the current value at subscription and one for the set of an equal-looking
    // value.
    EXPECT_EQ(notified, 2);
}

// A subscriber that sets a newer value during a notification makes everybody hear the newer one, and
// the overtaken value is not delivered after it.
TEST(ReactivePropertyTests, NobodyEndsOnAnOvertakenValue) {
    ReactiveProperty<int> property(0);
    std::vector<int> first;
    std::vector<int> second;
    (void)property.Subscribe([&](int x) {
        first.push_back(x);
        if (x == 1) {
            property.SetValue(2);
        }
    });
    (void)property.Subscribe([&](int x) { second.push_back(x); });
    // The first subscriber hears 1 and sets 2 from inside that call, which tells both subscribers
    // 2. Back in the outer delivery, the 1 is out of date and the second subscriber is skipped.
    property.SetValue(1);
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(second, (std::vector<int>{0, 2}));
}

TEST(ReactivePropertyTests, DisposeCompletesTheSubscribersAndLaterOnes) {
    ReactiveProperty<int> property(1);
    Recorder<int> before;
    before.Watch(property);
    {
        CompositeDisposable disposeList;
        disposeList.Add(property.AsDisposable());
    }
    EXPECT_TRUE(property.IsDisposed());
    EXPECT_EQ(before.completions, 1);
    property.SetValue(2);
    EXPECT_EQ(before.values, (std::vector<int>{1}));
    // A disposed property still takes and returns values; it only stops telling them.
    EXPECT_EQ(property.Value(), 2);

    Recorder<int> after;
    // A late subscriber gets the completion alone, without the current value.
    after.Watch(property);
    EXPECT_TRUE(after.values.empty());
    EXPECT_EQ(after.completions, 1);
}

TEST(ReactivePropertyTests, FirstOfAPropertyTakesTheCurrentValueAndLetsGo) {
    ReactiveProperty<bool> loaded(true);
    Recorder<bool> recorder;
    // The current value passes the filter, so First ends while it is still subscribing. The
    // property must be released even in that case.
    recorder.Watch(loaded.Where([](bool x) { return x; }).First());
    EXPECT_EQ(recorder.values, (std::vector<bool>{true}));
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_FALSE(loaded.HasObservers());
}

}  // namespace
}  // namespace Tovak::Rx
