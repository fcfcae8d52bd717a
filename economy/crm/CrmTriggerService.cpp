/*
 * Hands a trigger to popupTriggered_ and stores nothing, so listeners must connect beforehand.
 */
#include "economy/crm/CrmTriggerService.h"

namespace Tovak::Application {

void CrmTriggerService::TriggerCrmPopup(Api::CRMPopupTrigger trigger) {
    if (!popupTriggered_.Empty()) {
        popupTriggered_.RaiseSafe(trigger);
    }
}

}  // namespace Tovak::Application
