#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application::Views {

// Live-ops' views as a feature of the game: their templates (LiveOpsTemplates) and the session's factory of
// the event pop-ups' logic views (LiveOpsViewsInstaller).
Feature LiveOpsViewsFeature();

}  // namespace Tovak::Application::Views
