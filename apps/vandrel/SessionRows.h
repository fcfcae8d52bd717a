#pragma once

#include <map>

#include "app/overlay/OverlayMonoInstaller.h"

namespace Tovak::Apps {

// The rows of the session-wide composition whose classes live above the application shell, by row number:
// the round engine's card-price multipliers (33), auto-daub (41) and lucky-daub offer (59).
std::map<int, Application::OverlayRow> RoundEngineOverlayRows();

}  // namespace Tovak::Apps
