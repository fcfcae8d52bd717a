#pragma once

namespace Tovak::Api {
class MomentsPackPurchaseRewardData;
class PackReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The moments' shadow mode: while it is on, the moments pop-ups are not shown but logged here.
class IMomentsShadowService {
public:
    virtual ~IMomentsShadowService() = default;
    virtual void LogIntroPackShow() = 0;
    // The purchase data is none for a pack that was not bought.
    virtual void LogShadowPackShownAndOpened(const Api::PackReward& packReward,
                                             const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
                                             bool isWelcomePack) = 0;
};

}  // namespace Tovak::Application
