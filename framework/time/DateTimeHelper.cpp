/*
 * Gives the UTC time with an optional configured offset; the overload without arguments hands the
 * main frame loop's clock to the other, which does the sum.
 */
#include "framework/time/DateTimeHelper.h"

#include "framework/Config.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Framework {

Core::DateTime DateTimeHelper::UtcServerTime() {
    return UtcServerTime(Core::FrameLoop::Main().Clock());
}

Core::DateTime DateTimeHelper::UtcServerTime(const Core::IClock& clock) {
    const Core::DateTime now = clock.UtcNow();
    return Config::UseServerTime ? now + Config::DiffServerTimeToLocal : now;
}

}  // namespace Tovak::Framework
