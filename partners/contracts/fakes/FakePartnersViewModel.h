#pragma once

#include "partners/contracts/IPartnersViewModel.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakePartnersViewModel final : public IPartnersViewModel {};

}  // namespace Tovak::Application
