#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application {

// The social features' views as a feature of the game: the friends icon and the referral-code icon, built
// into the top bar's icons holder ("GRP_IconsHolder") of the overlay scene after the bar itself, and the
// templates of the friends, big reward, referral-code and invitee pop-ups at the overlay's addresses.
Feature SocialViewsFeature();

}  // namespace Tovak::Application
