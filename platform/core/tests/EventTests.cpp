/*
 * Pins down what an Event does when its handlers change under it: from a handler in the middle of
 * a raise, from other threads, and through connections that remove their handler when they go. A
 * table covers the changes made by handlers, and each row is raised twice, since the second raise
 * shows what the first one left in the list. The handlers write to a log or counter owned by the
 * test, which is then compared with the expected calls.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Event.h"

namespace Tovak::Core {
namespace {

using Log = std::vector<std::string>;

TEST(EventTests, HandlersChangedDuringARaise) {
    struct Row {
        const char* name;
        // Adds the handlers; each writes to the log.
        std::function<void(std::shared_ptr<Event<>>&, Log&)> setup;
        Log firstRaise;
        Log secondRaise;
    };
    const std::vector<Row> rows = {
        {"handlers run in the order they were added",
         [](auto& e, Log& log) {
             (void)e->Add([&log] { log.push_back("a"); });
             (void)e->Add([&log] { log.push_back("b"); });
             (void)e->Add([&log] { log.push_back("c"); });
         },
         {"a", "b", "c"},
         {"a", "b", "c"}},
        {"a handler added during a raise first runs at the next one",
         [](auto& e, Log& log) {
             (void)e->Add([&e, &log, added = false]() mutable {
                 log.push_back("a");
                 // The flag lives in the handler and lasts from one raise to the next, so the
                 // second raise doesn't add "new" again.
                 if (!added) {
                     added = true;
                     (void)e->Add([&log] { log.push_back("new"); });
                 }
             });
             (void)e->Add([&log] { log.push_back("b"); });
         },
         {"a", "b"},
         {"a", "b", "new"}},
        {"a handler removed during a raise is not called by it",
         [](auto& e, Log& log) {
             // The first handler needs the id of one added after it, so both sides share a cell
             // that is filled in once Add has returned. An id captured by value would stay 0.
             auto later = std::make_shared<EventHandlerId>(0);
             (void)e->Add([&e, &log, later] {
                 log.push_back("a");
                 e->Remove(*later);
             });
             *later = e->Add([&log] { log.push_back("b"); });
             (void)e->Add([&log] { log.push_back("c"); });
         },
         {"a", "c"},
         {"a", "c"}},
        {"a handler removing itself lets the rest run",
         [](auto& e, Log& log) {
             auto self = std::make_shared<EventHandlerId>(0);
             *self = e->Add([&e, &log, self] {
                 log.push_back("a");
                 e->Remove(*self);
             });
             (void)e->Add([&log] { log.push_back("b"); });
         },
         {"a", "b"},
         {"b"}},
        {"a re-entrant raise runs every handler inside the outer one",
         [](auto& e, Log& log) {
             auto depth = std::make_shared<int>(0);
             (void)e->Add([&e, &log, depth] {
                 log.push_back("a" + std::to_string(*depth));
                 if (*depth == 0) {
                     // Traced: a0 raises again at depth 1, which logs a1 and b1; depth is back at
                     // 0 before the outer raise reaches the second handler, so b0 comes last. The
                     // depth check also ends the recursion after one level.
                     ++*depth;
                     e->Raise();
                     --*depth;
                 }
             });
             (void)e->Add([&log, depth] { log.push_back("b" + std::to_string(*depth)); });
         },
         {"a0", "a1", "b1", "b0"},
         {"a0", "a1", "b1", "b0"}},
        {"clearing during a raise stops it",
         [](auto& e, Log& log) {
             (void)e->Add([&e, &log] {
                 log.push_back("a");
                 e->Clear();
             });
             (void)e->Add([&log] { log.push_back("b"); });
         },
         {"a"},
         {}},
        {"the event destroyed by its own handler finishes the raise safely",
         [](auto& e, Log& log) {
             (void)e->Add([&e, &log] {
                 log.push_back("a");
                 // Drops the only owner while Raise is still running. Unlike Clear in the row
                 // above, this doesn't stop the raise: b is still called.
                 e.reset();
             });
             (void)e->Add([&log] { log.push_back("b"); });
         },
         {"a", "b"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The handlers capture this pointer and the log by reference, so both must outlive the
        // raises; new ones for each row keep the rows apart.
        auto event = std::make_shared<Event<>>();
        Log log;
        row.setup(event, log);
        // Raised through a reference, so that a handler may drop the only owner.
        Event<>& raised = *event;
        raised.Raise();
        EXPECT_EQ(log, row.firstRaise);
        log.clear();
        // Null after the row that destroys its event, where raised now dangles; the second log
        // then stays empty.
        if (event) {
            event->Raise();
        }
        EXPECT_EQ(log, row.secondRaise);
    }
}

TEST(EventTests, AThrowingHandlerStopsRaiseButNotRaiseSafe) {
    Event<int> event;
    Log log;
    (void)event.Add([&log](int value) { log.push_back("a" + std::to_string(value)); });
    (void)event.Add([](int) { throw std::runtime_error("handler failed"); });
    (void)event.Add([&log](int value) { log.push_back("c" + std::to_string(value)); });

    // Raise lets the exception out to its caller, so the third handler isn't reached and only a1
    // is logged.
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    EXPECT_EQ(log, (Log{"a1"}));

    log.clear();
    // Set up before the raise, because RaiseSafe reports the exception to the console instead of
    // passing it on.
    ConsoleCapture console;
    event.RaiseSafe(2);
    EXPECT_EQ(log, (Log{"a2", "c2"}));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Exception, "handler failed"));
}

TEST(EventTests, RemoveAndCount) {
    Event<> event;
    const EventHandlerId a = event.Add([] {});
    const EventHandlerId b = event.Add([] {});
    EXPECT_NE(a, b);
    EXPECT_EQ(event.Count(), 2u);
    EXPECT_TRUE(event.Remove(a));
    EXPECT_FALSE(event.Remove(a));
    EXPECT_FALSE(event.Remove(0));
    EXPECT_EQ(event.Count(), 1u);
    event.Clear();
    EXPECT_TRUE(event.Empty());
    event.RaiseSafe();  // nothing to run
}

TEST(EventTests, HandlersAddedAndRemovedFromOtherThreadsDuringRaises) {
    Event<> event;
    std::atomic<int> calls{0};
    (void)event.Add([&calls] { calls.fetch_add(1, std::memory_order_relaxed); });
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&event, &stop, &calls] {
            while (!stop.load(std::memory_order_acquire)) {
                const EventHandlerId id =
                    event.Add([&calls] { calls.fetch_add(1, std::memory_order_relaxed); });
                // Each thread takes out what it added before it looks at stop again, so only the
                // first handler is left for the final count.
                event.Remove(id);
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        event.Raise();
    }
    stop.store(true, std::memory_order_release);
    for (auto& thread : threads) {
        thread.join();
    }
    // The permanent handler gives one call per raise, 2000 in all. The short-lived ones add a
    // number that depends on timing, so only a lower bound can be checked.
    EXPECT_GE(calls.load(), 2000);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTests, AConnectionRemovesItsHandlerWhenItGoesAndMayOutliveItsEvent) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> heard;
    {
        EventConnection scoped = event->Connect([&heard](int value) { heard.push_back(value); });
        event->Raise(1);
    }
    event->Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_TRUE(event->Empty());

    EventConnection kept = event->Connect([&heard](int value) { heard.push_back(value); });
    EventConnection moved = std::move(kept);
    // A move hands over the connection without touching the handler: the source is unconnected,
    // yet 3 is still heard.
    EXPECT_FALSE(kept.IsConnected());
    event->Raise(3);
    moved = EventConnection();  // replacing a connection disconnects the old one
    event->Raise(4);
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));

    EventConnection outliving = event->Connect([](int) {});
    event.reset();
    outliving.Disconnect();  // the event is gone: nothing to remove, nothing touched
    EXPECT_FALSE(outliving.IsConnected());
}

}  // namespace
}  // namespace Tovak::Core
