#pragma once

#include <string>

#include "platform/core/TimeSpan.h"

namespace Tovak::Application::Views {

// The lobby's count-down: "{0}d {1}h" from a day on, "{0}h {1}m" from an hour on, else "{0}m {1}s"; the
// parts are whole days and the hours, minutes and seconds parts. A negative span reads as zero.
std::string CountdownText(Core::TimeSpan remaining);

}  // namespace Tovak::Application::Views
