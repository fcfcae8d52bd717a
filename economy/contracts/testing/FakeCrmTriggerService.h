#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/ICrmTriggerService.h"

namespace Tovak::Application {

// Records each trigger as "TriggerCrmPopup(9)" in calls, which a test may share with other fakes; bound as
// the null object until the feature lands.
class FakeCrmTriggerService final : public ICrmTriggerService {
public:
    void TriggerCrmPopup(Api::CRMPopupTrigger trigger) override {
        calls->push_back("TriggerCrmPopup(" + std::to_string(static_cast<int>(trigger)) + ")");
    }

    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
