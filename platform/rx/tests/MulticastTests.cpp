/*
 * Checks how Publish and Share let several subscribers use one run of a cold source. Request plays
 * the source: it counts starts and stops and exposes the observer of its latest run, through which
 * the tests send values and endings. Publish starts on Connect, Share with its first subscriber.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/rx/ConnectableObservable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Rx {
namespace {

using Testing::Recorder;

// A cold request: counts its runs and how many of them were stopped, and hands out its observer so
// the test can answer it.
struct Request {
    int runs = 0;
    int stopped = 0;
    // Each run overwrites this, so after a restart the test speaks to the newest run.
    Observer<int> pending;

    // The stream's functions capture this object by address, so it must stay in place while they
    // can still be called.
    Observable<int> Stream() {
        return Observable<>::Create<int>([this](Observer<int> observer) {
            ++runs;
            pending = observer;
            return Disposable::Create([this] { ++stopped; });
        });
    }
};

TEST(MulticastTests, PublishSharesOneSubscriptionFromConnectToDisconnect) {
    Request request;
    auto published = request.Stream().Publish();
    Recorder<int> a;
    Recorder<int> b;
    a.Watch(published);
    b.Watch(published);
    EXPECT_EQ(request.runs, 0);
    Disposable connection = published.Connect();
    (void)published.Connect();
    request.pending.OnNext(1);
    EXPECT_EQ(request.runs, 1);
    EXPECT_EQ(a.values, (std::vector<int>{1}));
    EXPECT_EQ(b.values, (std::vector<int>{1}));
    // The second Connect joined the existing run, so this one handle stops it. Subscribers get no
    // completion or error from that.
    connection.Dispose();
    EXPECT_EQ(request.stopped, 1);
    EXPECT_FALSE(a.Ended());
}

TEST(MulticastTests, ShareRunsOneRequestForEveryoneAndStopsItWhenAllLeave) {
    Request request;
    auto shared = request.Stream().Share();
    Recorder<int> a;
    Recorder<int> b;
    Disposable first = a.Watch(shared);
    Disposable second = b.Watch(shared);
    EXPECT_EQ(request.runs, 1);
    first.Dispose();
    // One of two subscribers is left, so the run goes on; the next Dispose takes the count to zero
    // and stops it.
    EXPECT_EQ(request.stopped, 0);
    second.Dispose();
    EXPECT_EQ(request.stopped, 1);
}

// Both subscribers get the shared run's end, whichever it is, and a later subscriber starts a new run.
TEST(MulticastTests, ShareStartsAgainAfterTheSourceHasEnded) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "error" : "completion");
        Request request;
        auto shared = request.Stream().Share();
        Recorder<int> a;
        Recorder<int> b;
        a.Watch(shared);
        b.Watch(shared);
        request.pending.OnNext(5);
        if (fails) {
            request.pending.OnError(std::make_exception_ptr(std::runtime_error("down")));
        } else {
            request.pending.OnCompleted();
        }
        for (const auto* recorder : {&a, &b}) {
            EXPECT_EQ(recorder->values, (std::vector<int>{5}));
            EXPECT_EQ(recorder->completions, fails ? 0 : 1);
            EXPECT_EQ(recorder->errors.size(), fails ? 1u : 0u);
        }
        EXPECT_EQ(request.stopped, 1);

        Recorder<int> later;
        later.Watch(shared);
        EXPECT_EQ(request.runs, 2);
        // pending now belongs to the second run: 6 reaches the new subscriber, while a ended with
        // the first run and keeps just its 5.
        request.pending.OnNext(6);
        EXPECT_EQ(later.values, (std::vector<int>{6}));
        EXPECT_EQ(a.values, (std::vector<int>{5}));
    }
}

// A subscriber that subscribes again from its completion handler starts the next run.
TEST(MulticastTests, ResubscribingFromTheEndStartsANewRun) {
    Request request;
    auto shared = request.Stream().Share();
    std::vector<int> seen;
    (void)shared.Subscribe([&](int x) { seen.push_back(x); },
                           [&] { (void)shared.Subscribe([&](int x) { seen.push_back(x * 10); }); });
    // The completion handler subscribes during this call, so run 2 begins before it returns and
    // pending already points to it.
    request.pending.EmitAndComplete(1);
    EXPECT_EQ(request.runs, 2);
    // Only the new subscriber is left, which records 2 * 10 = 20; a plain 2 in the list would mean
    // the first was still attached.
    request.pending.OnNext(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 20}));
}

}  // namespace
}  // namespace Tovak::Rx
