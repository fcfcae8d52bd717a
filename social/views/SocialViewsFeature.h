#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application {

// The social features' views as a feature of the game: the friends icon, built into the top bar's icons
// holder ("GRP_IconsHolder") of the overlay scene, after the bar itself.
Feature SocialViewsFeature();

}  // namespace Tovak::Application
