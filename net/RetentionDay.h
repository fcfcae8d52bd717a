#pragma once

#include "framework/analytics/AnalyticsHook.h"
#include "platform/core/DateTime.h"

namespace Tovak::Net {

// The player's retention day: the calendar days between day one and now, both UTC times shifted back by
// eight hours first, so a day begins at 08:00 UTC. Negative when day one lies ahead.
int RetentionDay(Core::DateTime dayOneUtc, Core::DateTime nowUtc);

// retention_day0 ... retention_day7 for those days, retention_day for any other.
Framework::AnalyticsHook RetentionHook(int day);

}  // namespace Tovak::Net
