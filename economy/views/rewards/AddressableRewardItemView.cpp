/*
 * Adds the item view found on the loaded template to the reward view's list and remembers it for
 * Loaded(); if either view is missing, it logs an error and changes neither the list nor
 * `loaded_`.
 */
#include "economy/views/rewards/AddressableRewardItemView.h"

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void AddressableRewardItemView::AssetLoaded(Engine::SceneObject& instance) {
    auto* item = instance.GetComponent<ARewardItemView>();
    RewardView* rewardView = _rewardView.Get();
    if (item == nullptr || rewardView == nullptr) {
        Framework::Log::Error("AddressableRewardItemView '" + Object().Name() +
                              "': the loaded template has no reward item view or there is no reward view");
        return;
    }
    rewardView->_rewardItemViews.emplace_back(item);
    loaded_ = item;
}

}  // namespace Tovak::Application::Views
