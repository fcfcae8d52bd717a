#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application::Views {

// The partners event's views as a feature of the game: their templates (PartnersTemplates).
Feature PartnersViewsFeature();

}  // namespace Tovak::Application::Views
