#pragma once

#include <functional>
#include <string>

#include "platform/core/DateTime.h"

namespace Tovak::Engine {
class Label;
class Slider;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The running animation of an event bar: from a start to an end slider value and label value over a length,
// after a start delay, on the clock's time. The label shows "{0} / {1}" with the count reached so far (never
// past the end count, so a falling count shows its new value at once) and the target; the slider glides, at
// most to full.
struct EventBarAnimation {
    float startValue = 0;
    float endValue = 0;
    int startText = 0;
    int endText = 0;
    int targetText = 0;
    int length = 0;
    Core::DateTime startTime;
    Core::DateTime endTime;

    // The share of the target a count stands for; a target of 0 or less shows an empty bar.
    static float Fraction(int count, int target);
    // "3 / 10".
    static std::string Text(int count, int target);

    // The slider's values as shares of the target, and the label's counts.
    void SetValues(int oldValue, int current, int allCount);
    // Starts at now: the end comes after the delay and the length, in milliseconds.
    void Begin(Core::DateTime now, int lengthMilliseconds, int delayMilliseconds);
    bool Ended(Core::DateTime now) const { return now >= endTime; }
    // Shows the values reached at now on the label and the slider (either may be absent).
    void Show(Core::DateTime now, int delayMilliseconds, Engine::Label* label, Engine::Slider* slider) const;
};

}  // namespace Tovak::Application::Views
