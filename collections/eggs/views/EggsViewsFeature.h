#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application::Views {

// The eggs' views as a feature of the game: the incubator panel at its address, which the album's incubator
// holder loads.
Feature EggsViewsFeature();

}  // namespace Tovak::Application::Views
