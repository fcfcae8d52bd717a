#pragma once

#include <cstdint>

namespace Tovak::Framework {

// The id of the log's live configuration, 0 while it is not configured; every configuration and shutdown
// changes it. For LogScope, which ends only its own configuration.
std::uint64_t LiveLogConfiguration();

}  // namespace Tovak::Framework
