#pragma once

#include "platform/core/Event.h"

namespace Tovak::Api {
enum CRMPopupTrigger : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The hub through which services raise CRM triggers without knowing the CRM service, which listens.
class ICrmTriggerService {
public:
    virtual ~ICrmTriggerService() = default;

    virtual Core::Event<Api::CRMPopupTrigger>& PopupTriggered() = 0;
    // Raises PopupTriggered; a trigger raised while nobody listens is lost.
    virtual void TriggerCrmPopup(Api::CRMPopupTrigger trigger) = 0;
};

}  // namespace Tovak::Application
