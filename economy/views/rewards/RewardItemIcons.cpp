/*
 * Draws an item's icon on the first request and keeps it in a static map, so later calls for that
 * id share one sprite.
 */
#include "economy/views/rewards/RewardItemIcons.h"

#include <map>

#include "framework/assets/DefaultAssetCollections.h"

namespace Tovak::Application::Views {

std::shared_ptr<Engine::Sprite> RewardItemIcon(Api::ItemId item) {
    static std::map<int, std::shared_ptr<Engine::Sprite>> drawn;
    auto found = drawn.find(item);
    if (found == drawn.end()) {
        found = drawn.emplace(item, Framework::DefaultAssetCollections::DrawItemIcon(item)).first;
    }
    return found->second;
}

}  // namespace Tovak::Application::Views
