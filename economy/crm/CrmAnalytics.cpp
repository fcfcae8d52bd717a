#include "economy/crm/CrmAnalytics.h"

#include <cctype>
#include <vector>

#include "framework/analytics/AnalyticsEvent.h"
#include "protocol/common/CRMPopup.pb.h"

namespace Tovak::Application::CrmAnalytics {
namespace {

using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;

const std::vector<std::string> RateShowOpenedKeys = {"host_id", "room_name", "round_id"};
const std::vector<std::string> RateShowClosedKeys = {"host_id",   "room_name", "round_id",   "cards_amount",
                                                     "bingo_won", "rating",    "screen_time"};

// "open_store" as "OpenStore": each word capitalised, the underscores gone.
std::string Pascal(const std::string& snake) {
    std::string name;
    bool upper = true;
    for (const char letter : snake) {
        if (letter == '_') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        upper = false;
    }
    return name;
}

}  // namespace

std::string PopupTypeName(Api::CRMPopupType type) {
    switch (type) {
        case Api::crm_popup_type_crm:
            return "Crm";
        case Api::crm_popup_type_offer:
            return "Offer";
        case Api::crm_popup_type_soft_update:
            return "SoftUpdate";
        case Api::crm_popup_type_banner:
            return "Banner";
        case Api::crm_popup_type_dual_offer:
            return "DualOffer";
        case Api::crm_popup_type_dual_banner:
            return "DualBanner";
        case Api::crm_popup_type_rate_show:
            return "RateShow";
        case Api::crm_popup_endless_sale_3:
            return "CrmPopupEndlessSale3";
        case Api::crm_popup_endless_sale_6:
            return "CrmPopupEndlessSale6";
        default:
            return std::to_string(static_cast<int>(type));
    }
}

std::string PopupActionName(Api::CRMPopupAction action) {
    const std::string& name = Api::CRMPopupAction_Name(action);
    return name.empty() ? std::to_string(static_cast<int>(action)) : Pascal(name);
}

const char* Location(bool inGame) {
    return inGame ? "round" : "lobby";
}

Framework::AnalyticsData CommonData(const Api::CRMPopup& popup, bool inGame) {
    return Framework::AnalyticsData{{"location", Location(inGame)},
                                    {"dynamic_popup_id", popup.dynamic_popup_id()},
                                    {"popup_name", popup.popup_name()},
                                    {"popup_id", popup.popup_id()},
                                    {"crm_popup_type", PopupTypeName(popup.type())}};
}

void SendOpened(const Api::CRMPopup& popup, bool inGame) {
    const bool softUpdate = popup.type() == Api::crm_popup_type_soft_update;
    const bool rateShow = popup.type() == Api::crm_popup_type_rate_show;
    AnalyticsEvent::Send(
        softUpdate ? AnalyticsHook::crm_soft_update_popup_shown : AnalyticsHook::crm_popup_shown,
        CommonData(popup, inGame), rateShow ? RateShowOpenedKeys : std::vector<std::string>{});
}

void SendClosed(const Api::CRMPopup& popup, bool inGame) {
    const bool softUpdate = popup.type() == Api::crm_popup_type_soft_update;
    const bool rateShow = popup.type() == Api::crm_popup_type_rate_show;
    Framework::AnalyticsData data = CommonData(popup, inGame);
    data.Set("action", PopupActionName(popup.button().action()));
    AnalyticsEvent::Send(
        softUpdate ? AnalyticsHook::crm_soft_update_popup_closed : AnalyticsHook::crm_popup_closed, data,
        rateShow ? RateShowClosedKeys : std::vector<std::string>{});
}

}  // namespace Tovak::Application::CrmAnalytics
