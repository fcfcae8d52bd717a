// What the buttons of CRM pop-ups do: the action of each CRMPopupAction, built when the pop-up is about to
// be shown (look-ups, log context and the partners data happen then), run when the button is pressed.
#include <charconv>
#include <utility>

#include "app/contracts/IRewardedVideoService.h"
#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/ISpecialOfferViewModel.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/IXsollaViewModel.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/crm/CrmAnalytics.h"
#include "economy/crm/CrmService.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "net/IEventStatusService.h"
#include "onboarding/contracts/popups/IOnboardingPopUps.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/contracts/popups/IPartnersPopUps.h"
#include "platform/logging/GlobalContext.h"
#include "platform/native/IUrlOpener.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/common/CRMPopup.pb.h"
#include "protocol/common/CRMPopupButton.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"
#include "room/contracts/IShowViewModel.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/contracts/popups/ISocialPopUps.h"

namespace Tovak::Application {
namespace {

using Framework::Log;
using Framework::StoreType;

constexpr std::pair<const char*, StoreType> StoreTypeNames[] = {
    {"Any", StoreType::Any},
    {"Offers", StoreType::Offers},
    {"BingoCredits", StoreType::BingoCredits},
    {"PowerUps", StoreType::PowerUps},
    {"Packs", StoreType::Packs},
    {"AutoDaubs", StoreType::AutoDaubs},
    {"Coins", StoreType::Coins},
    {"DiveVoded", StoreType::DiveVoded},
    {"LuckyCoins", StoreType::LuckyCoins},
};

// A store type by its exact name or its number.
std::optional<StoreType> ParseStoreType(const std::string& text) {
    for (const auto& [name, type] : StoreTypeNames) {
        if (text == name) {
            return type;
        }
    }
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return static_cast<StoreType>(number);
}

void SetPlacement(const char* place) {
    Logging::GlobalContext::Set("game_place", std::string(place));
    Logging::GlobalContext::Set("placement", std::string(place));
}

// The room being played and its live host, either of which may be empty.
std::pair<std::string, std::string> RoomAndHost(const Framework::IApplicationService& application) {
    const std::optional<Framework::ShowGameModel> room = application.CurrentRoomGame();
    if (!room) {
        return {};
    }
    return {room->GameId,
            room->ShowScheduleConfig ? room->ShowScheduleConfig->live_host_id() : std::string()};
}

bool IsWebAddress(const std::string& address) {
    const auto startsWith = [&address](std::string_view scheme) {
        if (address.size() <= scheme.size()) {
            return false;
        }
        for (std::size_t index = 0; index < scheme.size(); ++index) {
            if (std::tolower(static_cast<unsigned char>(address[index])) != scheme[index]) {
                return false;
            }
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// A load started now and awaited later: its end is kept for a late waiter.
struct PendingLoad {
    bool finished = false;
    std::exception_ptr error;
    Core::Event<> ended;
    Rx::Disposable subscription;

    Rx::Observable<Rx::Unit> Wait(const std::shared_ptr<PendingLoad>& self) const {
        return Rx::Observable<>::Defer([self]() -> Rx::Observable<Rx::Unit> {
            const auto result = [self]() -> Rx::Observable<Rx::Unit> {
                return self->error ? Rx::Observable<>::Throw(self->error) : Rx::Observable<>::ReturnUnit();
            };
            if (self->finished) {
                return result();
            }
            return Rx::Observable<>::FromEvent(self->ended).Take(1).ContinueWith([result](Rx::Unit) {
                return result();
            });
        });
    }
};

}  // namespace

CrmService::Action CrmService::GetActionByTriggeredPopup(const Popup& triggeredPopup,
                                                         const Api::CRMPopupButton& button) {
    if (triggeredPopup->type() == Api::crm_popup_type_rate_show) {
        return VoteAction(triggeredPopup);
    }
    if (triggeredPopup->type() == Api::crm_popup_type_soft_update) {
        return UpdateAction(triggeredPopup);
    }
    const auto guarded = [alive = alive_.Token()](Action action) -> Action {
        return [alive, action = std::move(action)] {
            if (alive) {
                action();
            }
        };
    };
    const std::string& actionData = button.action_data();
    switch (button.action()) {
        case Api::open_store:
            return OpenStoreAction(actionData);
        case Api::open_friend_invite_popup:
        case Api::open_leaderboard_invite_popup: {
            const bool onLeaderboard = button.action() == Api::open_leaderboard_invite_popup;
            return guarded([this, onLeaderboard] {
                Track(
                    c_.friendInvite->ShowFriendsPopUp(InvitePopupShowTrigger::CRM_POPUP, onLeaderboard, false)
                        .Subscribe());
            });
        }
        case Api::purchase_store_item:
            return PurchaseStoreItemAction(actionData);
        case Api::crm_button_action_open_store_item:
            return OpenStoreItemAction(actionData);
        case Api::open_inbox:
            return guarded([this] { Track(c_.socialPopUps->ShowInboxPopupView().Subscribe()); });
        case Api::push_opt_in:
            return guarded([this] { pushOptIn_.RaiseSafe(); });
        case Api::push_first_opt_in:
            return guarded([this] { pushFirstOptIn_.RaiseSafe(); });
        case Api::open_round:
            return guarded([this] { Track(c_.shows->JoinMainRoom().Subscribe()); });
        case Api::watch_ad_credits:
            return guarded([this] { c_.rewardedVideo->DisplayRewardedVideo("CRM Popup"); });
        case Api::hyperlink:
            return guarded([this, actionData] { OpenHyperlink(actionData); });
        case Api::open_partners_hub:
            return PartnersHubAction();
        case Api::open_email_verification_popup:
            return guarded([this] {
                if (!Framework::Config::VerifiedEmailAdded) {
                    Track(c_.onboardingPopUps->ShowEmailSharePopUp().Subscribe());
                }
            });
        case Api::open_webstore:
            return guarded([this] { c_.webShop->OpenWebShop(); });
        case Api::open_golden_ball_hub:
            return guarded([this] { OpenTimedEvent(true); });
        case Api::web_direct_purchase:
            return guarded([this, actionData] { c_.webShop->OpenWebDirectPurchase(actionData); });
        case Api::open_pull_tab_party:
            return guarded([this] { OpenTimedEvent(false); });
        case Api::close_popup:
        case Api::do_nothing:
        default:
            return Action();
    }
}

CrmService::Action CrmService::VoteAction(const Popup& popup) {
    return [this, alive = alive_.Token(), popup] {
        if (!alive) {
            return;
        }
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::rate_popup_voted,
            CrmAnalytics::CommonData(*popup, c_.application->IsAnyGameState()),
            std::vector<std::string>{"host_id", "room_name", "round_id", "rating"});
        const auto [roomId, hostId] = RoomAndHost(*c_.application);
        c_.player->RateShowConfirmed(popup->popup_id(), roomId, hostId);
    };
}

CrmService::Action CrmService::UpdateAction(const Popup& popup) {
    return [this, alive = alive_.Token(), popup] {
        if (!alive) {
            return;
        }
        Framework::AnalyticsEvent::SendLimited(
            20, Framework::AnalyticsHook::crm_soft_update_popup_initiated,
            CrmAnalytics::CommonData(*popup, c_.application->IsAnyGameState()));
        c_.urlOpener->OpenUrl(Framework::Config::ApplicationStoreUrl);
    };
}

CrmService::Action CrmService::OpenStoreAction(const std::string& actionData) {
    std::optional<StoreType> storeType = ParseStoreType(actionData);
    if (!storeType) {
        Log::Error("Can't parse storeType: actionData=" + actionData);
        storeType = StoreType::Any;
    }
    SetPlacement("crm_popup");
    return [store = c_.store, alive = alive_.Token(), type = *storeType] {
        if (alive) {
            store->OpenPopup(type, false, {});
        }
    };
}

CrmService::Action CrmService::OpenStoreItemAction(const std::string& actionData) {
    if (actionData.empty()) {
        return Action();
    }
    const StoreType storeType = StoreConfig::GetStoreType(actionData);
    const std::shared_ptr<IStoreItem<IStoreItemData>> item =
        c_.store->GetStoreItem(actionData, Api::ItemId::None);
    SetPlacement("crm_popup");
    if (storeType == StoreType::Offers) {
        c_.store->SetItemScrollTo(item);
    }
    return [store = c_.store, alive = alive_.Token(), storeType] {
        if (alive) {
            store->OpenPopup(storeType, false, {});
        }
    };
}

CrmService::Action CrmService::PurchaseStoreItemAction(const std::string& actionData) {
    if (actionData.empty()) {
        return Action();
    }
    const StoreType storeType = StoreConfig::GetStoreType(actionData);
    std::shared_ptr<const IStoreItem<IStoreCustomData>> bought;
    std::shared_ptr<const IStoreItem<IStoreCustomData>> congratulated;
    const char* line = nullptr;
    if (const std::shared_ptr<IStoreItem<IStoreOfferItemData>> bundle =
            c_.store->GetStoreBundleItem(actionData)) {
        bought = bundle;
        congratulated = storeType == StoreType::Offers
                            ? bought
                            : c_.store->GetStoreItem(actionData, StoreConfig::GetVirtualCurrency(storeType));
        line = "CrmService::GetActionByTriggeredPopup(1): ";
    } else if (const std::shared_ptr<IStoreItem<IStoreItemData>> item =
                   c_.store->GetStoreItem(actionData, Api::ItemId::None)) {
        bought = item;
        congratulated = item;
        line = "CrmService::GetActionByTriggeredPopup(2): ";
    } else {
        return Action();
    }
    const bool softCurrency = StoreConfig::IsSoftCurrencyPurchase(actionData);
    return [this, alive = alive_.Token(), bought, congratulated, line, storeType, softCurrency] {
        if (!alive) {
            return;
        }
        // The store buys and the server grants: nothing is added here.
        c_.store->Purchase(
            bought, softCurrency,
            [this, alive, bought, congratulated, line, storeType](
                bool success, std::shared_ptr<const IPurchaseResult> result) {
                if (!alive || !success) {
                    return;
                }
                Log::Warn(line + bought->Id());
                Track(c_.popUps->ShowStoreCongratsPopUp(storeType, congratulated, std::move(result))
                          .Subscribe());
                if (storeType == StoreType::Offers) {
                    Track(c_.specialOffers->ApplyOfferPurchase(bought->Id())
                              .Subscribe([](Rx::Unit) {},
                                         [](std::exception_ptr error) {
                                             Log::Error("ApplyOfferPurchase failed", error);
                                         }));
                }
            });
    };
}

CrmService::Action CrmService::PartnersHubAction() {
    auto pending = std::make_shared<PendingLoad>();
    pending->subscription = c_.partners->GetEventData().Subscribe([](Rx::Unit) {},
                                                                  [pending](std::exception_ptr error) {
                                                                      pending->error = error;
                                                                      pending->finished = true;
                                                                      pending->ended.RaiseSafe();
                                                                  },
                                                                  [pending] {
                                                                      pending->finished = true;
                                                                      pending->ended.RaiseSafe();
                                                                  });
    Track(pending->subscription);
    return [this, alive = alive_.Token(), pending] {
        if (!alive) {
            return;
        }
        const std::shared_ptr<const Api::EventsStatusResponse> status = c_.eventStatus->EventStatus();
        if (!status || !status->has_partners_event_status() ||
            status->partners_event_status().end_time().empty()) {
            return;
        }
        c_.loading->SetLoadingScreenActive(true);
        Track(pending->Wait(pending)
                  .ContinueWith([popUps = c_.partnersPopUps](Rx::Unit) { return popUps->ShowPartners(); })
                  .Finally([loading = c_.loading] { loading->SetLoadingScreenActive(false); })
                  .Subscribe([](Rx::Unit) {}, [](std::exception_ptr error) { Log::Error(error); }));
    };
}

void CrmService::OpenTimedEvent(bool goldenBall) {
    const auto open = [this, goldenBall, alive = alive_.Token()] {
        if (!alive) {
            return;
        }
        if (goldenBall) {
            if (c_.goldenBall->IsActive() && !c_.goldenBall->IsPopUpOpened()) {
                Track(c_.goldenBall->ShowPopUp().Subscribe());
            }
        } else if (c_.pullTab->IsActive()) {
            Track(c_.pullTab->ShowPopUp().Subscribe());
        }
    };
    const bool enabled = goldenBall ? c_.goldenBall->IsEnabled() : c_.pullTab->IsEnabled();
    if (enabled) {
        open();
        return;
    }
    Rx::Observable<Rx::Unit> config =
        goldenBall ? c_.goldenBall->GetEventConfig() : c_.pullTab->GetEventConfig();
    Track(config.Take(1).Subscribe([open](Rx::Unit) { open(); },
                                   [](std::exception_ptr error) { Log::Error(error); }));
}

void CrmService::OpenHyperlink(const std::string& address) {
    // Server data: only web pages are opened.
    if (!IsWebAddress(address)) {
        Log::Warn("CrmService: a hyperlink that is not a web address is ignored: " + address);
        return;
    }
    c_.urlOpener->OpenUrl(address);
}

}  // namespace Tovak::Application
