/*
 * Holds the device's side of the pull tab event: configuration, token balance, points and the
 * player's active cards. Event status changes and getters that find no configuration trigger a
 * fetch, whose reply goes through ApplyEventConfig into the shared fields and then to the
 * listeners. Purchases and reveals send a request, apply the reply to the same fields and raise
 * events; after a failure whose outcome is unknown they fetch the configuration again. Initialize
 * must run before background work, because Run drops a chain when there is no live
 * DisposeWithService. Callbacks that use the service check a liveness token first, since a caller
 * may hold a stream longer than the service exists.
 */
#include "liveops/pulltab/PullTabPartyService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "economy/contracts/IRewardViewModel.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/ApiServerError.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "liveops/contracts/PullTabRules.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "net/DeliveredNetworkErrorException.h"
#include "net/IApplicationApiService.h"
#include "net/IEventStatusService.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/FrameLoop.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Exceptions.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/PullTabEventStatus.pb.h"
#include "protocol/common/PullTabMilestone.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application {
namespace {

using Framework::Log;

constexpr const char* TokenSourceKey = "current_token_balance_source";

// Reads the frame loop's clock, so the event's end follows the same time as the rest of the loop's
// work.
Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

// Puts a fresh copy of each card under its id. Cards held but absent from the given list stay, so
// whoever needs one gone must remove it.
template <class Cards>
void StoreCards(PullTabCards& held, const Cards& cards) {
    for (const Api::PullTabCard& card : cards) {
        held.Put(card.card_id(), std::make_shared<Api::PullTabCard>(card));
    }
}

// Matches the row's own row_index, not its position in the card. The pointer leads into the card
// and lets callers change the row in place; null means no such row.
Api::PullTabRow* FindRow(Api::PullTabCard& card, int rowIndex) {
    for (Api::PullTabRow& row : *card.mutable_rows()) {
        if (row.row_index() == rowIndex) {
            return &row;
        }
    }
    return nullptr;
}

int OpenRows(const Api::PullTabCard& card) {
    return static_cast<int>(std::count_if(card.rows().begin(), card.rows().end(),
                                          [](const Api::PullTabRow& row) { return row.is_open(); }));
}

std::vector<Api::RewardItem> Symbols(const Api::PullTabRow& row) {
    return {row.symbols().begin(), row.symbols().end()};
}

// "{item}:{amount}" for each item, joined with ", ".
template <class Items>
std::string ItemsText(const Items& items) {
    std::string text;
    for (const Api::RewardItem& item : items) {
        text += (text.empty() ? "" : ", ") +
                fmt::format("{0}:{1}", Api::ItemId_Name(item.item_id()), item.amount());
    }
    return text;
}

// A reward without milestone data gives -1, which sorts before milestones numbered from 0.
int MilestoneIndexOf(const Api::BonusReward& reward) {
    return reward.has_pull_tab_milestone_reward_data()
               ? reward.pull_tab_milestone_reward_data().milestone_index()
               : -1;
}

// The refusal that says the row was opened already: code 111, or a detail holding "row already revealed"
// in any case.
bool IsRowAlreadyRevealedError(const std::exception_ptr& error) {
    // Rethrowing is the way to read the type behind an exception_ptr. Any other error, or a
    // refusal without a body, counts as something else.
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& refusal) {
        const auto& body = refusal.ApiServerError();
        if (!body) {
            return false;
        }
        if (body->code == Framework::ApiErrorCodes::PullTabRowAlreadyRevealed) {
            return true;
        }
        std::string detail = body->detail;
        // Going through unsigned char keeps tolower defined for bytes above 127, which may be
        // negative as plain char.
        std::transform(detail.begin(), detail.end(), detail.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return detail.find("row already revealed") != std::string::npos;
    } catch (...) {
        return false;
    }
}

// A failure after the request may have reached the server: the server may have acted on it.
bool IsUnknownOutcome(const std::exception_ptr& error) {
    return Rx::IsError<Net::DeliveredNetworkErrorException>(error);
}

}  // namespace

// The event's end starts as the time of construction, so until a configuration brings a date the
// event counts as over once the clock moves on.
PullTabPartyService::PullTabPartyService(
    std::shared_ptr<Net::IApplicationApiService> api, std::shared_ptr<ILiveOpsPopUps> overlayPopUpViewModel,
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
    std::shared_ptr<Net::IEventStatusService> eventStatusService,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreen,
    std::shared_ptr<IRewardViewModel> rewardViewModel,
    std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
    std::shared_ptr<Framework::IApplicationService> applicationService)
    : api_(std::move(api)),
      overlayPopUpViewModel_(std::move(overlayPopUpViewModel)),
      keyValueStorage_(std::move(keyValueStorage)),
      eventStatusService_(std::move(eventStatusService)),
      loadingScreen_(std::move(loadingScreen)),
      rewardViewModel_(std::move(rewardViewModel)),
      flyingTokenViewModel_(std::move(flyingTokenViewModel)),
      applicationService_(std::move(applicationService)),
      cachedEventEndTimeUtc_(UtcNow()) {}

