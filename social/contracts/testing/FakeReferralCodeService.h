#pragma once

#include "social/contracts/IReferralCodeService.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeReferralCodeService final : public IReferralCodeService {};

}  // namespace Tovak::Application
