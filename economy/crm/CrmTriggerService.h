#pragma once

#include "economy/contracts/ICrmTriggerService.h"
#include "framework/AService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

// The hub of CRM triggers: the store, the reward hub, the daily bonus, the mini game and the auto-daub
// service raise a trigger here, and the CRM service, which listens, triggers its pop-ups. A trigger raised
// while nobody listens is lost, never queued. Main thread only.
class CrmTriggerService final : public Framework::AService, public ICrmTriggerService {
public:
    using Interfaces = Di::Interfaces<ICrmTriggerService>;

    Core::Event<Api::CRMPopupTrigger>& PopupTriggered() override { return popupTriggered_; }
    void TriggerCrmPopup(Api::CRMPopupTrigger trigger) override;

private:
    Core::Event<Api::CRMPopupTrigger> popupTriggered_;
};

}  // namespace Tovak::Application