// From here on, callbacks still held by streams find their token dead and leave the members alone.
PullTabPartyService::~PullTabPartyService() {
    alive_.Kill();
}

// The base class comes first, because the status handling below may start requests through Run,
// which needs a live DisposeWithService.
void PullTabPartyService::Initialize() {
    ADisposableService::Initialize();
    userData_ =
        keyValueStorage_->Load<PullTabPartyUserData>(PullTabUserDataKey).value_or(PullTabPartyUserData());
    statusConnection_ = eventStatusService_->EventStatusChanged().Connect(
        [this](const Api::EventsStatusResponse&) { OnEventStatusChanged(); });
    // A status that arrived before the connection raises no event here, so it is picked up by
    // hand.
    OnEventStatusChanged();
}

// Disconnecting first keeps a status change from starting work while the base class is being
// disposed.
void PullTabPartyService::Dispose() {
    statusConnection_.Disconnect();
    ADisposableService::Dispose();
}

// Starts a chain nobody waits for: its values are ignored, its error is logged, and its
// subscription ends with the service. Before Initialize or after Dispose the chain is dropped
// without being subscribed, so not even its Finally runs.
template <class T>
void PullTabPartyService::Run(Rx::Observable<T> chain) {
    if (DisposeWithService == nullptr || DisposeWithService->IsDisposed()) {
        return;
    }
    chain.Subscribe([](const T&) {}, [](std::exception_ptr error) { Log::Error(error); }, [] {})
        .AddTo(*DisposeWithService);
}

// --- The configuration ----------------------------------------------------------------------------------

const Api::PullTabEventResponse* PullTabPartyService::EventConfig() const {
    // Reading the configuration can start its fetch: if none is held but the status names an
    // event, a request goes out and the caller usually gets null this time. eventConfigChanged_
    // tells when to read again. The pointer holds until the next ApplyEventConfig replaces the
    // object, so it should not be kept.
    if (eventStatus_ == nullptr) {
        const auto status = eventStatusService_->EventStatus();
        if (status != nullptr && status->has_pull_tab_event_status() &&
            !status->pull_tab_event_status().event_id().empty()) {
            RequestEventConfig();
        }
    }
    return eventStatus_.get();
}

void PullTabPartyService::RequestEventConfig() const {
    if (isRequestingEventConfig_) {
        return;
    }
    // Const getters reach this method through EventConfig, hence the cast before a request that
    // will change the service.
    auto& self = const_cast<PullTabPartyService&>(*this);
    // Run makes the same check, but it has to come before the flag: a chain dropped there would
    // never reach Finally, and the flag would block all later requests.
    if (self.DisposeWithService == nullptr || self.DisposeWithService->IsDisposed()) {
        return;
    }
    isRequestingEventConfig_ = true;
    const Core::LivenessToken alive = alive_.Token();
    // Finally clears the flag after success, failure and cancellation alike, so a failed fetch can
    // be repeated.
    self.Run(self.GetEventConfig().Finally([this, alive] {
        if (alive.IsAlive()) {
            isRequestingEventConfig_ = false;
        }
    }));
}

// Fetches and applies the configuration. A failure is logged and turned into an empty stream, so
// subscribers see a missing value and not an error.
Rx::Observable<Rx::Unit> PullTabPartyService::GetEventConfig() {
    const Core::LivenessToken alive = alive_.Token();
    return api_->GetPullTabEventConfig()
        .Select([this, alive](const std::shared_ptr<Api::PullTabEventResponse>& reply) {
            if (alive.IsAlive() && reply != nullptr) {
                ApplyEventConfig(*reply);
            }
            return Rx::Unit{};
        })
        .Catch([this, alive](std::exception_ptr error) {
            if (alive.IsAlive()) {
                Log::Error("Failed to get pull tab event config: " + Core::ExceptionMessage(error), error);
                // The refreshed status may name another event, in which case OnEventStatusChanged
                // asks for its configuration.
                RefreshEventStatus();
            }
            return Rx::Observable<>::Empty<Rx::Unit>();
        });
}

// Replaces the event's state with the server's. The configuration is stored first because the
// balance update checks the limit through EventConfig: with the old object it would use the old
// limit, and with none it would start another request.
void PullTabPartyService::ApplyEventConfig(const Api::PullTabEventResponse& reply) {
    eventStatus_ = std::make_shared<Api::PullTabEventResponse>(reply);
    // A date that does not parse leaves the previous end in force.
    if (const auto end = Framework::DateTimeUtils::TryParseFromIso(reply.end_date())) {
        cachedEventEndTimeUtc_ = *end;
    }
    // Cleared so that a rarity the new configuration no longer prices reads 0 and not its old
    // price.
    cardPrices_.clear();
    // The server's total replaces the points that ApplyReveal has counted up on the device since
    // the last configuration.
    points_ = reply.milestone_points();
    UpdatePullTabTokensBalance(reply.tokens_balance());
    for (const Api::PullTabCardPrice& price : reply.card_prices()) {
        cardPrices_[static_cast<int>(price.rarity())] = price.price_tokens();
    }
    StoreCards(activeCards_, reply.cards());
    // Raised last, so listeners find balance, prices and cards already up to date.
    eventConfigChanged_.RaiseSafe();
}

