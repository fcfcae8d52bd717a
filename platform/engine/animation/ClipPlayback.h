#pragma once

#include <vector>

#include "platform/engine/animation/AnimationClip.h"

namespace Tovak::Engine {

class SceneObject;

namespace Detail {

// What the animator and the animation component share about playing a clip. A state's time runs on without
// wrapping (a looping state at 2.5 lengths is half-way through its third pass); these map it onto the clip.

// The clip time shown at a state time: wrapped for Loop and PingPong, held within the clip otherwise.
float ClipTimeAt(double stateTime, float length, WrapMode wrap);

// The clip's events that a state passes going from one state time to another, in the order it meets them (a
// looping clip's events once per pass, latest first going backwards). The end it arrives at counts; the start
// counts only when includeStart, for a state's first step after it was started or moved.
std::vector<const AnimationEvent*> EventsPassed(const AnimationClip& clip, WrapMode wrap, double from,
                                                double to, bool includeStart);

// Sends the event to every IAnimationEventReceiver on the object; an event none of them takes is reported on
// the console. A receiver that throws is reported and the others still get the event.
void SendAnimationEvent(SceneObject& object, const AnimationClip& clip, const AnimationEvent& event);

// Tells every active and enabled IAnimationAppliedReceiver on the object that its animation has written its
// values. A receiver that throws is reported and the others are still told.
void SendAnimationApplied(SceneObject& object);

}  // namespace Detail

}  // namespace Tovak::Engine
