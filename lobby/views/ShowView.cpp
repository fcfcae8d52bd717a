/*
 * Runs the show strip's updates one at a time. A request made during a run is only noted, and the
 * run's end, by completion or by error, starts the noted one.
 */
#include "lobby/views/ShowView.h"

#include <exception>

#include "framework/logging/Log.h"

namespace Tovak::Application::Views {

void ShowView::OnStart() {
    ADisposableView::OnStart();
    RequestUpdate();
}

void ShowView::RequestUpdate() {
    if (_running) {
        // A flag and not a count: three requests during one run give one further run.
        _pending = true;
        return;
    }
    RunUpdate();
}

void ShowView::RunUpdate() {
    _running = true;
    if (!_initialized) {
        _initialized = true;
        UpdateEnded();
        return;
    }
    DisposeOnDestroy().Add(RemoveStep()
                               .ContinueWith([this](const Rx::Unit&) { return SpawnStep(); })
                               .Subscribe([](Rx::Unit) {},
                                          [this](std::exception_ptr error) {
                                              Framework::Log::Error("The show strip's update failed", error);
                                              UpdateEnded();
                                          },
                                          [this] { UpdateEnded(); }));
}

void ShowView::UpdateEnded() {
    _running = false;
    ++_completedUpdates;
    if (_pending) {
        // Cleared before the next run, which may end at once and come back here; a flag still set
        // would start runs without end.
        _pending = false;
        RunUpdate();
    }
}

}  // namespace Tovak::Application::Views