// Empty until the configuration is there; the call may then also start its fetch, as the other
// readers of EventConfig do.
std::string PullTabPartyService::EventId() const {
    const Api::PullTabEventResponse* config = EventConfig();
    return config != nullptr ? config->event_id() : std::string();
}

// Without a configuration the result is nullopt, which callers can tell from an event that has an
// empty list of milestones.
std::optional<std::vector<Api::PullTabMilestone>> PullTabPartyService::Milestones() const {
    const Api::PullTabEventResponse* config = EventConfig();
    if (config == nullptr) {
        return std::nullopt;
    }
    return std::vector<Api::PullTabMilestone>(config->milestones().begin(), config->milestones().end());
}

// Compares the points with the last milestone in the list, which relies on the list rising by
// required points. If the last needs 50, then 50 points complete the event. Without a
// configuration or milestones the event reads as completed, so there is nothing left to play for.
bool PullTabPartyService::IsCompleted() const {
    const Api::PullTabEventResponse* config = EventConfig();
    if (config == nullptr || config->milestones().empty()) {
        return true;
    }
    return points_ >= config->milestones(config->milestones_size() - 1).required_points();
}

// The end itself still belongs to the event: it turns inactive once the clock is past it.
bool PullTabPartyService::IsActive() const {
    return IsEnabled() && !(cachedEventEndTimeUtc_ < UtcNow());
}

// A rarity without a configured price gives 0, so 0 does not by itself mean that the card is free.
int PullTabPartyService::GetCardPrice(Api::PullTabCardRarity rarity) const {
    const auto price = cardPrices_.find(static_cast<int>(rarity));
    return price == cardPrices_.end() ? 0 : price->second;
}

int PullTabPartyService::GetTotalRowsByRarity(Api::PullTabCardRarity rarity) const {
    return PullTabRules::TotalRows(rarity);
}

bool PullTabPartyService::IsWinningCombination(const std::vector<Api::RewardItem>& rowSymbols) const {
    return PullTabRules::IsWinningCombination(rowSymbols);
}

int PullTabPartyService::GetTokensAmountForMultiplier(int multiplier) const {
    // Zero and negative multipliers are answered here without a lookup in the configuration table.
    if (multiplier <= 0) {
        return 0;
    }
    const Api::MultiplierConfigItem* item = Framework::Config::FindMultiplierCardsItem(multiplier);
    return item == nullptr ? 0 : item->pull_tokens_reward();
}

// --- The balance and its limit --------------------------------------------------------------------------

int PullTabPartyService::TokenLimit() const {
    // Until the configuration arrives a fixed limit stands in, so the limit checks have something
    // to divide by.
    const Api::PullTabEventResponse* config = EventConfig();
    return config != nullptr ? config->tokens_balance_limit() : TokenLimitWithoutConfig;
}

// Gives the balance as a whole percentage of the limit, cut off and not rounded: 45 of 50 is 90,
// while 179 of 200 is 89.5 and becomes 89. A value no int can hold gives nullopt, since converting
// it would be undefined.
std::optional<int> PullTabPartyService::LimitPercent(int balance, int limit) {
    const float ratio = static_cast<float>(balance) / static_cast<float>(limit);
    const float percent = ratio * 100.0F;
    // An int holds no infinity (a positive balance over a limit of 0), no NaN and nothing past its range.
    if (!std::isfinite(percent) || percent >= 2147483648.0F || percent < -2147483648.0F) {
        return std::nullopt;
    }
    return static_cast<int>(percent);
}

// Compares the ratio itself and not the whole percentage. With a limit of 0, a positive balance
// gives infinity and counts as reached, while a balance of 0 gives NaN, for which the comparison
// is false.
bool PullTabPartyService::IsTokenLimitReached() const {
    const float ratio = static_cast<float>(PullTokensAmount()) / static_cast<float>(TokenLimit());
    return ratio >= LimitReachedRatio;
}

