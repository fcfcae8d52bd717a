#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application {

// The economy as a feature of the game: the platform store's service app-wide
// (EconomyApplicationInstaller, over the purchasing layer the program hands in as
// OutsideServices::purchasing) and the store with its purchase hub for the session (EconomySessionInstaller).
// It builds no scene.
Feature EconomyFeature();

}  // namespace Tovak::Application
