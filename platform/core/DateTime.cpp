#include "platform/core/DateTime.h"

namespace Tovak::Core {

DateTime DateTime::operator+(TimeSpan span) const {
    const std::int64_t delta = span.Ticks();
    if (delta > 0 && delta > MaxTicks - ticks_) {
        return DateTime(MaxTicks, kind_);
    }
    if (delta < 0 && delta < -ticks_) {
        return DateTime(0, kind_);
    }
    return DateTime(ticks_ + delta, kind_);
}

DateTime DateTime::operator-(TimeSpan span) const {
    if (span.Ticks() == INT64_MIN) {
        return DateTime(MaxTicks, kind_);
    }
    return *this + TimeSpan(-span.Ticks());
}

}  // namespace Tovak::Core
