#pragma once

#include "onboarding/contracts/popups/IOnboardingPopUps.h"

namespace Tovak::Application {

// Onboarding's pop-ups where onboarding is not handed in: each request answers as if its pop-up had been
// shown and closed at once.
class NullOnboardingPopUps final : public IOnboardingPopUps {
public:
    Stream ShowEmailSharePopUp() override { return Rx::Observable<>::ReturnUnit(); }
};

}  // namespace Tovak::Application
