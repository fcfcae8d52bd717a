#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application {

// The social features as a feature of the game: the referral programme and the friends system bound in the
// session (SocialSessionInstaller).
Feature SocialFeature();

}  // namespace Tovak::Application
