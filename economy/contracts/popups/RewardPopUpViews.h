#pragma once

#include <vector>

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "framework/popups/ARewardPopUpView.h"

namespace Tovak::Api {
class BonusReward;
class CalendarRewardPayRule;
class SevenDaysPayRule;
class SevenDaysRewardData;
class RewardItem;
class RoundReward;
class UnlockableContentItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The reward pop-ups' members that are set before they open; each view is built by the economy.

// E-mail verification rewards and eggs received while locked by level.
class GenericRewardPopUpView : public BonusRewardPopUpView {
public:
    using Level = Di::Level<GenericRewardPopUpView, BonusRewardPopUpView>;
    virtual void SetData(const Api::BonusReward& bonusReward) = 0;
};

class LevelUpPopupView : public BonusRewardPopUpView {
public:
    using Level = Di::Level<LevelUpPopupView, BonusRewardPopUpView>;
    using BonusRewardPopUpView::SetPayout;
    virtual void SetLevelFromTo(int fromLevel, int toLevel) = 0;
    virtual void SetPayout(const std::vector<Api::RewardItem>& payout,
                           const std::vector<Api::UnlockableContentItem>& unlockedItems) = 0;
};

// The calendar pop-up of the seven-day and calendar rewards.
class LogInBonusPopUpView : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<LogInBonusPopUpView, Framework::ARewardPopUpView>;
    // Today's reward of the seven days, with the pay rules of both calendars (in any order).
    virtual void SetPayout(const Api::SevenDaysRewardData& day, const std::vector<Api::SevenDaysPayRule>& sevenDays,
                           const std::vector<Api::CalendarRewardPayRule>& thirtyDays) = 0;
};

// The pop-ups that take the whole reward.
class LogInBonusRewardPopUpView : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<LogInBonusRewardPopUpView, Framework::ARewardPopUpView>;
    virtual void SetData(const Api::BonusReward& bonusReward) = 0;
};

class PremiumBoostRewardPopupView : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<PremiumBoostRewardPopupView, Framework::ARewardPopUpView>;
    virtual void SetData(const Api::BonusReward& bonusReward) = 0;
};

// Its gift-card button goes through the support desk.
class WheelRewardPopUpView : public BonusRewardPopUpView {
public:
    using Level = Di::Level<WheelRewardPopUpView, BonusRewardPopUpView>;
    virtual void SetData(const Api::BonusReward& bonusReward) = 0;
};

// The reward promised for logging in with a social account: its opener sets the payout and the close
// action; its log-in buttons close it without collecting.
class LogInPromptRewardPopUpView : public BonusRewardPopUpView {
public:
    using Level = Di::Level<LogInPromptRewardPopUpView, BonusRewardPopUpView>;

protected:
    LogInPromptRewardPopUpView() = default;
};

// The welcome bonus of a new player, shown without data: it takes its payout from the onboarding
// configuration.
class WelcomeBonusPopupView : public BonusRewardPopUpView {
public:
    using Level = Di::Level<WelcomeBonusPopupView, BonusRewardPopUpView>;

protected:
    WelcomeBonusPopupView() = default;
};

class ShowGameRewardPopUpView : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<ShowGameRewardPopUpView, Framework::ARewardPopUpView>;
    virtual void SetPayout(const std::vector<Api::RewardItem>& payout) = 0;
};

class RoundRewardPopupView : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<RoundRewardPopupView, Framework::ARewardPopUpView>;
    virtual void SetRoundReward(const Api::RoundReward& roundReward) = 0;
};

}  // namespace Tovak::Application
