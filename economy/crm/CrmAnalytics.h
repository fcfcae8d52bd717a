#pragma once

#include <string>

#include "framework/analytics/AnalyticsData.h"

namespace Tovak::Api {
class CRMPopup;
enum CRMPopupAction : int;
enum CRMPopupType : int;
}  // namespace Tovak::Api

namespace Tovak::Application::CrmAnalytics {

// The names under which pop-up types and button actions are reported ("DualOffer", "OpenStore").
std::string PopupTypeName(Api::CRMPopupType type);
std::string PopupActionName(Api::CRMPopupAction action);

// "round" while the application is in a game state, else "lobby".
const char* Location(bool inGame);

// The common data of a pop-up: "location", "dynamic_popup_id", "popup_name", "popup_id", "crm_popup_type".
Framework::AnalyticsData CommonData(const Api::CRMPopup& popup, bool inGame);

// `crm_popup_shown`, or `crm_soft_update_popup_shown` for a soft-update pop-up.
void SendOpened(const Api::CRMPopup& popup, bool inGame);
// `crm_popup_closed`, or `crm_soft_update_popup_closed`, with the main button's "action".
void SendClosed(const Api::CRMPopup& popup, bool inGame);

}  // namespace Tovak::Application::CrmAnalytics
