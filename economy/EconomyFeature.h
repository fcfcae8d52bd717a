#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application {

// The economy as a feature of the game: the platform store's service app-wide
// (EconomyApplicationInstaller, over the purchasing layer the program hands in as
// OutsideServices::purchasing), the store with its purchase hub for the session (EconomySessionInstaller),
// its pop-ups' opener (EconomyPopUpService) and the web shop's configuration. It builds no scene; its views'
// own record is EconomyViewsFeature (economy/views).
Feature EconomyFeature();

}  // namespace Tovak::Application
