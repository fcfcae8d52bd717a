#include "economy/crm/CrmService.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>
#include <utility>

#include "app/contracts/IRewardedVideoService.h"
#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/crm/CrmAnalytics.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "framework/rx/ObservableUtils.h"
#include "framework/time/DateTimeUtils.h"
#include "net/IApplicationApiService.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"

namespace Tovak::Application {
namespace {

using Framework::Log;

// The whole text as a decimal integer, or none.
std::optional<int> DecimalInteger(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

CrmService::CrmService(CrmCollaborators collaborators) : c_(std::move(collaborators)) {}

CrmService::~CrmService() = default;

void CrmService::Initialize() {
    AService::Initialize();
    triggered_ = c_.triggers->PopupTriggered().Connect(
        [this](Api::CRMPopupTrigger trigger) { TriggerCrmPopup(trigger); });
}

void CrmService::Dispose() {
    triggered_.Disconnect();
    alive_.Kill();
    AService::Dispose();
}

void CrmService::Track(Rx::Disposable subscription) {
    if (DisposeWithService) {
        DisposeWithService->Add(std::move(subscription));
    }
}

// --- The data ----------------------------------------------------------------------------------------

std::vector<ICrmViewModel::Popup> CrmService::Banners() const {
    return activeBanners_.value_or(std::vector<Popup>{});
}

std::optional<std::vector<ICrmViewModel::Popup>> CrmService::CrmOffers() const {
    if (!activePopups_) {
        return std::nullopt;
    }
    std::vector<Popup> offers;
    for (const Popup& popup : *activePopups_) {
        if (popup->type() == Api::crm_popup_type_offer) {
            offers.push_back(popup);
        }
    }
    return offers;
}

std::vector<std::string> CrmService::GetRateShowCampaignIds() const {
    std::vector<std::string> ids;
    if (activePopups_) {
        for (const Popup& popup : *activePopups_) {
            if (popup->type() == Api::crm_popup_type_rate_show) {
                ids.push_back(popup->popup_id());
            }
        }
    }
    return ids;
}

Rx::Observable<Rx::Unit> CrmService::UpdateCrmPopupsData() {
    return Rx::Observable<>::Defer([this, alive = alive_.Token()]() -> Stream {
        if (!alive) {
            return Rx::Observable<>::ReturnUnit();
        }
        return Framework::Timeout(c_.api->UpdateCrmPopupsData(), Core::TimeSpan::FromSeconds(FetchSeconds),
                                  std::string("CrmService.UpdateCrmPopupsData"))
            .Take(1)
            .Select([this, alive](const std::shared_ptr<Api::CRMPopupsResponse>& response) {
                if (alive && response) {
                    UpdatePopupsData(*response);
                    if (!triggeredOnLogin_) {
                        triggeredOnLogin_ = true;
                        TriggerCrmPopup(Api::login);
                    }
                }
                return Rx::Unit{};
            })
            .FirstOrDefault(Rx::Unit{})
            .Catch([](std::exception_ptr error) {
                Log::Error("CrmService.UpdateCrmPopupsData failed", error);
                return Rx::Observable<>::ReturnUnit();
            });
    });
}

void CrmService::UpdatePopupsData(const Api::CRMPopupsResponse& response) {
    std::vector<Popup> banners;
    for (const Api::CRMPopup& banner : response.banners()) {
        banners.push_back(std::make_shared<const Api::CRMPopup>(banner));
    }
    std::vector<Popup> popups;
    for (const Api::CRMPopup& popup : response.popups()) {
        popups.push_back(std::make_shared<const Api::CRMPopup>(popup));
    }
    std::vector<ChainOffer> offers;
    for (const Api::PopupChainOffer& offer : response.chain_offers()) {
        offers.push_back(std::make_shared<Api::PopupChainOffer>(offer));
        popups.push_back(std::make_shared<const Api::CRMPopup>(offer.popup_info()));
    }
    activeBanners_ = std::move(banners);
    activePopups_ = std::move(popups);
    endlessOffers_ = std::move(offers);
    dataUpdated_.RaiseSafe();

    if (activePopups_->empty()) {
        triggeredPopups_.clear();
        return;
    }
    const auto isActive = [this](const std::string& popupId) {
        return std::any_of(activePopups_->begin(), activePopups_->end(),
                           [&popupId](const Popup& popup) { return popup->popup_id() == popupId; });
    };
    // Entries that stay keep the record they were triggered with.
    for (std::size_t index = triggeredPopups_.size(); index-- > 0;) {
        if (!isActive(triggeredPopups_[index]->popup_id())) {
            triggeredPopups_.erase(triggeredPopups_.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    for (const std::string& popupId : response.popup_ids()) {
        if (IsTriggered(popupId)) {
            continue;
        }
        const auto found = std::find_if(
            activePopups_->begin(), activePopups_->end(),
            [&](const Popup& popup) { return popup->popup_id() == popupId && !IsInvalidated(*popup); });
        if (found != activePopups_->end()) {
            triggeredPopups_.push_back(*found);
        }
    }
}

bool CrmService::IsInvalidated(const Api::CRMPopup& popup) const {
    return popupInvalidated_.AnySafe(popup);
}

bool CrmService::IsTriggered(const std::string& popupId) const {
    return std::any_of(triggeredPopups_.begin(), triggeredPopups_.end(),
                       [&popupId](const Popup& popup) { return popup->popup_id() == popupId; });
}

const ICrmViewModel::ChainOffer* CrmService::FindEndlessOffer(const std::string& popupId) const {
    if (!endlessOffers_) {
        return nullptr;
    }
    for (const ChainOffer& offer : *endlessOffers_) {
        if (offer->popup_info().popup_id() == popupId) {
            return &offer;
        }
    }
    return nullptr;
}

// --- Triggers ----------------------------------------------------------------------------------------

bool CrmService::AnyPopupTriggeredInLocation(Api::GameLocation location) const {
    return std::any_of(triggeredPopups_.begin(), triggeredPopups_.end(),
                       [location](const Popup& popup) { return popup->location() == location; });
}

void CrmService::TriggerCrmPopup(Api::CRMPopupTrigger trigger) {
    if (!activePopups_ || activePopups_->empty()) {
        return;
    }
    std::unordered_set<std::string> waiting;
    for (const Popup& popup : triggeredPopups_) {
        waiting.insert(popup->popup_id());
    }
    for (const Popup& popup : *activePopups_) {
        if (popup->trigger() == trigger && !waiting.contains(popup->popup_id()) && !IsInvalidated(*popup)) {
            triggeredPopups_.push_back(popup);
        }
    }
}

void CrmService::ActivateDeepLinkCrmPopup(std::string popupId) {
    if (!deepLinkToTriggerPopups_) {
        deepLinkToTriggerPopups_.emplace();
    }
    deepLinkToTriggerPopups_->push_back(std::move(popupId));
}

void CrmService::TriggerDeepLinkCrmPopup() {
    if (!deepLinkToTriggerPopups_ || !activePopups_ || activePopups_->empty()) {
        return;
    }
    while (!deepLinkToTriggerPopups_->empty()) {
        const std::string popupId = deepLinkToTriggerPopups_->front();
        deepLinkToTriggerPopups_->pop_front();
        const auto found =
            std::find_if(activePopups_->begin(), activePopups_->end(), [&](const Popup& popup) {
                return popup->popup_id() == popupId && !IsInvalidated(*popup) && !IsTriggered(popupId);
            });
        if (found == activePopups_->end()) {
            // The later identifiers wait for the next call.
            break;
        }
        triggeredPopups_.insert(triggeredPopups_.begin(), *found);
    }
}

// --- The choice --------------------------------------------------------------------------------------

CrmService::Candidate CrmService::Examine(std::size_t index) {
    const Popup entry = triggeredPopups_[index];
    const auto remove = [this, index] {
        triggeredPopups_.erase(triggeredPopups_.begin() + static_cast<std::ptrdiff_t>(index));
        return Candidate::Removed;
    };
    const Api::CRMTriggerDescriptor& descriptor = entry->crm_trigger_descriptor();
    if (descriptor.trigger() == Api::level_up) {
        if (const std::optional<int> level = DecimalInteger(descriptor.value());
            level && c_.inventory->Level().Value() < *level) {
            return Candidate::PassedOver;
        }
    }
    const std::optional<Core::DateTime> endDate =
        Framework::DateTimeUtils::TryParseFromIso(entry->end_date());
    if (!endDate || Core::FrameLoop::Main().Clock().UtcNow() > *endDate) {
        return remove();
    }
    if (entry->button().action() == Api::watch_ad_credits &&
        !c_.rewardedVideo->IsRewardedVideoAvailable().Value()) {
        return remove();
    }
    if (entry->type() == Api::crm_popup_type_rate_show && !AreConditionsForRateShowSatisfying(*entry)) {
        return remove();
    }
    if (entry->type() == Api::crm_popup_endless_sale_3 || entry->type() == Api::crm_popup_endless_sale_6) {
        if (const ChainOffer* offer = FindEndlessOffer(entry->popup_id());
            offer && !(*offer)->is_trigger_available()) {
            return remove();
        }
    }
    return Candidate::Eligible;
}

bool CrmService::AreConditionsForRateShowSatisfying(const Api::CRMPopup& popup) const {
    const std::optional<Framework::ShowGameModel> room = c_.application->CurrentRoomGame();
    const std::string gameId = room ? room->GameId : std::string();
    const std::string hostId =
        room && room->ShowScheduleConfig ? room->ShowScheduleConfig->live_host_id() : std::string();
    if (gameId.empty() || hostId.empty()) {
        Log::Warn("CrmService::AreConditionsForRateShowSatisfying(): GameId or LiveHostId is null");
        return false;
    }
    const bool canRateShow = c_.player->CanRateShow(popup, gameId, hostId);
    Log::Warn(std::string("CrmService::AreConditionsForRateShowSatisfying(): canRateShow=") +
              (canRateShow ? "True" : "False"));
    return canRateShow;
}

Rx::Observable<Rx::Unit> CrmService::ShowCrmPopup(Api::GameLocation location) {
    Popup best;
    int bestPriority = 100;
    for (std::size_t index = triggeredPopups_.size(); index-- > 0;) {
        const Popup entry = triggeredPopups_[index];
        if (entry->location() != location) {
            continue;
        }
        if (Examine(index) == Candidate::Eligible && entry->priority() < bestPriority) {
            best = entry;
            bestPriority = entry->priority();
        }
    }
    if (!best) {
        return Rx::Observable<>::ReturnUnit();
    }
    triggeredPopups_.erase(std::find(triggeredPopups_.begin(), triggeredPopups_.end(), best));

    const std::string& popupId = best->popup_id();
    Action confirm = GetActionByTriggeredPopup(best, best->button());
    Action close = [this, alive = alive_.Token(), best] {
        if (alive) {
            CrmAnalytics::SendClosed(*best, c_.application->IsAnyGameState());
        }
    };
    Action dualConfirm;
    if (best->type() == Api::crm_popup_type_soft_update) {
        SendUserAction(popupId, Api::no_user_action);
    } else {
        // The vote on a rate-the-show pop-up earns its gift at the server: the balance is fetched with the
        // report's answer, so the top bar shows the gift at once.
        const bool grants =
            best->type() == Api::crm_popup_type_rate_show && best->rate_host_config().reward_size() > 0;
        confirm = WithReport(std::move(confirm), popupId, Api::button_click, grants);
        close = WithReport(std::move(close), popupId, Api::popup_close);
        if (best->type() == Api::crm_popup_type_dual_offer) {
            dualConfirm = WithReport(GetActionByTriggeredPopup(best, best->dual_offer_button()), popupId,
                                     Api::dual_offer_button_click);
        }
    }
    CrmAnalytics::SendOpened(*best, c_.application->IsAnyGameState());

    if (best->type() != Api::crm_popup_endless_sale_3 && best->type() != Api::crm_popup_endless_sale_6) {
        return c_.popUps->ShowCrmPopUp(*best, std::move(confirm), std::move(dualConfirm), std::move(close));
    }
    const ChainOffer* found = FindEndlessOffer(popupId);
    if (found == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    // The record found before the refresh is the one shown.
    return UpdateCrmPopupsData().ContinueWith([popUps = c_.popUps, offer = *found, confirm, close](Rx::Unit) {
        return popUps->ShowChainOfferPopup(*offer, confirm, close);
    });
}

// --- Showing one pop-up ------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> CrmService::ShowCrmPopup(const std::string& bannerId) {
    if (activeBanners_) {
        for (const Popup& banner : *activeBanners_) {
            if (banner->popup_id() == bannerId) {
                return ShowCrmPopup(*banner, "crm_banner");
            }
        }
    }
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> CrmService::ShowCrmPopup(const Api::CRMPopup& popup, const std::string& placement) {
    const Popup shown = std::make_shared<const Api::CRMPopup>(popup);
    const std::string& popupId = shown->popup_id();
    Action confirm =
        WithReport(GetActionByTriggeredPopup(shown, shown->button()), popupId, Api::button_click);
    Logging::GlobalContext::Set("placement", placement);
    if (shown->skip_banner_popup()) {
        confirm();
        return Rx::Observable<>::ReturnUnit();
    }
    CrmAnalytics::SendOpened(*shown, c_.application->IsAnyGameState());
    Action dualConfirm;
    if (shown->type() == Api::crm_popup_type_dual_banner) {
        dualConfirm = WithReport(GetActionByTriggeredPopup(shown, shown->dual_offer_button()), popupId,
                                 Api::dual_offer_button_click);
    }
    Action close = WithReport(
        [this, alive = alive_.Token(), shown] {
            if (alive) {
                CrmAnalytics::SendClosed(*shown, c_.application->IsAnyGameState());
            }
        },
        popupId, Api::popup_close);
    return c_.popUps->ShowCrmPopUp(*shown, std::move(confirm), std::move(dualConfirm), std::move(close));
}

Rx::Observable<Rx::Unit> CrmService::ShowCrmPopupWithoutNotifying(const Api::CRMPopup& popup) {
    const Popup shown = std::make_shared<const Api::CRMPopup>(popup);
    Action confirm = GetActionByTriggeredPopup(shown, shown->button());
    Action close = [this, alive = alive_.Token(), name = shown->popup_name()] {
        if (alive) {
            Framework::AnalyticsEvent::Send(
                Framework::AnalyticsHook::crm_icon_open,
                Framework::AnalyticsData{
                    {"popup_name", name},
                    {"location", CrmAnalytics::Location(c_.application->IsAnyGameState())}});
        }
    };
    return c_.popUps->ShowCrmPopUp(*shown, std::move(confirm), Action(), std::move(close));
}

void CrmService::PurchaseDefaultBanner() {
    Logging::GlobalContext::Set("placement", std::string("crm_banner"));
    const std::shared_ptr<IStoreItem<IStoreOfferItemData>> bundle =
        c_.store->GetStoreBundleItem(DefaultBannerPurchaseBundle);
    if (!bundle) {
        Log::Error(std::string("CrmService::PurchaseDefaultBanner(): no store bundle ") +
                   DefaultBannerPurchaseBundle);
        return;
    }
    c_.store->Purchase(
        bundle, false,
        [this, alive = alive_.Token(), bundle](bool success, std::shared_ptr<const IPurchaseResult> result) {
            if (!alive || !success) {
                return;
            }
            Log::Warn("CrmService::PurchaseDefaultBanner(): " + bundle->Id());
            Track(c_.popUps
                      ->ShowStoreCongratsPopUp(StoreConfig::GetStoreType(bundle->Id()), bundle,
                                               std::move(result))
                      .Subscribe());
        });
}

// --- Reports -----------------------------------------------------------------------------------------

void CrmService::SendUserAction(const std::string& popupId, Api::CRMPopupUserAction action,
                                bool refreshBalance) {
    Track(c_.api->SendCrmPopupUserAction(popupId, action)
              .Subscribe(
                  [this, alive = alive_.Token(),
                   refreshBalance](const std::shared_ptr<Api::CRMPopupsResponse>& response) {
                      if (!alive) {
                          return;
                      }
                      if (response) {
                          UpdatePopupsData(*response);
                      }
                      if (refreshBalance && c_.inventory != nullptr) {
                          Track(c_.inventory->UpdateInventory(false).Subscribe(
                              [](Rx::Unit) {},
                              [](std::exception_ptr error) {
                                  Log::Error("CrmService: the balance after a vote failed", error);
                              }));
                      }
                  },
                  [](std::exception_ptr) {}));
}

CrmService::Action CrmService::WithReport(Action action, const std::string& popupId,
                                          Api::CRMPopupUserAction report, bool refreshBalance) {
    return [this, alive = alive_.Token(), action = std::move(action), popupId, report, refreshBalance] {
        if (action) {
            action();
        }
        if (alive) {
            SendUserAction(popupId, report, refreshBalance);
        }
    };
}

}  // namespace Tovak::Application