void PullTabPartyService::UpdatePullTabTokensBalance(int balance) {
    if (balance == pullTabTokensBalance_) {
        return;
    }
    // The first balance is where the count starts and not a change, so it sends no analytics.
    if (hasReceivedInitialBalance_) {
        Framework::AnalyticsData data{{"pull_tab_tokens_previous_balance", pullTabTokensBalance_},
                                      {"current_token_balance", balance}};
        // The source is whatever was last put into the global context, so a caller that knows it
        // must set it before updating the balance, as PurchaseCard does.
        if (const auto source = Logging::GlobalContext::Get(TokenSourceKey)) {
            data.Set(TokenSourceKey, Logging::PropertyText(*source));
        }
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::pull_tab_token_balance_change, data);
    }
    hasReceivedInitialBalance_ = true;
    // The new balance is stored after the analytics have read the previous one and before the
    // limit is checked.
    pullTabTokensBalance_ = balance;
    CheckTokenLimit();
}

// Announces the 90 and 100 percent marks once per climb. Going from 85 to 92 raises the event with
// 92, 95 is silent, and 100 raises it again; falling back to 95 and returning to 100 stays silent.
// Only a fall below 90 resets the mark. A jump from 50 to 120 raises one event, with 120.
void PullTabPartyService::CheckTokenLimit() {
    // A percentage that cannot be given becomes the smallest int, so it takes the first branch and
    // resets the mark.
    const int percent =
        LimitPercent(PullTokensAmount(), TokenLimit()).value_or(std::numeric_limits<int>::min());
    if (percent < 90) {
        lastReachedPercentage_ = 0;
    } else if (percent < 100) {
        if (lastReachedPercentage_ < 90) {
            // The mark is set before the event goes out, so a handler that updates the balance
            // does not get the same mark a second time.
            lastReachedPercentage_ = 90;
            tokenLimitPercentageReached_.RaiseSafe(percent);
        }
    } else if (lastReachedPercentage_ < 100) {
        lastReachedPercentage_ = 100;
        tokenLimitPercentageReached_.RaiseSafe(percent);
    }
}

// --- The events status ----------------------------------------------------------------------------------

void PullTabPartyService::OnEventStatusChanged() {
    // Takes over the balance from the status and fetches the configuration when the status names
    // an event other than the one held. Listeners are told in either case, also when the status no
    // longer has a pull tab event.
    const auto status = eventStatusService_->EventStatus();
    if (status != nullptr && status->has_pull_tab_event_status()) {
        const Api::PullTabEventStatus& pullTab = status->pull_tab_event_status();
        UpdatePullTabTokensBalance(pullTab.tokens_balance());
        if (!pullTab.event_id().empty() &&
            (eventStatus_ == nullptr || eventStatus_->event_id() != pullTab.event_id())) {
            // The balance update above may have started this request already, through TokenLimit
            // and EventConfig; isRequestingEventConfig_ then makes this call do nothing.
            RequestEventConfig();
        }
    }
    eventConfigChanged_.RaiseSafe();
}

// Asks for the status in the background; its outcome comes back through EventStatusChanged and not
// to the caller.
void PullTabPartyService::RefreshEventStatus() {
    Run(eventStatusService_->UpdateEventStatus());
}

// --- Purchases ------------------------------------------------------------------------------------------

Rx::Observable<IPullTabPartyViewModel::PurchaseReply> PullTabPartyService::PurchaseCard(
    Api::PullTabCardRarity cardType, int quantity) {
    // Buys cards and applies the reply before the caller sees it. A failure is logged and ends the
    // stream without a value, so a caller must treat completion without a reply as a purchase that
    // did not go through as far as the device knows.
    Api::PullTabCardPurchaseRequest request;
    request.set_event_id(EventId());
    request.set_rarity(cardType);
    request.set_quantity(quantity);
    const Core::LivenessToken alive = alive_.Token();
    return api_->SendPullTabPurchaseRequest(request)
        .Select(
            [this, alive](const std::shared_ptr<Api::PullTabCardPurchaseResponse>& reply) -> PurchaseReply {
                if (alive.IsAlive() && reply != nullptr) {
                    StoreCards(activeCards_, reply->cards());
                    // Set before the balance update, which reads this entry for the analytics
                    // event it sends.
                    Logging::GlobalContext::Set(TokenSourceKey, std::string("purchase"));
                    UpdatePullTabTokensBalance(reply->tokens_balance());
                    cardsChanged_.RaiseSafe();
                    eventConfigChanged_.RaiseSafe();
                }
                // A null reply changes nothing here and is passed on as it is, so subscribers have
                // to check for it; RevealRow filters it out.
                return reply;
            })
        .Catch([this, alive](std::exception_ptr error) {
            if (alive.IsAlive()) {
                Log::Error("Failed to purchase pull tab cards: " + Core::ExceptionMessage(error), error);
                RefreshEventStatus();
                // The server may have charged and dealt: its configuration holds the cards it dealt.
                if (IsUnknownOutcome(error)) {
                    // Calls GetEventConfig directly, since RequestEventConfig would do nothing
                    // while an earlier fetch is under way, and that one may have been answered
                    // before the purchase.
                    Run(GetEventConfig());
                }
            }
            return Rx::Observable<>::Empty<PurchaseReply>();
        });
}

