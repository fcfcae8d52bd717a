#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace Tovak::Framework {

// A bubble shown for _showTimeSeconds of real time, then hidden; a new show restarts the full time (the
// earlier show's clean-up runs inside the cancel, before the new one goes on), and destroying the view
// ends a show in progress.
class ABubbleMessageView : public ADisposableView {
public:
    int _showTimeSeconds = 3;

    // Starts a show and returns at once.
    void Show();
    void Hide();

protected:
    ABubbleMessageView() = default;
    ABubbleMessageView(const ABubbleMessageView& other)
        : ADisposableView(other), _showTimeSeconds(other._showTimeSeconds) {}

private:
    Engine::NotCopied<std::shared_ptr<Tasks::CancellationTokenSource>> _cancelPopupMessage;
};

}  // namespace Tovak::Framework
