#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application::Views {

// The moments' views as a feature of the game: the pack reward and album pop-ups' templates at
// their overlay addresses, and the drawn pictures of the local back end's sets.
Feature MomentsViewsFeature();

}  // namespace Tovak::Application::Views
