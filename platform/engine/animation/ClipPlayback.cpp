/*
 * Maps a state's running time to a point in its clip, finds the clip events a step passed, and
 * calls the receivers on an object. State time is in seconds and keeps growing over repeated
 * passes: ClipTimeAt folds it into the clip, while EventsPassed lays the events out along the
 * unfolded time. Nothing is kept between calls. An exception from a receiver goes to the console
 * and does not stop the remaining ones.
 */
#include "platform/engine/animation/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/animation/IAnimationAppliedReceiver.h"
#include "platform/engine/animation/IAnimationEventReceiver.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine::Detail {

namespace {

// A runaway step (a huge delta on a short looping clip) sends at most this many passes of events.
constexpr double maxPasses = 1000;

}  // namespace

float ClipTimeAt(double stateTime, float length, WrapMode wrap) {
    if (length <= 0) {
        return 0;
    }
    const double span = length;
    switch (wrap) {
        case WrapMode::Loop: {
            // Floor, unlike fmod, also brings negative times into range: with length 2, time -0.5
            // gives -0.5 + 2 = 1.5. The clamp below catches rounding at the edges.
            const double wrapped = stateTime - std::floor(stateTime / span) * span;
            return static_cast<float>(std::clamp(wrapped, 0.0, span));
        }
        case WrapMode::PingPong: {
            double wrapped = stateTime - std::floor(stateTime / (2 * span)) * (2 * span);
            wrapped = std::clamp(wrapped, 0.0, 2 * span);
            // Folds the double-length period into a rise and a fall: with length 2, time 3 gives 2
            // - |3 - 2| = 1, on the way back.
            return static_cast<float>(span - std::fabs(wrapped - span));
        }
        case WrapMode::Default:
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return static_cast<float>(std::clamp(stateTime, 0.0, span));
}

// The start of the step is excluded and its end included, so when one step begins where the last
// ended, an event on the boundary is found once. includeStart is for a step whose starting point
// no earlier step has covered. Playing backwards mirrors the test and the order of the result.
std::vector<const AnimationEvent*> EventsPassed(const AnimationClip& clip, WrapMode wrap, double from,
                                                double to, bool includeStart) {
    const auto& events = clip.Events();
    if (events.empty() || (from == to && !includeStart)) {
        return {};
    }
    const bool forward = to >= from;
    auto passed = [&](double time) {
        if (forward) {
            return (time > from || (includeStart && time == from)) && time <= to;
        }
        return (time < from || (includeStart && time == from)) && time >= to;
    };
    std::vector<std::pair<double, const AnimationEvent*>> found;
    const double length = clip.Length();
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    const bool loops = (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) && length > 0;
    if (loops) {
        const double period = wrap == WrapMode::Loop ? length : 2 * length;
        const double last = std::floor(high / period);
        // When the step spans too many passes, the earliest are dropped and the latest kept. For a
        // loop of length 2 stepping from 1 to 5, passes 0 to 2 are searched, and an event at 0.5
        // is found at 2.5 and 4.5 but not at 0.5.
        const double first = std::max(std::floor(low / period), last - maxPasses);
        for (double pass = first; pass <= last; ++pass) {
            const double start = pass * period;
            for (const AnimationEvent& event : events) {
                if (event.time < 0 || event.time > length) {
                    continue;
                }
                if (passed(start + event.time)) {
                    found.emplace_back(start + event.time, &event);
                }
                // Coming back from the far end of a ping-pong pass.
                const bool atTurn = event.time == 0 || event.time == length;
                // With length 2, an event at 0.5 is met at 0.5 and again at 4 - 0.5 = 3.5. An
                // event at either end is met once per turn: its return time would equal its own
                // outward time or the start of the next pass, and it would be sent twice.
                if (wrap == WrapMode::PingPong && !atTurn && passed(start + period - event.time)) {
                    found.emplace_back(start + period - event.time, &event);
                }
            }
        }
    } else {
        for (const AnimationEvent& event : events) {
            if (event.time >= 0 && event.time <= length && passed(event.time)) {
                found.emplace_back(event.time, &event);
            }
        }
    }
    // Passes and clip order need not follow playing order, so the times are sorted. Stability
    // keeps events at the same time in the order they were found.
    std::stable_sort(found.begin(), found.end(), [forward](const auto& a, const auto& b) {
        return forward ? a.first < b.first : a.first > b.first;
    });
    std::vector<const AnimationEvent*> ordered;
    ordered.reserve(found.size());
    for (const auto& [time, event] : found) {
        ordered.push_back(event);
    }
    return ordered;
}

void SendAnimationEvent(SceneObject& object, const AnimationClip& clip, const AnimationEvent& event) {
    bool taken = false;
    for (IAnimationEventReceiver* receiver : object.GetComponents<IAnimationEventReceiver>()) {
        const auto* component = dynamic_cast<const Component*>(receiver);
        // A receiver called earlier in this loop may have destroyed this one.
        if (component != nullptr && component->IsDestroyed()) {
            continue;
        }
        try {
            // The call stands left of the || so that later receivers still get the event after one
            // has taken it.
            taken = receiver->OnAnimationEvent(event) || taken;
        } catch (...) {
            // A receiver that throws still counts as having taken the event, so the
            // missing-receiver error is not logged on top of the exception.
            taken = true;
            Core::Console::Exception(std::current_exception());
        }
    }
    if (!taken) {
        Core::Console::Error("The animation event \"" + event.functionName + "\" of the clip \"" +
                             clip.Name() + "\" has no receiver on \"" + object.Path() + "\"");
    }
}

void SendAnimationApplied(SceneObject& object) {
    std::vector<Ref<Component>> receivers;
    for (IAnimationAppliedReceiver* receiver : object.GetComponents<IAnimationAppliedReceiver>()) {
        // Receivers that are not components are left out, since only a component can be held by
        // Ref.
        if (auto* component = dynamic_cast<Component*>(receiver)) {
            receivers.emplace_back(*component);
        }
    }
    // Held by reference: a receiver may destroy or disable another one.
    for (const Ref<Component>& held : receivers) {
        Component* component = held.Get();
        // Checked right before each call, not while collecting, so that changes made by the
        // receivers before it count.
        if (component == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            dynamic_cast<IAnimationAppliedReceiver&>(*component).OnAnimationApplied();
        } catch (...) {
            Core::Console::Exception(std::current_exception());
        }
    }
}

}  // namespace Tovak::Engine::Detail
