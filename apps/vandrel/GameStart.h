#pragma once

#include "apps/vandrel/AppHost.h"

namespace Tovak::Apps {

// The game's start: its scenes (the first one carries the --services choice), the asset system with the
// built-in collections, and the app-wide composition over the local outside services; the navigator then
// opens the log-in scene, which shows the start screen until the log-in screen fills it.
void StartGame(AppContext& app);

}  // namespace Tovak::Apps
