#pragma once

#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// A counter badge: shows the count less its threshold, only while that is above 0, and pulses (the trigger
// "update") when it changes while it stays shown.
class PendingBadgeView : public Framework::ADisposableView {
public:
    static constexpr bool runsEachFrame = false;
    static int Update();

    Engine::Ref<Engine::Label> _counterText;
    Engine::Ref<Engine::Animator> _animator;
    int _threshold = 0;
    using Level = Di::Level<PendingBadgeView, Framework::ADisposableView>;
    using References = Engine::References<&PendingBadgeView::_counterText, &PendingBadgeView::_animator>;

    void SetCounter(int value);
};

}  // namespace Tovak::Application::Views
