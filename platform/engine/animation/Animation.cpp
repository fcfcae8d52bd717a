/*
 * Plays clips by name on one object and blends those enabled at the same time. Play and Stop only
 * change the flags, times and weights of the states; the properties move later, in Step, which the
 * frame step calls between OnEnable and OnDisable. Step advances the states, gathers their values
 * in the pose, disables those that ended, writes the pose and then sends the events. Sample takes
 * the same way through the pose but leaves times and events alone.
 */
#include "platform/engine/animation/Animation.h"

#include <algorithm>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/animation/ClipPlayback.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

Animation::Animation() = default;

// The clips themselves are shared with the original. Each state is rebuilt from its name and clip
// alone, so the time, weight and enabled flag of the original's states are not carried over, and
// the pose and frame step start empty.
Animation::Animation(const Animation& other)
    : Component(other), clip_(other.clip_), playAutomatically_(other.playAutomatically_) {
    for (const auto& state : other.states_) {
        states_.push_back(std::make_shared<AnimationState>(state->Name(), state->Clip()));
    }
}

Animation::~Animation() = default;

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (clip == nullptr) {
        Core::Console::Error("A missing clip cannot be added to the animation of \"" + Object().Path() +
                             "\"");
        return;
    }
    // The name is copied out first: the order in which arguments are evaluated is not fixed, so
    // reading it inside the call could come after the clip was moved away.
    std::string name = clip->Name();
    AddClip(std::move(clip), std::move(name));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    // Step dereferences the clip of each state it plays, so a null clip must not get into the
    // list.
    if (clip == nullptr) {
        Core::Console::Error("A missing clip cannot be added to the animation of \"" + Object().Path() +
                             "\"");
        return;
    }
    auto state = std::make_shared<AnimationState>(std::move(name), std::move(clip));
    for (auto& existing : states_) {
        if (existing->Name() == state->Name()) {
            // The new state takes the old one's place in the list. The old state's time and
            // enabled flag go with it, so a clip that was playing under this name does not play
            // on.
            existing = std::move(state);
            return;
        }
    }
    states_.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [name](const auto& state) { return state->Name() == name; });
}

std::shared_ptr<AnimationState> Animation::Find(std::string_view name) const {
    for (const auto& state : states_) {
        if (state->Name() == name) {
            return state;
        }
    }
    return nullptr;
}

// The caller gets no ownership: the pointer is good only while the list, or someone else, still
// holds the state. Removing the clip or adding another under its name ends that.
AnimationState* Animation::State(std::string_view name) const {
    return Find(name).get();
}

std::vector<AnimationState*> Animation::States() const {
    std::vector<AnimationState*> states;
    for (const auto& state : states_) {
        states.push_back(state.get());
    }
    return states;
}

void Animation::SetClip(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    // Play() looks the default clip up by name, so a state of that name has to exist. One already
    // there is kept, even with a different clip, and is then the one Play() runs. Null clears the
    // default and leaves the states as they are.
    if (clip_ != nullptr && Find(clip_->Name()) == nullptr) {
        AddClip(clip_);
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->Enabled(); });
}

bool Animation::IsPlaying(std::string_view name) const {
    const auto state = Find(name);
    return state != nullptr && state->Enabled();
}

bool Animation::Play() {
    if (clip_ == nullptr) {
        Core::Console::Error("The animation of \"" + Object().Path() + "\" has no default clip to play");
        return false;
    }
    return Play(clip_->Name());
}

bool Animation::Play(std::string_view name) {
    const auto played = Find(name);
    if (played == nullptr) {
        Core::Console::Error("The animation state \"" + std::string(name) + "\" could not be played: \"" +
                             Object().Path() + "\" has no such state");
        return false;
    }
    for (const auto& state : states_) {
        // States that are already disabled are passed over, so a time set on one of them is still
        // there when it is played later.
        if (state != played && state->Enabled()) {
            state->SetEnabled(false);
            state->SetTime(0);
        }
    }
    played->SetWeight(1);
    played->SetEnabled(true);
    return true;
}

