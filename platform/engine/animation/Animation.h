#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/AnimationPose.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/animation/FrameStep.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Engine {

// The legacy animation component: clips by name, each a state (AnimationState) that plays on its own; the
// enabled states move the properties of this object and of the objects below it, blended by weight.
//
// Each frame, in FramePhase::Animators, every enabled state advances by the frame's game time times its
// speed, the pose is written, and then the events its clip passed are sent (to the IAnimationEventReceivers
// on this object, each once per pass, also when a long frame skips over it). A state that has just been
// enabled or had its time set is shown there first and advances from the next frame. Wrap modes: Once plays
// to the end (the start, playing backwards), shows it, and then is disabled with its time back at 0; Loop
// starts over; PingPong runs back and forth; ClampForever holds the end and stays enabled. A state at speed 0
// never ends. When the component is enabled with PlayAutomatically set (the default) and a default clip, it
// plays that clip from its start. Main thread only.
class Animation : public Component {
public:
    static constexpr bool runsEachFrame = false;

    Animation();
    // A copy has the same clips, default clip and PlayAutomatically, with its states afresh.
    Animation(const Animation& other);
    ~Animation() override;

    // Adds the clip as a state of the name (the clip's name), replacing a state of that name.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of that name; null when there is none.
    AnimationState* State(std::string_view name) const;
    std::vector<AnimationState*> States() const;

    // The default clip; setting one adds it as a state when none has its name.
    const std::shared_ptr<const AnimationClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AnimationClip> clip);
    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }

    // Whether any state, or the named one, is enabled.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Plays the state (the default clip's) at weight 1 from where its time stands, after stopping every other
    // state. False, with a console error, when there is no such state.
    bool Play();
    bool Play(std::string_view name);
    // Disables every state, or the named one, and puts its time back to 0; the pose stays as it is.
    void Stop();
    void Stop(std::string_view name);
    // Writes the pose of the enabled states at their times now, without advancing them or sending events.
    void Sample();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(double delta);
    std::shared_ptr<AnimationState> Find(std::string_view name) const;

    std::vector<std::shared_ptr<AnimationState>> states_;
    std::shared_ptr<const AnimationClip> clip_;
    bool playAutomatically_ = true;
    NotCopied<AnimationPose> pose_;
    NotCopied<FrameStep> frameStep_;
};

}  // namespace Tovak::Engine
