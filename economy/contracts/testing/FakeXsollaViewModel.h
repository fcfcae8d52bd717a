#pragma once

#include "economy/contracts/IXsollaViewModel.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeXsollaViewModel final : public IXsollaViewModel {};

}  // namespace Tovak::Application
