#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application {

// The partners event as a feature of the game: PartnersService bound under IPartnersViewModel in the
// session, wrapped in the tutorial decorator PartnersTutorialService.
Feature PartnersFeature();

}  // namespace Tovak::Application
