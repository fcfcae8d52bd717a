/*
 * Tests the pointer before the text, so a null pop-up has no countdown.
 */
#include "protocol/CRMPopupExtensions.h"

#include "protocol/common.pb.h"

namespace Tovak::Api::CRMPopupExtensions {

bool HasTimer(const CRMPopup* popup) {
    return popup != nullptr && !popup->timer_until().empty();
}

}  // namespace Tovak::Api::CRMPopupExtensions