// --- Reveals --------------------------------------------------------------------------------------------

Rx::Observable<IPullTabPartyViewModel::RevealReply> PullTabPartyService::RevealRow(const std::string& cardId,
                                                                                   int rowIndex) {
    // Checks card and row on the device first, and an unknown one ends the stream without a
    // request. A row that is already open still goes to the server, whose refusal is handled
    // below.
    const PullTabCards::Card card = activeCards_.Find(cardId);
    if (card == nullptr) {
        Log::Error("Card " + cardId + " not found in active cards");
        return Rx::Observable<>::Empty<RevealReply>();
    }
    if (FindRow(*card, rowIndex) == nullptr) {
        Log::Error(fmt::format("Invalid row index {0} for card {1}", rowIndex, cardId));
        return Rx::Observable<>::Empty<RevealReply>();
    }
    Api::PullTabRowRevealRequest request;
    request.set_event_id(EventId());
    request.set_card_id(cardId);
    request.set_row_index(rowIndex);
    const Core::LivenessToken alive = alive_.Token();
    return api_->SendPullTabRevealRequest(request)
        .Select([this, alive, cardId, rowIndex](const std::shared_ptr<Api::PullTabRowRevealResponse>& reply) {
            if (alive.IsAlive() && reply != nullptr) {
                if (!reply->has_row()) {
                    Log::Error("Failed to reveal pull tab row: the reply holds no row");
                    RefreshEventStatus();
                    // A null reply is the signal for Where to drop it, so the subscriber gets no
                    // value for a reply without a row.
                    return RevealReply();
                }
                ApplyReveal(cardId, rowIndex, *reply);
            }
            return RevealReply(reply);
        })
        .Where([](const RevealReply& reply) { return reply != nullptr; })
        .Catch([this, alive, cardId, rowIndex](std::exception_ptr error) {
            if (!alive.IsAlive()) {
                return Rx::Observable<>::Empty<RevealReply>();
            }
            // Checked before the general failure, because this refusal means that the device
            // lagged behind: the row is opened locally and no error is logged. The subscriber
            // still gets no reply, as there is no payout to show.
            if (IsRowAlreadyRevealedError(error)) {
                HandleRowAlreadyRevealed(cardId, rowIndex);
                return Rx::Observable<>::Empty<RevealReply>();
            }
            Log::Error("Failed to reveal pull tab row: " + Core::ExceptionMessage(error), error);
            RefreshEventStatus();
            if (IsUnknownOutcome(error)) {
                // The server may have opened the row although its answer was lost, so the
                // configuration decides what the card looks like now.
                RefetchAfterUnknownOutcome(cardId);
            }
            return Rx::Observable<>::Empty<RevealReply>();
        });
}

// Applies a revealed row to card, points and rewards, then announces it after a delay. The card
// may have left activeCards_ while the request ran; the points and the payout still count then.
void PullTabPartyService::ApplyReveal(const std::string& cardId, int rowIndex,
                                      const Api::PullTabRowRevealResponse& reply) {
    bool winningLastRow = false;
    if (const PullTabCards::Card card = activeCards_.Find(cardId)) {
        if (Api::PullTabRow* row = FindRow(*card, rowIndex)) {
            // The row is opened before the rows are counted below, so that the count includes it:
            // on a card of 3 rows, the third reveal gives 3 of 3.
            row->set_is_open(reply.row().is_open());
            *row->mutable_symbols() = reply.row().symbols();
        }
        winningLastRow = IsWinningCombination(Symbols(reply.row())) &&
                         OpenRows(*card) >= GetTotalRowsByRarity(card->card_rarity());
        // Comes after the last-row check, and the local pointer keeps the card alive if this takes
        // it out of activeCards_.
        RemoveCardIfFullyRevealed(cardId, *card);
    }
    flyingTokenViewModel_->SpeedUp(FlyingTokenSpeedUp);
    if (reply.row().is_open()) {
        // One point is counted for each opened row, on the device, until the next configuration
        // brings the server's total.
        ++points_;
        Log::Info(fmt::format("Pull tab row revealed. Points: {0}. Payout: {1}", points_,
                              ItemsText(reply.payout())));
        if (!reply.payout().empty()) {
            const Core::LivenessToken alive = alive_.Token();
            // The new reward is not in the held list until it is fetched, so the collection waits
            // for the fetch.
            Run(rewardViewModel_->FetchRewards().Do([this, alive](const Rx::Unit&) {
                if (alive.IsAlive()) {
                    CheckAndCollectPendingRewards();
                }
            }));
        }
    }
    // The announcement comes 600 ms after the reply, or 1100 ms when a winning row was the card's
    // last: 100 ms, then 500 or 1000. A completed card has already left activeCards_ by then, so
    // listeners keep showing it until this event.
    const Core::LivenessToken alive = alive_.Token();
    const Core::TimeSpan second = Core::TimeSpan::FromMilliseconds(winningLastRow ? 1000 : 500);
    Run(Rx::Observable<>::Timer(Core::TimeSpan::FromMilliseconds(100))
            .SelectMany([this, alive, winningLastRow, second](std::int64_t) {
                if (alive.IsAlive() && winningLastRow) {
                    // The winning last row gets a second speed-up after the first 100 ms, on top
                    // of the one made when the reply came in.
                    flyingTokenViewModel_->SpeedUp(FlyingTokenSpeedUp);
                }
                return Rx::Observable<>::Timer(second);
            })
            .Do([this, alive](std::int64_t) {
                if (alive.IsAlive()) {
                    cardsChanged_.RaiseSafe();
                }
            }));
}

