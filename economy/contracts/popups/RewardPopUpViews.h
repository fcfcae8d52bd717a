#pragma once

#include <vector>

#include "economy/contracts/popups/ARewardPopUpView.h"

namespace Tovak::Api {
class BonusReward;
class RewardItem;
class RoundReward;
class UnlockableContentItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The reward pop-ups' members that are set before they open; each view is built by the economy.

class BonusRewardPopUpView : public ARewardPopUpView {
public:
    using Level = Di::Level<BonusRewardPopUpView, ARewardPopUpView>;
    virtual void SetPayout(const std::vector<Api::RewardItem>& payout) = 0;
};

class GenericRewardPopUpView : public ARewardPopUpView {
public:
    using Level = Di::Level<GenericRewardPopUpView, ARewardPopUpView>;
    virtual void SetData(const Api::BonusReward& bonusReward) = 0;
    virtual void SetPayout(const std::vector<Api::RewardItem>& payout) = 0;
};

class LevelUpPopupView : public ARewardPopUpView {
public:
    using Level = Di::Level<LevelUpPopupView, ARewardPopUpView>;
    virtual void SetLevelFromTo(int fromLevel, int toLevel) = 0;
    virtual void SetPayout(const std::vector<Api::RewardItem>& payout,
                           const std::vector<Api::UnlockableContentItem>& unlockedItems) = 0;
};

// The calendar pop-up of the seven-day and calendar rewards.
class LogInBonusPopUpView : public ARewardPopUpView {
public:
    using Level = Di::Level<LogInBonusPopUpView, ARewardPopUpView>;
    virtual void SetPayout(const Api::BonusReward& dayReward) = 0;
};

// The pop-ups that take the whole reward.
class LogInBonusRewardPopUpView : public ARewardPopUpView {
public:
    using Level = Di::Level<LogInBonusRewardPopUpView, ARewardPopUpView>;
    virtual void SetData(const Api::BonusReward& bonusReward) = 0;
};

class PremiumBoostRewardPopupView : public ARewardPopUpView {
public:
    using Level = Di::Level<PremiumBoostRewardPopupView, ARewardPopUpView>;
    virtual void SetData(const Api::BonusReward& bonusReward) = 0;
};

// Its gift-card button goes through the support desk.
class WheelRewardPopUpView : public ARewardPopUpView {
public:
    using Level = Di::Level<WheelRewardPopUpView, ARewardPopUpView>;
    virtual void SetData(const Api::BonusReward& bonusReward) = 0;
};

class ShowGameRewardPopUpView : public ARewardPopUpView {
public:
    using Level = Di::Level<ShowGameRewardPopUpView, ARewardPopUpView>;
    virtual void SetPayout(const std::vector<Api::RewardItem>& payout) = 0;
};

class RoundRewardPopupView : public ARewardPopUpView {
public:
    using Level = Di::Level<RoundRewardPopupView, ARewardPopUpView>;
    virtual void SetRoundReward(const Api::RoundReward& roundReward) = 0;
};

}  // namespace Tovak::Application
