#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "economy/contracts/popups/EconomyPopUpAddresses.h"
#include "economy/contracts/popups/RewardPopUpViews.h"
#include "framework/contracts/InventoryItem.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IInventoryViewModel;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

// The reward pop-up that announces the free daub hint: it shows its payout (the reward icon and a line per
// item), sends "daub_hint_intro_popup_shown" when it starts, collects as every reward pop-up does (the icon
// shrinks away) and closes 1.5 s and one frame after its close animation starts. Shown by the overlay pop-up
// opener from its address.
class AutoDaubUnlockedPopUpView : public Application::BonusRewardPopUpView {
public:
    static constexpr std::string_view TemplateAddress =
        Application::EconomyPopUpAddresses::AutoDaubUnlockedPopUp;
    static constexpr float RewardCloseAnimationDuration = 1.5f;
    static constexpr float CollectAnimationDuration = 0.4f;

    Engine::Ref<Engine::Image> _rewardIcon;
    Engine::Ref<Engine::Label> _rewardText;
    using Level = Di::Level<AutoDaubUnlockedPopUpView, Application::BonusRewardPopUpView>;
    using References =
        Engine::References<&AutoDaubUnlockedPopUpView::_rewardIcon, &AutoDaubUnlockedPopUpView::_rewardText>;

    void Init(Di::Optional<Framework::IInventoryViewModel> inventoryViewModel) {
        inventoryViewModel_ = std::move(inventoryViewModel);
    }
    using Injection = Di::Method<&AutoDaubUnlockedPopUpView::Init>;

    Framework::AudioItem AppearanceSound() const override {
        return Framework::AudioItem::RewardPopupAppearance;
    }

    // The reward service's payout: the hint's announcement is held back while the pop-up shows it.
    void SetPayout(const std::vector<Api::RewardItem>& items) override;
    void SetPayout(const std::vector<Framework::InventoryItem>& items);
    // The reward's flight away; completes when it has ended.
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;
    void CloseAnimationActions() override;

    // "1 HOUR OF DAUB HINT", "48 HOURS OF DAUB HINT", "3 x CoinBooster".
    static std::string PayoutLine(const Framework::InventoryItem& item);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowItems(const std::vector<Framework::InventoryItem>& items);

    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel_;
    Engine::NotCopied<Rx::SerialDisposable> closeAnimation_;
};

}  // namespace Tovak::BingoClient