// Brings the device in line with a row the server had opened before. It adds no point and collects
// no reward, since this reply carries neither a row nor a payout, and it announces the change at
// once.
void PullTabPartyService::HandleRowAlreadyRevealed(const std::string& cardId, int rowIndex) {
    Log::Warn(fmt::format("Pull tab row already revealed for card {0}, row {1}. Treating as success.", cardId,
                          rowIndex));
    if (const PullTabCards::Card card = activeCards_.Find(cardId)) {
        if (Api::PullTabRow* row = FindRow(*card, rowIndex)) {
            row->set_is_open(true);
            RemoveCardIfFullyRevealed(cardId, *card);
            cardsChanged_.RaiseSafe();
        }
    }
}

// Fetches the configuration with its own handler, because it has to look at the server's card list
// before ApplyEventConfig merges it.
void PullTabPartyService::RefetchAfterUnknownOutcome(const std::string& cardId) {
    const Core::LivenessToken alive = alive_.Token();
    Run(api_->GetPullTabEventConfig().Select(
        [this, alive, cardId](const std::shared_ptr<Api::PullTabEventResponse>& reply) {
            if (!alive.IsAlive() || reply == nullptr) {
                return Rx::Unit{};
            }
            const bool held =
                std::any_of(reply->cards().begin(), reply->cards().end(),
                            [&cardId](const Api::PullTabCard& card) { return card.card_id() == cardId; });
            // ApplyEventConfig only adds or updates cards. A card the server no longer lists, for
            // instance because the lost reveal opened its last row, would stay on the device
            // without this.
            if (!held) {
                activeCards_.Remove(cardId);
            }
            ApplyEventConfig(*reply);
            cardsChanged_.RaiseSafe();
            return Rx::Unit{};
        }));
}

// Compares the open rows with the rarity's total and keeps a card that has no rows yet. Removal
// gives up the map's reference, so the caller must hold its own pointer to the card for as long as
// it uses it.
void PullTabPartyService::RemoveCardIfFullyRevealed(const std::string& cardId, const Api::PullTabCard& card) {
    if (card.rows_size() > 0 && OpenRows(card) >= GetTotalRowsByRarity(card.card_rarity())) {
        activeCards_.Remove(cardId);
    }
}

// --- The practice card ----------------------------------------------------------------------------------

void PullTabPartyService::SetIntroSeen() {
    // Stored at once, so that Initialize finds it in the next session and CreateOnboardingCard
    // makes no practice card again.
    userData_.IsIntroSeen = true;
    keyValueStorage_->Store<PullTabPartyUserData>(PullTabUserDataKey, userData_);
}

// Puts a practice card in place of all active cards, unless the intro was seen. Real cards return
// with the next configuration, which adds its cards again.
void PullTabPartyService::CreateOnboardingCard() {
    if (IsIntroSeen()) {
        return;
    }
    auto card = std::make_shared<Api::PullTabCard>();
    card->set_card_id(OnboardingCard);
    card->set_card_rarity(Api::PullTabCardRarityCommon);
    struct Symbol {
        Api::ItemId item;
        int amount;
    };
    // The third row shows the balance held at this moment three times; a later change of the
    // balance does not reach the card.
    const std::vector<std::vector<Symbol>> rows = {
        {{Api::BingoCredits, 10}, {Api::Coins, 5}, {Api::BingoCredits, 10}},
        {{Api::Coins, 15}, {Api::BingoCredits, 20}, {Api::Coins, 15}},
        {{Api::PullTokens, pullTabTokensBalance_},
         {Api::PullTokens, pullTabTokensBalance_},
         {Api::PullTokens, pullTabTokensBalance_}}};
    // Rows are numbered from 1, which RevealOnboardingRow relies on when it takes index 3 for the
    // last row.
    int index = 1;
    for (const std::vector<Symbol>& symbols : rows) {
        Api::PullTabRow& row = *card->add_rows();
        row.set_row_index(index++);
        for (const Symbol& symbol : symbols) {
            Api::RewardItem& item = *row.add_symbols();
            item.set_item_id(symbol.item);
            item.set_amount(symbol.amount);
        }
    }
    activeCards_.Clear();
    activeCards_.Put(OnboardingCard, std::move(card));
    cardsChanged_.RaiseSafe();
}

