#pragma once

#include "framework/contracts/testing/FakePopUpRecord.h"
#include "onboarding/contracts/popups/IOnboardingPopUps.h"

namespace Tovak::Application {

// Records each onboarding pop-up asked for in its record (FakePopUpRecord), by name.
class FakeOnboardingPopUps final : public Framework::FakePopUps, public IOnboardingPopUps {
public:
    using Stream = IOnboardingPopUps::Stream;

    Stream ShowEmailSharePopUp() override { return Shown("EmailShare"); }
};

}  // namespace Tovak::Application