void Animation::Stop() {
    for (const auto& state : states_) {
        state->SetEnabled(false);
        state->SetTime(0);
    }
}

void Animation::Stop(std::string_view name) {
    if (const auto state = Find(name)) {
        state->SetEnabled(false);
        state->SetTime(0);
    }
}

void Animation::Sample() {
    SceneObject& root = Object();
    for (const auto& state : states_) {
        if (state->Enabled()) {
            pose_->Add(root, state->Clip(),
                       Detail::ClipTimeAt(state->time_, state->Length(), state->GetWrapMode()),
                       state->Weight());
        }
    }
    // All the enabled states form one layer at full weight, so nothing of the properties' present
    // values is mixed in.
    pose_->EndLayer(1);
    pose_->Apply();
    Detail::SendAnimationApplied(root);
}

void Animation::OnEnable() {
    frameStep_->Start(*this, [this](Core::FrameLoop& loop) { Step(loop.DeltaTime()); });
    if (playAutomatically_ && clip_ != nullptr) {
        // Play() alone would go on from the time the state was left at; stopping first puts it
        // back to 0.
        Stop();
        Play();
    }
}

void Animation::OnDisable() {
    // The callback started in OnEnable captures this component, so it must not run on once the
    // component is disabled.
    frameStep_->Stop();
}

void Animation::Step(double delta) {
    // What one state did this frame. The times are kept here because an ended state is set back to
    // 0 before its events are looked up.
    struct Pass {
        std::shared_ptr<AnimationState> state;
        double from = 0;
        double to = 0;
        bool includeStart = false;
        bool ended = false;
    };
    std::vector<Pass> passes;
    // Held: an event may remove the clips being played.
    const auto states = states_;
    for (const auto& state : states) {
        if (!state->Enabled()) {
            continue;
        }
        // The start time is taken before advancing. A fresh state keeps both times equal and
        // includes its start, so an event exactly there can still be found.
        Pass pass{state, state->time_, state->time_, state->fresh_, false};
        if (!state->fresh_) {
            state->time_ += delta * state->Speed();
        }
        state->fresh_ = false;
        pass.to = state->time_;
        // Only Once can end, at the end that the sign of the speed leads to. With length 1, a time
        // of 0.95, speed 1 and a delta of 0.1, the time becomes 1.05 and the state has ended.
        if (state->GetWrapMode() == WrapMode::Once) {
            pass.ended =
                (state->Speed() > 0 && pass.to >= state->Length()) || (state->Speed() < 0 && pass.to <= 0);
        }
        passes.push_back(std::move(pass));
    }
    if (passes.empty()) {
        return;
    }

    SceneObject& root = Object();
    for (const Pass& pass : passes) {
        const AnimationState& state = *pass.state;
        // An ended state is shown exactly at its end, so the 1.05 of a clip of length 1 is posed
        // at 1 and not run through the wrap mode.
        const float time = pass.ended ? (state.Speed() > 0 ? state.Length() : 0.0f)
                                      : Detail::ClipTimeAt(pass.to, state.Length(), state.GetWrapMode());
        pose_->Add(root, state.Clip(), time, state.Weight());
    }
    pose_->EndLayer(1);
    // This comes before Apply and the events because both can run other code. If that code plays
    // the state again, disabling it afterwards would undo the call.
    for (const Pass& pass : passes) {
        if (pass.ended) {
            pass.state->SetEnabled(false);
            pass.state->SetTime(0);
        }
    }
    pose_->Apply();
    Detail::SendAnimationApplied(root);

    for (const Pass& pass : passes) {
        const AnimationClip& clip = *pass.state->Clip();
        for (const AnimationEvent* event :
             Detail::EventsPassed(clip, pass.state->GetWrapMode(), pass.from, pass.to, pass.includeStart)) {
            // Checked before each event, since the pose just written or an earlier receiver may
            // have switched this component off; the events left over are then dropped.
            if (!IsActiveAndEnabled()) {
                return;
            }
            Detail::SendAnimationEvent(root, clip, *event);
        }
    }
}

}  // namespace Tovak::Engine
