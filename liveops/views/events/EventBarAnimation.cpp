/*
 * Turns two counts and a clock time into what a bar shows: SetValues fixes the ends, Begin the
 * time span, and Show works out the point reached from the time it is given, keeping no progress
 * of its own.
 */
#include "liveops/views/events/EventBarAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::Application::Views {

float EventBarAnimation::Fraction(int count, int target) {
    return target > 0 ? static_cast<float>(static_cast<double>(count) / static_cast<double>(target)) : 0.0f;
}

std::string EventBarAnimation::Text(int count, int target) {
    return std::to_string(count) + " / " + std::to_string(target);
}

void EventBarAnimation::SetValues(int oldValue, int current, int allCount) {
    startValue = Fraction(oldValue, allCount);
    endValue = Fraction(current, allCount);
    startText = oldValue;
    endText = current;
    targetText = allCount;
}

void EventBarAnimation::Begin(Core::DateTime now, int lengthMilliseconds, int delayMilliseconds) {
    length = lengthMilliseconds;
    startTime = now;
    endTime = now + Core::TimeSpan::FromMilliseconds(lengthMilliseconds + delayMilliseconds);
}

// The delay is not stored, so it must be the one Begin was given, or t and endTime would disagree.
void EventBarAnimation::Show(Core::DateTime now, int delayMilliseconds, Engine::Label* label,
                             Engine::Slider* slider) const {
    const double elapsed = (now - startTime).TotalMilliseconds();
    if (elapsed < delayMilliseconds) {
        return;
    }
    // A length of 0 is over as soon as the delay is.
    const double t = length > 0 ? std::min(1.0, (elapsed - delayMilliseconds) / length) : 1.0;
    if (label != nullptr) {
        // From 2 to 5 at t = 0.5, the step of 1.5 rounds to the even 2 and the label reads 4.
        const int reached = startText + static_cast<int>(std::nearbyint(t * (endText - startText)));
        label->SetText(Text(std::min(endText, reached), targetText));
    }
    if (slider != nullptr) {
        // A count of 12 for a target of 10 ends at 1.2: the slider stops at full while the label
        // counts on to 12.
        slider->SetValue(std::min(1.0f, startValue + (endValue - startValue) * static_cast<float>(t)));
    }
}

}  // namespace Tovak::Application::Views
