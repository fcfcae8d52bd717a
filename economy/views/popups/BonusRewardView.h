#pragma once

#include <memory>

#include "economy/contracts/IRewardViewModel.h"
#include "lobby/contracts/views/AHudIconView.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// The HUD icon of pending friend-invite rewards: shown with their count while there are any; a tap shows the
// next one.
class BonusRewardView : public AHudIconView {
public:
    Engine::Ref<Engine::Label> _countText;

    void Init(Di::Optional<IRewardViewModel> rewardViewModel) { rewardViewModel_ = std::move(rewardViewModel); }
    using Level = Di::Level<BonusRewardView, AHudIconView>;
    using Injection = Di::Method<&BonusRewardView::Init>;
    using References = Engine::References<&BonusRewardView::_countText>;

    void OnPendingRewardsCountUpdated(int count);

protected:
    void IconStart() override;
    void OnIconPressed() override;

private:
    std::shared_ptr<IRewardViewModel> rewardViewModel_;
};

}  // namespace Tovak::Application::Views