// Reveals a practice row without a request and answers within the call. Another card's id, an
// unknown row or one already open gives an empty stream, so a second tap does nothing.
Rx::Observable<IPullTabPartyViewModel::RevealReply> PullTabPartyService::RevealOnboardingRow(
    const std::string& cardId, int rowIndex) {
    const PullTabCards::Card card = cardId == OnboardingCard ? activeCards_.Find(cardId) : nullptr;
    Api::PullTabRow* row = card != nullptr ? FindRow(*card, rowIndex) : nullptr;
    if (row == nullptr || row->is_open()) {
        return Rx::Observable<>::Empty<RevealReply>();
    }
    row->set_is_open(true);
    // Opening the token row ends the practice for good, even if other rows are still closed.
    if (rowIndex == 3 && !row->symbols().empty() && row->symbols(0).item_id() == Api::PullTokens) {
        SetIntroSeen();
    }
    // The reply is built like the server's, with all the row's symbols as payout, so callers can
    // handle both alike. Balance and points stay as they are.
    auto reply = std::make_shared<Api::PullTabRowRevealResponse>();
    *reply->mutable_row() = *row;
    *reply->mutable_payout() = row->symbols();
    // The reply already holds copies of the row, so the card can leave the list before the reply
    // is returned.
    if (OpenRows(*card) >= GetTotalRowsByRarity(Api::PullTabCardRarityCommon)) {
        activeCards_.Remove(cardId);
    }
    cardsChanged_.RaiseSafe();
    eventConfigChanged_.RaiseSafe();
    return Rx::Observable<>::Return(RevealReply(std::move(reply)));
}

// --- The pop-up -----------------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> PullTabPartyService::ShowPopUp() {
    // The analytics event goes out when the method is called, not when the returned stream is
    // subscribed.
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::pull_tab_event_enter,
        Framework::AnalyticsData{
            {"location", std::string(applicationService_->IsAnyGameState() ? "round" : "lobby")}});
    return overlayPopUpViewModel_->ShowPullTabPartyPopUp(nullptr);
}

// --- Rewards --------------------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> PullTabPartyService::CollectWithEggs(const Reward& reward) {
    // Collects one reward and then shows the eggs it paid, each step waiting for the one before. A
    // payout with both kinds shows the prehatched egg first and the wild one after it. A step
    // without its egg returns a unit, which hands over to the next.
    const Core::LivenessToken alive = alive_.Token();
    return rewardViewModel_->CollectBonusReward(reward, nullptr)
        .ContinueWith([this, alive, reward](const Rx::Unit&) -> Rx::Observable<Rx::Unit> {
            if (!alive.IsAlive() || !Api::RewardItemListExtensions::HasAnyPrehatchedEgg(reward->payout())) {
                return Rx::Observable<>::ReturnUnit();
            }
            // The rewards are fetched again before the showing, so that the egg just collected is
            // known to the view model.
            return rewardViewModel_->FetchRewards().ContinueWith(
                [this, alive](const Rx::Unit&) -> Rx::Observable<Rx::Unit> {
                    return alive.IsAlive() ? rewardViewModel_->ShowPendingEggOpenedReward()
                                           : Rx::Observable<>::ReturnUnit();
                });
        })
        .ContinueWith([this, alive, reward](const Rx::Unit&) -> Rx::Observable<Rx::Unit> {
            if (!alive.IsAlive() || !Api::RewardItemListExtensions::HasAnyWildEgg(reward->payout())) {
                return Rx::Observable<>::ReturnUnit();
            }
            return rewardViewModel_->ShowPendingWildEggReward();
        });
}

// Takes only the first row reward from the list last fetched, so ApplyReveal fetches before
// calling it. A reward without a payout is left alone.
void PullTabPartyService::CheckAndCollectPendingRewards() {
    const std::vector<Reward> rewards = rewardViewModel_->GetBonusRewardsByType(Api::pull_tab_row_reveal);
    if (rewards.empty() || rewards.front()->payout().empty()) {
        return;
    }
    Run(CollectWithEggs(rewards.front()));
}

