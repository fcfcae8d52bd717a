#pragma once

#include "onboarding/contracts/IEmailCollectionViewModel.h"

namespace Tovak::Onboarding {

// The null object bound until the feature lands.
class FakeEmailCollectionViewModel final : public IEmailCollectionViewModel {};

}  // namespace Tovak::Onboarding
