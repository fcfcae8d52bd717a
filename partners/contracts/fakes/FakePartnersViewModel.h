#pragma once

#include "partners/contracts/IPartnersViewModel.h"

namespace Tovak::Partners {

// The null object bound until the feature lands.
class FakePartnersViewModel final : public IPartnersViewModel {};

}  // namespace Tovak::Partners
