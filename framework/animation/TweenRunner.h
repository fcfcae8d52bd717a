#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>

#include "framework/animation/ITweenValue.h"
#include "framework/logging/Log.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"

namespace Tovak::Framework {

// Runs one tween value at a time as a routine of its container component, a step each frame.
template <std::derived_from<ITweenValue> T>
class TweenRunner {
public:
    void Init(Engine::Component& container) { container_ = Engine::Ref<Engine::Component>(&container); }

    // Stops the running tween and starts this one; on an inactive container the end value is applied at once.
    void StartTween(T value) {
        if (!container_) {
            Log::Warn("Coroutine container not configured... did you forget to call Init?");
            return;
        }
        StopTween();
        if (!container_->Object().ActiveInHierarchy()) {
            value.TweenValue(1);
            return;
        }
        routine_ = container_->StartRoutine([value, container = container_]() mutable -> Tasks::Task<> {
            return Start(std::move(value), container);
        });
    }

    // The value stays where it was.
    void StopTween() {
        if (routine_ != 0 && container_) {
            container_->StopRoutine(routine_);
        }
        routine_ = 0;
    }

    bool IsRunning() const { return routine_ != 0 && container_ && container_->IsRoutineRunning(routine_); }

private:
    static Tasks::Task<> Start(T value, Engine::Ref<Engine::Component> container) {
        if (!value.ValidTarget()) {
            co_return;
        }
        const Core::FrameLoop& loop = container->Object().World()->Loop();
        const float duration = value.Duration();
        float elapsed = 0;
        while (elapsed < duration) {
            elapsed +=
                static_cast<float>(value.IgnoreTimeScale() ? loop.UnscaledDeltaTime() : loop.DeltaTime());
            value.TweenValue(std::clamp(elapsed / duration, 0.0f, 1.0f));
            co_await Tasks::NextFrame();
        }
        value.TweenValue(1);
    }

    Engine::Ref<Engine::Component> container_;
    Engine::RoutineId routine_ = 0;
};

}  // namespace Tovak::Framework