// Shared frame of the two collecting operations: fetch, build the list, collect, hide the
// indicator. The list comes as a function because it must be read after the fetch. Errors are
// logged with the prefix and still reach the subscriber.
Rx::Observable<Rx::Unit> PullTabPartyService::Collect(std::function<std::vector<Reward>()> list,
                                                      std::string errorPrefix) {
    // The indicator goes on with the call itself, while Finally below turns it off, so a caller
    // has to subscribe to the stream it gets.
    loadingScreen_->SetWaitingActivityActive(true);
    const Core::LivenessToken alive = alive_.Token();
    return rewardViewModel_->FetchRewards()
        .SelectMany([this, alive, list](const Rx::Unit&) {
            // Checked before list() runs, since the functions passed in use the service
            // themselves.
            if (!alive.IsAlive()) {
                return Rx::Observable<>::Empty<Rx::Unit>();
            }
            std::vector<Rx::Observable<Rx::Unit>> collections;
            for (const Reward& reward : list()) {
                collections.push_back(CollectWithEggs(reward));
            }
            return Rx::Observable<>::WhenAll(std::move(collections));
        })
        .DoOnError([errorPrefix](std::exception_ptr error) {
            Log::Error(errorPrefix + Core::ExceptionMessage(error), error);
        })
        .Finally([this, alive] {
            if (alive.IsAlive()) {
                loadingScreen_->SetWaitingActivityActive(false);
            }
        });
}

// Collects the row rewards and then the milestones by index: milestones fetched as 2, 0, 1 are
// listed as 0, 1, 2.
Rx::Observable<Rx::Unit> PullTabPartyService::CollectPendingRewards() {
    Log::Debug("[PullTabParty] CollectPendingRewards()");
    return Collect(
        [this] {
            std::vector<Reward> rewards = rewardViewModel_->GetBonusRewardsByType(Api::pull_tab_row_reveal);
            std::vector<Reward> milestones = rewardViewModel_->GetBonusRewardsByType(Api::pull_tab_milestone);
            std::stable_sort(milestones.begin(), milestones.end(), [](const Reward& a, const Reward& b) {
                return MilestoneIndexOf(*a) < MilestoneIndexOf(*b);
            });
            rewards.insert(rewards.end(), milestones.begin(), milestones.end());
            Log::Debug(
                fmt::format("[PullTabParty] CollectPendingRewards(): rewards.Count = {0}", rewards.size()));
            return rewards;
        },
        "[PullTabParty] Error collecting pending rewards: ");
}

// Collects the pending row rewards together with the one milestone asked for. If that milestone is
// not pending, the row rewards are collected all the same.
Rx::Observable<Rx::Unit> PullTabPartyService::CollectMilestoneRewardByIndex(int milestoneIndex) {
    Log::Debug(fmt::format("[PullTabParty] CollectMilestoneRewardByIndex({0})", milestoneIndex));
    return Collect(
        [this, milestoneIndex] {
            std::vector<Reward> rewards = rewardViewModel_->GetBonusRewardsByType(Api::pull_tab_row_reveal);
            const std::vector<Reward> milestones =
                rewardViewModel_->GetBonusRewardsByType(Api::pull_tab_milestone);
            const auto found = std::find_if(
                milestones.begin(), milestones.end(),
                [milestoneIndex](const Reward& r) { return MilestoneIndexOf(*r) == milestoneIndex; });
            // The reward is printed only when found, because the end iterator must not be
            // dereferenced.
            Log::Debug(fmt::format("[PullTabParty] CollectMilestoneRewardByIndex({0}): milestoneReward = {1}",
                                   milestoneIndex,
                                   found == milestones.end() ? std::string() : (*found)->ShortDebugString()));
            if (found != milestones.end()) {
                rewards.push_back(*found);
            }
            Log::Debug(fmt::format("[PullTabParty] CollectMilestoneRewardByIndex(): rewards.Count = {0}",
                                   rewards.size()));
            for (const Reward& reward : rewards) {
                Log::Debug(fmt::format("[PullTabParty] - CollectMilestoneRewardByIndex({0} - {1} : {2})",
                                       Api::BonusRewardType_Name(reward->type()), reward->reward_id(),
                                       reward->has_pull_tab_milestone_reward_data()
                                           ? std::to_string(MilestoneIndexOf(*reward))
                                           : std::string()));
            }
            return rewards;
        },
        "[PullTabParty] CollectMilestoneRewardByIndex(): ");
}

// Matches the rewards fetched last with the configured milestones by index and orders them by
// required points. It fetches no rewards itself. Rewards whose index the configuration does not
// know are left out, and without a configuration the result is empty.
std::vector<Api::PullTabMilestone> PullTabPartyService::GetPendingMilestoneRewards() const {
    const std::vector<Reward> pending = rewardViewModel_->GetBonusRewardsByType(Api::pull_tab_milestone);
    const Api::PullTabEventResponse* config = EventConfig();
    std::vector<Api::PullTabMilestone> result;
    if (pending.empty() || config == nullptr) {
        return result;
    }
    for (const Reward& reward : pending) {
        const int index = MilestoneIndexOf(*reward);
        const auto found =
            std::find_if(config->milestones().begin(), config->milestones().end(),
                         [index](const Api::PullTabMilestone& m) { return m.milestone_index() == index; });
        if (found != config->milestones().end()) {
            result.push_back(*found);
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const Api::PullTabMilestone& a, const Api::PullTabMilestone& b) {
                         return a.required_points() < b.required_points();
                     });
    return result;
}

}  // namespace Tovak::Application
