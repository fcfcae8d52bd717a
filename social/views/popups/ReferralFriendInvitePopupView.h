#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/popups/RewardItemView.h"
#include "economy/contracts/popups/RewardView.h"
#include "framework/contracts/IAudioService.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "platform/core/Event.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tasks/Task.h"
#include "protocol/InviteStageCompletedInfo.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/contracts/popups/ISocialPopUps.h"
#include "social/contracts/popups/SocialPopUpViews.h"

namespace Tovak::Application {
class FriendRequestsView;
class SuggestedFriendsView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

class FriendsLeaderboardView;

// The friends pop-up: the referral track (three mini goals and the major goal on one bar, the invite
// counter, the inviter's log-in reward, the eligibility rule, the invite buttons, the friend requests and
// suggestions) on one tab, the friends leaderboard on the other. Opening replays the invites that arrived
// since the player last looked, goal by goal: a 1 s pause, then per goal reached a 1 s bar animation, the
// goal's reward collected and a 0.4 s pause, and a last bar animation to the current count. Each goal's
// reward, once collected, is stored as shown, so a replay cut short goes on from the next goal at the next
// opening; the major goal's reward shows the big reward pop-up and starts the track again.
class ReferralFriendInvitePopupView : public Application::ReferralFriendInvitePopupView {
public:
    static constexpr float MajorRewardShowTime = 3;
    static constexpr int ReferralTrackStagesCount = 4;
    static constexpr float ReferralProgressStepDuration = 1.0f;
    static constexpr float StagePause = 0.4f;
    static constexpr float MajorRewardDelay = 0.1f;

    Engine::Ref<Engine::Button> _nativeInviteButton;
    Engine::Ref<Engine::Button> _facebookInviteButton;
    std::vector<Engine::Ref<DynamicRewardItemView>> _rewardItemViews;
    std::vector<Engine::Ref<Engine::Button>> _miniGoalRewardButtons;
    // The bar's fill with 0, 1, 2, 3 and 4 goals reached.
    std::vector<float> _miniGoalsFillAmountSettings;
    Engine::Ref<Engine::Image> _progressFill;
    Engine::Ref<Engine::Label> _friendsCountText;
    Engine::Ref<Engine::Label> _friendsCountTextHint;
    Engine::Ref<Engine::Label> _loginRewardText;
    Engine::Ref<Engine::Toggle> _showLeaderboardToggle;
    Engine::Ref<SuggestedFriendsView> _suggestedFriendsView;
    Engine::Ref<FriendRequestsView> _friendRequestsView;
    Engine::Ref<Engine::SceneObject> _popupInfoPanel;
    Engine::Ref<Engine::Label> _infoEligibilityText;
    Engine::Ref<Engine::Button> _closeInfoButton;
    Engine::Ref<Engine::Button> _popupInfoButton;
    Engine::Ref<Engine::Button> _majorGoalRewardButton;
    Engine::Ref<Engine::Animator> _goalRewardTooltipAnimator;
    Engine::Ref<Engine::Animator> _majorGoalRewardAnimator;
    Engine::Ref<Engine::RectTransform> _giftBubule;
    Engine::Ref<RewardView> _goalTooltipRewardView;
    Engine::Ref<FriendsLeaderboardView> _friendsLeaderboardView;

    using Level = Di::Level<ReferralFriendInvitePopupView, Application::ReferralFriendInvitePopupView>;
    using References = Engine::References<
        &ReferralFriendInvitePopupView::_nativeInviteButton,
        &ReferralFriendInvitePopupView::_facebookInviteButton,
        &ReferralFriendInvitePopupView::_rewardItemViews,
        &ReferralFriendInvitePopupView::_miniGoalRewardButtons, &ReferralFriendInvitePopupView::_progressFill,
        &ReferralFriendInvitePopupView::_friendsCountText,
        &ReferralFriendInvitePopupView::_friendsCountTextHint,
        &ReferralFriendInvitePopupView::_loginRewardText,
        &ReferralFriendInvitePopupView::_showLeaderboardToggle,
        &ReferralFriendInvitePopupView::_suggestedFriendsView,
        &ReferralFriendInvitePopupView::_friendRequestsView, &ReferralFriendInvitePopupView::_popupInfoPanel,
        &ReferralFriendInvitePopupView::_infoEligibilityText,
        &ReferralFriendInvitePopupView::_closeInfoButton, &ReferralFriendInvitePopupView::_popupInfoButton,
        &ReferralFriendInvitePopupView::_majorGoalRewardButton,
        &ReferralFriendInvitePopupView::_goalRewardTooltipAnimator,
        &ReferralFriendInvitePopupView::_majorGoalRewardAnimator, &ReferralFriendInvitePopupView::_giftBubule,
        &ReferralFriendInvitePopupView::_goalTooltipRewardView,
        &ReferralFriendInvitePopupView::_friendsLeaderboardView>;

