#pragma once

#include "liveops/contracts/IPullTabPartyViewModel.h"

namespace Tovak::LiveOps {

// The null object bound until the feature lands.
class FakePullTabPartyViewModel final : public IPullTabPartyViewModel {};

}  // namespace Tovak::LiveOps
