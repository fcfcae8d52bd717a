#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace Tovak::Mock {

// Shows how a cancellation token ends a stream: each time the view is enabled it starts a sequence of 5 s,
// tied to the view's token; Cancel cancels the token (and replaces it), which cuts the sequence short and
// completes the stream that follows it. Every step prints its line to the console. The view's end ends the
// sequences still running.
class CancellationTokenTestView final : public Framework::ADisposableView {
public:
    void Cancel();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::NotCopied<std::unique_ptr<Tasks::CancellationTokenSource>> _cts;
    Engine::NotCopied<Rx::CompositeDisposable> sequences_;
};

}  // namespace Tovak::Mock
