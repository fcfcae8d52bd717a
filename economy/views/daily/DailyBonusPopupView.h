#pragma once

#include <memory>

#include "economy/contracts/IDailyBonusService.h"
#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Application::Views {

// The daily bonus's reward pop-up: it opens with the announced reward and, once the collection has been
// answered, shows what was actually paid.
class DailyBonusPopupView : public BonusRewardPopUpView {
public:
    void Init(Di::Optional<IDailyBonusService> dailyBonusService) {
        _dailyBonusService = std::move(dailyBonusService);
    }
    using Level = Di::Level<DailyBonusPopupView, BonusRewardPopUpView>;
    using Injection = Di::Method<&DailyBonusPopupView::Init>;

    void UpdateState(const Api::IDailyBonusData& data, bool collected);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IDailyBonusService> _dailyBonusService;
    Engine::NotCopied<Core::EventConnection> dataChanged_;
};

}  // namespace Tovak::Application::Views
