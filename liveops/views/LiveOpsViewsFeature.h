#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application::Views {

// Live-ops' views as a feature of the game: their templates (LiveOpsTemplates).
Feature LiveOpsViewsFeature();

}  // namespace Tovak::Application::Views
