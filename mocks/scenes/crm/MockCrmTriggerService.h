#pragma once

#include "economy/contracts/NullEconomyServices.h"

namespace Tovak::Mock {

// The CRM trigger hub of the test scenes: a trigger does nothing and PopupTriggered is never raised, as its
// contract's null object answers.
using MockCrmTriggerService = Application::NullCrmTriggerService;

}  // namespace Tovak::Mock
