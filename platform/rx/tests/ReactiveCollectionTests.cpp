/*
 * Checks that ReactiveCollection and ReactiveDictionary first change their contents and then
 * report the change on a stream of its kind. The streams are written to one log, so a test
 * compares the order across streams as well as the events. A change of size is told as its own
 * event followed by the new count, while a replace or a move tells no count. Disposing completes
 * the streams but leaves the contents in use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Rx {
namespace {

using Testing::Recorder;

// Every stream of a collection, written to one log.
void Watch(ReactiveCollection<std::string>& collection, std::vector<std::string>& log) {
    (void)collection.ObserveAdd().Subscribe(
        [&log](const auto& e) { log.push_back("add " + std::to_string(e.index) + " " + e.value); });
    (void)collection.ObserveRemove().Subscribe(
        [&log](const auto& e) { log.push_back("remove " + std::to_string(e.index) + " " + e.value); });
    (void)collection.ObserveReplace().Subscribe([&log](const auto& e) {
        // The old value comes first: setting index 2 of a, b, c to C logs "replace 2 c>C".
        log.push_back("replace " + std::to_string(e.index) + " " + e.oldValue + ">" + e.newValue);
    });
    (void)collection.ObserveMove().Subscribe([&log](const auto& e) {
        // One move is one event with both indices, not a remove followed by an add.
        log.push_back("move " + std::to_string(e.oldIndex) + ">" + std::to_string(e.newIndex) + " " +
                      e.value);
    });
    (void)collection.ObserveReset().Subscribe([&log] { log.push_back("reset"); });
    (void)collection.ObserveCountChanged().Subscribe(
        [&log](int n) { log.push_back("count " + std::to_string(n)); });
}

// Puts no separator between the items, so the result is unambiguous only while each item is a
// single letter.
std::string Join(const ReactiveCollection<std::string>& collection) {
    std::string all;
    for (const auto& item : collection) {
        all += item;
    }
    return all;
}

// Gives each row its own collection of a, b, c, makes one change, and compares the log and then
// the contents.
TEST(ReactiveCollectionTests, EachChangeIsMadeThenToldWithItsIndexAndValue) {
    struct Case {
        const char* name;
        // May hold checks of its own, as the Remove rows do for the returned bool.
        std::function<void(ReactiveCollection<std::string>&)> change;
        std::vector<std::string> log;
        std::string items;
    };
    // Move(0, 2) turns abc into bca: the new index is the item's place after the move. Setting an
    // equal value is still told as a replace.
    const std::vector<Case> cases = {
        {"Add", [](auto& c) { c.Add("d"); }, {"add 3 d", "count 4"}, "abcd"},
        {"Insert at the head", [](auto& c) { c.Insert(0, "z"); }, {"add 0 z", "count 4"}, "zabc"},
        {"Remove", [](auto& c) { EXPECT_TRUE(c.Remove("b")); }, {"remove 1 b", "count 2"}, "ac"},
        {"Remove of a missing item", [](auto& c) { EXPECT_FALSE(c.Remove("x")); }, {}, "abc"},
        {"RemoveAt(0)", [](auto& c) { c.RemoveAt(0); }, {"remove 0 a", "count 2"}, "bc"},
        {"SetItem", [](auto& c) { c.SetItem(2, "C"); }, {"replace 2 c>C"}, "abC"},
        {"SetItem of an equal value", [](auto& c) { c.SetItem(0, "a"); }, {"replace 0 a>a"}, "abc"},
        {"Move", [](auto& c) { c.Move(0, 2); }, {"move 0>2 a"}, "bca"},
        {"Clear", [](auto& c) { c.Clear(); }, {"reset", "count 0"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReactiveCollection<std::string> collection({"a", "b", "c"});
        std::vector<std::string> log;
        // Subscribed after the three items are in place, so they leave no add lines, and the count
        // stream stays silent until the first change.
        Watch(collection, log);
        c.change(collection);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(Join(collection), c.items);
    }
}

// The collection holds one item, so index 1 is already out of range for removing, setting, moving
// to and reading. Each call must throw before it changes or tells anything.
TEST(ReactiveCollectionTests, IndicesOutOfRangeThrowAndTellNothing) {
    ReactiveCollection<std::string> collection({"a"});
    std::vector<std::string> log;
    Watch(collection, log);
    EXPECT_THROW(collection.Insert(2, "x"), std::out_of_range);
    EXPECT_THROW(collection.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(collection.SetItem(-1, "x"), std::out_of_range);
    EXPECT_THROW(collection.Move(0, 1), std::out_of_range);
    // Reading checks its index too, unlike operator[] of std::vector. The cast only discards the
    // result.
    EXPECT_THROW(static_cast<void>(collection[1]), std::out_of_range);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Join(collection), "a");
}

// The count goes from 0 to 0, which is no change, while the reset is told regardless.
TEST(ReactiveCollectionTests, ClearingAnEmptyCollectionTellsAResetButNoCount) {
    ReactiveCollection<std::string> collection;
    std::vector<std::string> log;
    Watch(collection, log);
    collection.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"reset"}));
}

TEST(ReactiveCollectionTests, CountChangedCanStartWithTheCountNow) {
    ReactiveCollection<int> collection({1, 2});
    Recorder<int> recorder;
    // With true the subscriber gets the count of 2 at once, then 3 after the Add.
    recorder.Watch(collection.ObserveCountChanged(true));
    collection.Add(3);
    EXPECT_EQ(recorder.values, (std::vector<int>{2, 3}));
}

TEST(ReactiveCollectionTests, DisposeCompletesEveryStream) {
    ReactiveCollection<int> collection;
    Recorder<CollectionAddEvent<int>> adds;
    Recorder<Unit> resets;
    adds.Watch(collection.ObserveAdd());
    resets.Watch(collection.ObserveReset());
    {
        // The composite disposes what it holds when it is destroyed, so the collection is disposed
        // at the closing brace, before the Add below.
        CompositeDisposable disposeList;
        disposeList.Add(collection.AsDisposable());
    }
    collection.Add(1);
    EXPECT_EQ(adds.completions, 1);
    EXPECT_EQ(resets.completions, 1);
    EXPECT_TRUE(adds.values.empty());
    // The item is stored even though the streams have ended and nobody is told.
    EXPECT_EQ(collection.Count(), 1);
}

TEST(ReactiveDictionaryTests, EachChangeIsMadeThenToldWithItsKey) {
    ReactiveDictionary<std::string, int> online;
    std::vector<std::string> log;
    (void)online.ObserveAdd().Subscribe(
        [&](const auto& e) { log.push_back("add " + e.key + "=" + std::to_string(e.value)); });
    (void)online.ObserveReplace().Subscribe([&](const auto& e) {
        log.push_back("replace " + e.key + "=" + std::to_string(e.oldValue) + ">" +
                      std::to_string(e.newValue));
    });
    (void)online.ObserveRemove().Subscribe([&](const auto& e) { log.push_back("remove " + e.key); });
    (void)online.ObserveReset().Subscribe([&] { log.push_back("reset"); });
    (void)online.ObserveCountChanged().Subscribe([&](int n) { log.push_back("count " + std::to_string(n)); });

    // Set of a new key is told as an add with a count; Set of a key already there is a replace
    // without one.
    online.Set("room1", 10);
    online.Set("room1", 12);
    online.Add("room2", 3);
    // Unlike Set, Add refuses a key that is already there, and the log gets no line for it.
    EXPECT_THROW(online.Add("room2", 4), std::invalid_argument);
    // Find gives a pointer, null for a missing key, so only a key known to be present is
    // dereferenced.
    EXPECT_EQ(*online.Find("room1"), 12);
    EXPECT_EQ(online.Find("room3"), nullptr);
    EXPECT_TRUE(online.Remove("room1"));
    EXPECT_FALSE(online.Remove("room1"));
    // The remaining room2 gets no remove line of its own, only the reset and the count 0.
    online.Clear();
    (void)online.ObserveCountChanged().Subscribe([] {}, [&] { log.push_back("completed"); });
    // Only the subscription made just before has a completion handler, so "completed" is logged
    // once although other streams are watched too.
    online.AsDisposable().Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"add room1=10", "count 1", "replace room1=10>12", "add room2=3",
                                             "count 2", "remove room1", "count 1", "reset", "count 0",
                                             "completed"}));
    EXPECT_EQ(online.Count(), 0);
}

}  // namespace
}  // namespace Tovak::Rx