    void Init(std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel,
              Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
              std::shared_ptr<IRewardViewModel> rewardViewModel,
              std::shared_ptr<Framework::IAudioService> audioService,
              std::shared_ptr<ISocialPopUps> overlayPopUpViewModel);
    using Injection = Di::Method<&ReferralFriendInvitePopupView::Init>;

    void Open() override;
    void SetDefaultTab(bool openOnLeaderboard) { this->openOnLeaderboard = openOnLeaderboard; }
    // The tab toggle changed: the collected goals' rewards stay hidden.
    void OnTabChanged();

    // The bar's fill for a progress record; completes the record's goal when its count reached the target.
    float GetFillAmount(Api::InviteStageCompletedInfo& info) const;
    // The target of the goal of the stage (clamped to the goals there are); 0 without goals.
    int GetTargetFriendsCount(int stage) const;
    int CurrentTooltipStage() const { return _currentTooltipStage; }
    bool IsReplaying() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetData();
    void SetMiniGoalRewards();
    void SetFriendsCount(int count);
    void ChangeRewardTooltipState(int stage);
    void SetTooltipGoalReward(int stage);
    void ShowGoalsProgress();
    void ShowGoalsProgressFrom(Api::InviteStageCompletedInfo last);
    void HideCollectedRewards(int stageCompleted);
    void OnFriendRequestAccepted();
    Tasks::Task<> ReplayProgress(Api::InviteStageCompletedInfo current, Api::InviteStageCompletedInfo last);
    // False when the goal's reward could not be collected: the replay stops there.
    Tasks::Task<bool> ProcessStageCompletion(Api::InviteStageCompletedInfo& last);
    Tasks::Task<> FinalizeProgress(Api::InviteStageCompletedInfo current);
    Tasks::Task<> AnimateProgress(int endValue, float endFill);
    Tasks::Task<bool> CollectReward(int rewardIndex);
    Tasks::Task<> AnimateMiniPriceCollection(int index, bool showFlyingTokens);
    Tasks::Task<> AnimateMajorPriceCollection();
    Tasks::Task<> UpdateGoals();
    Engine::Animator* RewardItemAnimator(int index) const;

    int _currentFriendsCount = 0;
    int _currentTooltipStage = 0;
    Engine::RoutineId tooltipTimer_ = 0;
    Engine::RoutineId replay_ = 0;
    bool restarted_ = false;
    std::shared_ptr<IFriendInviteViewModel> _friendInviteViewModel;
    std::shared_ptr<Framework::IFlyingTokenViewModel> _flyingTokenViewModel;
    std::shared_ptr<IRewardViewModel> _rewardViewModel;
    std::shared_ptr<Framework::IAudioService> _audioService;
    std::shared_ptr<ISocialPopUps> _overlayPopUpViewModel;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

// The major goal's reward over the friends pop-up: its payout, a sound 1 s after it opens, and, when the
// player collects, the items' flight to the HUD before it closes (a press while they fly does nothing more).
class ReferralBigRewardPopupView : public Application::ReferralBigRewardPopupView {
public:
    Engine::Ref<RewardView> _rewardView;
    using Level = Di::Level<ReferralBigRewardPopupView, Application::ReferralBigRewardPopupView>;
    using References = Engine::References<&ReferralBigRewardPopupView::_rewardView>;

    void Init(std::shared_ptr<Framework::IAudioService> audioService) {
        audioService_ = std::move(audioService);
    }
    using Injection = Di::Method<&ReferralBigRewardPopupView::Init>;

    void SetPayout(const std::vector<Api::RewardItem>& payout) override;
    void Open() override;
    void Confirm() override;
    bool IsCollecting() const { return collecting_; }

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation();
    void OnDestroy() override;

private:
    std::shared_ptr<Framework::IAudioService> audioService_;
    Engine::RoutineId sound_ = 0;
    bool collecting_ = false;
    Engine::NotCopied<Rx::SerialDisposable> collect_;
};

}  // namespace Tovak::Application::Views
