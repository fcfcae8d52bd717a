#pragma once

#include "framework/views/ADisposableView.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application::Views {

// The update gate of the lobby's show strip: one update at its start; an update asked for while one runs is
// run once when that one ends. The first only marks the view initialised; later ones remove and then spawn
// the strip's content (no content: both finish at once). A failing update is logged.
class ShowView : public Framework::ADisposableView {
public:
    using Level = Di::Level<ShowView, Framework::ADisposableView>;

    void RequestUpdate();
    bool Initialized() const { return _initialized; }
    int CompletedUpdates() const { return _completedUpdates; }

protected:
    void OnStart() override;
    virtual Rx::Observable<Rx::Unit> RemoveStep() { return Rx::Observable<>::ReturnUnit(); }
    virtual Rx::Observable<Rx::Unit> SpawnStep() { return Rx::Observable<>::ReturnUnit(); }

private:
    void RunUpdate();
    void UpdateEnded();

    bool _initialized = false;
    bool _running = false;
    bool _pending = false;
    int _completedUpdates = 0;
};

}  // namespace Tovak::Application::Views
