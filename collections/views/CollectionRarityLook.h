#pragma once

#include "platform/engine/math/Color.h"

namespace Tovak::Api {
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Application::Views::CollectionRarityLook {

// The rarity's colour on rings, plates and tabs: teal for plain (and any unknown value), silver, gold.
Engine::Color ColorOf(Api::CollectionItemRarity rarity);

}  // namespace Tovak::Application::Views::CollectionRarityLook
