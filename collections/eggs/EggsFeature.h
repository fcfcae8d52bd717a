#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application {

// The eggs as a feature of the game: EggsService under IEggsViewModel and the egg-ready notifications, in
// the session.
Feature EggsFeature();

}  // namespace Tovak::Application
