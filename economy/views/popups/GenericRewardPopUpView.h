#pragma once

#include "economy/contracts/popups/RewardPopUpViews.h"

namespace Tovak::Application::Views {

// The e-mail verification reward and an egg received while locked by level: its layout follows the number
// of rewards shown (the animator's "state" from 1 to 4), and closing collects.
class GenericRewardPopUpView : public Application::GenericRewardPopUpView {
public:
    static constexpr int MaxLayoutState = 4;

    using Level = Di::Level<GenericRewardPopUpView, Application::GenericRewardPopUpView>;

    void SetData(const Api::BonusReward& bonusReward) override;
    void Close() override;
    void Confirm() override;
    void SetPopupActive(bool active) override;

    // 0 and 1 give 1, more than 4 gives 4.
    static int LayoutState(int shownRewards);
};

}  // namespace Tovak::Application::Views
