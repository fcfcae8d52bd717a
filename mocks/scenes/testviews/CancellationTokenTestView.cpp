/*
 * Starts a five-second stream each time the view is enabled and logs how it ends, together with a
 * second stream attached to it through the token. Cancel ends the streams tied to the current
 * token and puts a new source in place for the next enabling. The view's end disposes of the
 * streams still running.
 */
#include "mocks/scenes/testviews/CancellationTokenTestView.h"

#include <functional>
#include <string>

#include "framework/logging/Log.h"
#include "framework/rx/CancellationTokenUtils.h"
#include "platform/rx/Observable.h"

namespace Tovak::Mock {

namespace {

// The stream that prints `completed` when it completes and `cancelled` when its subscription goes before
// its end.
Rx::Observable<Rx::Unit> Reporting(const Rx::Observable<Rx::Unit>& source, std::string completed,
                                   std::string cancelled) {
    // Both callbacks share this flag, because the second one also runs after a normal end.
    // Completion sets it first, which keeps the cancelled line from following the completed one.
    auto ended = std::make_shared<bool>(false);
    return source
        .DoOnCompleted([ended, completed] {
            *ended = true;
            Framework::Log::Info(completed);
        })
        .DoOnCancelOrTerminate([ended, cancelled] {
            if (!*ended) {
                Framework::Log::Info(cancelled);
            }
        });
}

}  // namespace

void CancellationTokenTestView::OnCreate() {
    ADisposableView::OnCreate();
    *_cts = std::make_unique<Tasks::CancellationTokenSource>();
}

void CancellationTokenTestView::OnEnable() {
    ADisposableView::OnEnable();
    Framework::Log::Info("TestStarted");
    const Rx::Observable<Rx::Unit> sequence =
        Reporting(Rx::Observable<>::ReturnUnit()
                      .Do([](const Rx::Unit&) { Framework::Log::Info("Sequence started"); })
                      .Delay(Core::TimeSpan::FromSeconds(5))
                      .Do([](const Rx::Unit&) { Framework::Log::Info("5 secs passed"); }),
                  "Sequence completed", "Sequence cancelled");
    // One report sits before the token is attached and one after it, so a cancel reads as
    // cancelled in the first and completed in the second. The token is taken now, so a later
    // replacement of the source does not affect this stream.
    const Rx::Observable<Rx::Unit> following =
        Reporting(Framework::AttachCancellation(sequence, (*_cts)->Token()), "Following sequence completed",
                  "Following sequence cancelled");
    // Sequences already running keep going; the view's end ends those still running.
    sequences_->Add(following.Subscribe());
}

void CancellationTokenTestView::Cancel() {
    // Logged before the cancel, so that this line precedes those the ending streams print.
    Framework::Log::Info("Token cancelled");
    (*_cts)->Cancel();
    (*_cts)->Dispose();
    *_cts = std::make_unique<Tasks::CancellationTokenSource>();
}

void CancellationTokenTestView::OnDestroy() {
    sequences_->Dispose();
    (*_cts)->Dispose();
    ADisposableView::OnDestroy();
}

}  // namespace Tovak::Mock
