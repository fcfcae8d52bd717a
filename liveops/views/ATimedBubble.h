#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace Tovak::Views {

// An events' speech bubble that shows its rewards for some seconds: the animator's "state" 1 shown, 0
// hidden. A bubble with nothing to show never shows, and a second Show while shown does nothing; cancelling
// the caller's token, Hide or the bubble's end hides it at once and ends a running show quietly. The golden
// ball's track and the pull-tab pop-up have one each.
class ATimedBubble : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Animator> _animator;
    using Level = Di::Level<ATimedBubble, Framework::ADisposableView>;
    using References = Engine::References<&ATimedBubble::_animator>;

    // Ends when the bubble hides again, or at once when it does not show.
    Tasks::Task<> Show(int seconds, Tasks::CancellationToken token);
    void Hide();
    bool IsShown() const { return _isShown; }
    virtual int ActiveRewardsCount() const = 0;

protected:
    ATimedBubble() = default;
    ATimedBubble(const ATimedBubble&) = default;
    // Whether a show first waits until the bubble is active in the hierarchy, and a frame more.
    virtual bool WaitsUntilActive() const { return false; }
    void OnDestroy() override;

private:
    void SetState(bool shown);
    Tasks::CancellationTokenSource& DelaySource();

    bool _isShown = false;
    Engine::NotCopied<std::unique_ptr<Tasks::CancellationTokenSource>> _delayCts;
};

}  // namespace Tovak::Views
