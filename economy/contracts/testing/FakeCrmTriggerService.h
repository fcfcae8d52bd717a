#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/ICrmTriggerService.h"

namespace Tovak::Application {

// Records each trigger as "TriggerCrmPopup(9)" in calls, which a test may share with other fakes, and
// raises PopupTriggered with it as the hub does.
class FakeCrmTriggerService final : public ICrmTriggerService {
public:
    Core::Event<Api::CRMPopupTrigger>& PopupTriggered() override { return popupTriggered; }
    void TriggerCrmPopup(Api::CRMPopupTrigger trigger) override {
        calls->push_back("TriggerCrmPopup(" + std::to_string(static_cast<int>(trigger)) + ")");
        popupTriggered.RaiseSafe(trigger);
    }

    Core::Event<Api::CRMPopupTrigger> popupTriggered;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
