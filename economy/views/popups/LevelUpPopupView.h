#pragma once

#include <string>
#include <vector>

#include "economy/contracts/popups/RewardPopUpViews.h"
#include "economy/views/popups/UnlockableRewardView.h"
#include "platform/engine/animation/IAnimationEventReceiver.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// A level-up's reward: the old level turning into the new one as the template's animation reaches its
// event, the content the level unlocks in its panel, and the rest of the payout in the reward view.
class LevelUpPopupView : public Application::LevelUpPopupView, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* XpAnimationEvent = "UpdateXpAnimationEvent";

    Engine::Ref<UnlockableRewardView> _unlockContentPanel;
    Engine::Ref<Engine::Label> _playerLevelText;
    Engine::Ref<Engine::SceneObject> _secondaryRewardsTitle;
    std::string _toLevel;

    using Level = Di::Level<LevelUpPopupView, Application::LevelUpPopupView>;
    using References = Engine::References<&LevelUpPopupView::_unlockContentPanel, &LevelUpPopupView::_playerLevelText,
                                          &LevelUpPopupView::_secondaryRewardsTitle>;

    void SetLevelFromTo(int fromLevel, int toLevel) override;
    void SetPayout(const std::vector<Api::RewardItem>& payout,
                   const std::vector<Api::UnlockableContentItem>& unlockedItems) override;
    using Application::LevelUpPopupView::SetPayout;
    // The new level shows, with its sound.
    void UpdateXpAnimationEvent();
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;
};

}  // namespace Tovak::Application::Views
