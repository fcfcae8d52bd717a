#pragma once

#include <string>
#include <vector>

#include "economy/contracts/popups/CongratsPopupView.h"
#include "economy/contracts/popups/RewardItemView.h"
#include "economy/views/store/PowerUpItemView.h"

namespace Tovak::Application::Views {

// One power-up product's picture in the power-ups congratulation, named by its product id.
class PackageType : public Engine::Component {
public:
    std::string name;
    Engine::Ref<PowerUpItemView> icon;
    using Level = Di::Level<PackageType>;
    using References = Engine::References<&PackageType::icon>;
};

// A group of power-ups in the congratulation: shown with those of its power-ups the purchase gave.
class PowerUpInfoGroupView : public Engine::Component {
public:
    std::vector<Engine::Ref<RewardItemView>> _powerUps;
    using Level = Di::Level<PowerUpInfoGroupView>;
    using References = Engine::References<&PowerUpInfoGroupView::_powerUps>;

    void ResetGroup();
    void UpdateGroupVisibility();
};

// The congratulation of power-ups: the bought product's picture and, in groups, each power-up it gave.
class PowerUpCongratsPopupView final : public CongratsPopupView {
public:
    std::vector<Engine::Ref<PackageType>> _packages;
    std::vector<Engine::Ref<PowerUpInfoGroupView>> _groups;
    std::vector<Engine::Ref<RewardItemView>> _rewards;
    using Level = Di::Level<PowerUpCongratsPopupView, CongratsPopupView>;
    using References = Engine::References<&PowerUpCongratsPopupView::_packages, &PowerUpCongratsPopupView::_groups,
                                          &PowerUpCongratsPopupView::_rewards>;

    void SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                 const std::vector<Framework::InventoryItem>& items) override;
};

}  // namespace Tovak::Application::Views
