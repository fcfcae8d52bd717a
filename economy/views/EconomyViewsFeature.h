#pragma once

#include <functional>
#include <memory>

#include "app/contracts/Features.h"

namespace Tovak::Framework {
class GiftCollection;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views {

// The economy's views as a feature of the game: every economy pop-up template under its address
// (EconomyTemplates::Add; the level-up pop-up finds unlocked gifts' objects in the collection `gifts` makes,
// none without it) and the overlay's store holder (StoreTemplates::AddStorePopUpHolder), built after the
// screens of the features before it.
Feature EconomyViewsFeature(std::function<std::shared_ptr<Framework::GiftCollection>()> gifts = {});

}  // namespace Tovak::Application::Views
