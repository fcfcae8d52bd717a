#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/math/AnimationCurve.h"

namespace Tovak::Engine {

// How a clip's time runs on past its ends.
enum class WrapMode {
    Default = 0,       // the clip's own mode (a clip's Default plays once)
    Once = 1,          // plays to the end, shows the end and stops
    Loop = 2,          // starts over at the end
    PingPong = 4,      // runs back and forth
    ClampForever = 8,  // holds the end and goes on playing
};

// A named call at a clip time, handled by the receivers on the animated object (IAnimationEventReceiver).
struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float atTime, std::string function) : time(atTime), functionName(std::move(function)) {}

    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// One curve of a clip: a property of the object at a path under the animated object ("" for itself,
// "Panel/Title" for a descendant), named as AnimationProperties knows it ("localScale.x", "alpha").
struct AnimationClipCurve {
    std::string path;
    std::string propertyName;
    AnimationCurve curve;
};

// Curves over time and events at times, built in code. A clip is shared data: animators and animation
// components hold it and never change it.
class AnimationClip {
public:
    explicit AnimationClip(std::string name);

    const std::string& Name() const { return name_; }
    // In seconds: the set length, or else the time of the last key or event.
    float Length() const;
    void SetLength(float seconds);

    // The mode the legacy animation's states start with; Loop and PingPong make an animator's state loop.
    WrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool IsLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

    // Adds the curve, or replaces the one for the same path and property.
    void SetCurve(std::string path, std::string propertyName, AnimationCurve curve);
    const std::vector<AnimationClipCurve>& Curves() const { return curves_; }

    // Keeps the events in time order (events at the same time in the order added).
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // Changes with every new or replaced curve, so that the resolved properties are looked up again.
    std::uint64_t Version() const { return version_; }

private:
    std::string name_;
    float length_ = -1;
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<AnimationClipCurve> curves_;
    std::vector<AnimationEvent> events_;
    std::uint64_t version_ = 0;
};

}  // namespace Tovak::Engine
