#pragma once

#include <string>
#include <vector>

#include "collections/contracts/IMomentsShadowService.h"

namespace Tovak::Application {

// Records each log call ("intro", "pack" or "welcome pack"); the null object bound until the feature lands.
class FakeMomentsShadowService final : public IMomentsShadowService {
public:
    void LogIntroPackShow() override { logged.emplace_back("intro"); }
    void LogShadowPackShownAndOpened(const Api::PackReward&, const Api::MomentsPackPurchaseRewardData*,
                                     bool isWelcomePack) override {
        logged.emplace_back(isWelcomePack ? "welcome pack" : "pack");
    }

    std::vector<std::string> logged;
};

}  // namespace Tovak::Application
