#pragma once

#include <memory>

#include "collections/contracts/IMomentsShadowService.h"
#include "framework/AService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

class IMomentsViewModel;

// Shadow mode: the server grants packs the player never sees; the pop-up service calls here instead of
// opening the intro and pack pop-ups, and this sends the analytics those pop-ups would have sent, from the
// cards of the active album.
class MomentsShadowModeService final : public Framework::AService, public IMomentsShadowService {
public:
    using Interfaces = Di::Interfaces<IMomentsShadowService>;
    using Dependencies = Di::Dependencies<IMomentsViewModel>;

    explicit MomentsShadowModeService(std::shared_ptr<IMomentsViewModel> momentsViewModel);

    void LogIntroPackShow() override;
    void LogShadowPackShownAndOpened(const Api::PackReward& reward,
                                     const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
                                     bool isWelcomePack) override;

private:
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
};

}  // namespace Tovak::Application
