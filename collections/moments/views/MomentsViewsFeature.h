#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application::Views {

// The moments' views as a feature of the game: the pack reward pop-up's template at its overlay address.
Feature MomentsViewsFeature();

}  // namespace Tovak::Application::Views
