/*
 * Fills the power-up congratulation in a fixed order: SetData clears the groups, shows the bought
 * package, writes the amounts into the rewards and only then lets each group decide whether it is
 * visible.
 */
#include "economy/views/congrats/PowerUpCongratsPopupView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void PowerUpInfoGroupView::ResetGroup() {
    for (const Engine::Ref<RewardItemView>& ref : _powerUps) {
        if (RewardItemView* powerUp = ref.Get()) {
            powerUp->Object().SetActive(false);
            // Zeroing the amount as well as hiding keeps an earlier purchase from counting in the
            // next sum.
            powerUp->SetAmountValue(0);
        }
    }
    Object().SetActive(false);
}

void PowerUpInfoGroupView::UpdateGroupVisibility() {
    int sum = 0;
    for (const Engine::Ref<RewardItemView>& ref : _powerUps) {
        if (RewardItemView* powerUp = ref.Get()) {
            powerUp->Object().SetActive(powerUp->Amount() > 0);
            // Negative amounts count as zero, so -2 and 2 give 2 and the group stays visible
            // instead of cancelling out to 0.
            sum += powerUp->Amount() > 0 ? powerUp->Amount() : 0;
        }
    }
    Object().SetActive(sum > 0);
}

void PowerUpCongratsPopupView::SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                                       const std::vector<Framework::InventoryItem>& items) {
    for (const Engine::Ref<PowerUpInfoGroupView>& group : _groups) {
        if (PowerUpInfoGroupView* shown = group.Get()) {
            shown->ResetGroup();
        }
    }
    // A null product is allowed: the amounts are still filled from `items`.
    const std::string id = storeItem != nullptr ? storeItem->Id() : std::string();
    for (const Engine::Ref<PackageType>& ref : _packages) {
        PackageType* package = ref.Get();
        PowerUpItemView* icon = package != nullptr ? package->icon.Get() : nullptr;
        if (icon == nullptr) {
            continue;
        }
        const bool bought = package->name == id;
        icon->Object().SetActive(bought);
        if (bought) {
            icon->SetData(nullptr, storeItem);
            icon->Populate();
        }
    }
    for (const Engine::Ref<RewardItemView>& ref : _rewards) {
        if (RewardItemView* reward = ref.Get()) {
            reward->SetPayout(items, true);
        }
    }
    // This must follow the payouts, because the groups read the amounts those have just set.
    for (const Engine::Ref<PowerUpInfoGroupView>& group : _groups) {
        if (PowerUpInfoGroupView* shown = group.Get()) {
            shown->UpdateGroupVisibility();
        }
    }
}

}  // namespace Tovak::Application::Views
