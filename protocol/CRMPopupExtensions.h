#pragma once

namespace Tovak::Api {

class CRMPopup;

namespace CRMPopupExtensions {

// Whether a pop-up and its lobby banner show a countdown: a pop-up is given and its timer_until
// is not empty. The text is not read as a time here.
bool HasTimer(const CRMPopup* popup);

}  // namespace CRMPopupExtensions
}  // namespace Tovak::Api
