#pragma once

#include "social/contracts/IReferralCodeService.h"

namespace Tovak::Social {

// The null object bound until the feature lands.
class FakeReferralCodeService final : public IReferralCodeService {};

}  // namespace Tovak::Social
