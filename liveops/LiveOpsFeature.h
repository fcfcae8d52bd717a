#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application {

// Live-ops as a feature of the game: the timed events' service for the session (LiveOpsSessionInstaller).
// Its views' templates are registered by Views::LiveOpsTemplates (liveops/views), and the room scenes'
// hand-over of completed events is the row LiveOpsSceneRows::BindEventGame.
Feature LiveOpsFeature();

}  // namespace Tovak::Application
