/*
 * Keeps the slot room's state current from three sources: the API's room events, the replies to
 * spins and daubs, and the live show's status. Message parts are mostly stored as shared pointers
 * into the message that brought them, so holding one part keeps its whole message alive. A turn
 * runs PayForSpin, Spin and then FinalizeSpin; the first puts the currency display on hold and
 * Spin does not release it, even on failure, so the last step is still needed. Replies that arrive
 * after Dispose are dropped by means of a liveness token.
 */
#include "slots/room/SlotService.h"

#include <algorithm>
#include <utility>

#include "framework/Config.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "net/ILiveShowViewModel.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/SlotRoomBonusRoundDaubResponse.pb.h"
#include "protocol/api/SlotRoomBonusRoundLeaderboardNotification.pb.h"
#include "protocol/api/SlotRoomBonusRoundNotification.pb.h"
#include "protocol/api/SlotRoomGameSpinResponse.pb.h"
#include "protocol/api/SlotRoomUpdateNotification.pb.h"
#include "protocol/common/SlotRoomState.pb.h"
#include "room/contracts/IShowViewModel.h"
#include "room/contracts/IVideoBreakViewModel.h"
#include "slots/contracts/UncreditedWin.h"
#include "slots/room/ISlotApiService.h"
#include "slots/room/SlotOutcomeAdapter.h"

namespace Tovak::SlotClient {

namespace {

using Framework::Log;

// Shares each element of a repeated message field with the message that holds it.
template <class T, class Owner>
ISlotViewModel::List<T> Shared(const std::shared_ptr<Owner>& owner,
                               google::protobuf::RepeatedPtrField<T>* field) {
    ISlotViewModel::List<T> list;
    list.reserve(static_cast<std::size_t>(field->size()));
    for (T& element : *field) {
        // Each pointer addresses the element but counts as an owner of the message, so nothing is
        // copied. The field must not be cleared or shortened afterwards, as the list would still
        // point at its old elements.
        list.emplace_back(owner, &element);
    }
    return list;
}

// Rethrows the stored exception to find its type, so the pointer must not be null. An error of
// another type, such as the out_of_range that Spin makes for a bad index, or an HTTP error without
// a server error attached, gives false.
bool IsServerCode(const std::exception_ptr& error, int code) {
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& httpError) {
        return httpError.ApiServerError() && httpError.ApiServerError()->code == code;
    } catch (...) {
        return false;
    }
}

}  // namespace

SlotService::SlotService(SlotServiceDependencies dependencies) : services_(std::move(dependencies)) {}

SlotService::~SlotService() = default;

void SlotService::Initialize() {
    AService::Initialize();
    std::vector<Core::EventConnection> connections;
    connections.push_back(services_.SlotApi->GameJoined().Connect(
        [this](const std::shared_ptr<Api::SlotRoomState>& state) { OnGameJoined(state); }));
    connections.push_back(services_.SlotApi->GameUpdated().Connect(
        [this](const std::shared_ptr<Api::SlotRoomUpdateNotification>& update) {
            OnRoomUpdate(update->is_room_closing());
        }));
    connections.push_back(services_.SlotApi->BonusRoundUpdate().Connect(
        [this](const std::shared_ptr<Api::SlotRoomBonusRoundNotification>& notification) {
            // The round is stored before the event is raised, so listeners that read the getters
            // see the new one. Run details are replaced even when the notification has none,
            // unlike in OnGameJoined, which fills them only when unset.
            Api::SlotRoomBonusRoundState* round = notification->mutable_bonus_round();
            bonusRoundDetails_ = round->has_run_details()
                                     ? std::shared_ptr<const Api::SlotRoomBonusRoundRunDetails>(
                                           notification, round->mutable_run_details())
                                     : nullptr;
            bonusRoundId_ = round->bonus_round_id();
            bonusRoundStateUpdated_.Raise(*round);
        }));
    connections.push_back(services_.SlotApi->BonusRoundLeaderboardReceived().Connect(
        [this](const std::shared_ptr<Api::SlotRoomBonusRoundLeaderboardNotification>& notification) {
            bonusRoundLeaderboardReceived_.Raise(Shared(notification, notification->mutable_top_players()));
        }));
    if (services_.LiveShow) {
        connections.push_back(services_.LiveShow->LiveShowStatusChanged().Connect(
            [this](const std::shared_ptr<Api::LiveShowNotification>& notification) {
                OnLiveShowStatusChanged(notification);
            }));
    }
    // Copies of the disposing lambda share this one vector, so disposal cuts the very connections
    // made above. Their handlers capture this and must not outlive the service.
    auto held = std::make_shared<std::vector<Core::EventConnection>>(std::move(connections));
    DisposeWithService->Add(Rx::Disposable::Create([held] {
        for (Core::EventConnection& connection : *held) {
            connection.Disconnect();
        }
    }));
}

void SlotService::Dispose() {
    // Killed first, so that a request finishing during the base class's teardown already finds the
    // service dead.
    alive_.Kill();
    AService::Dispose();
}

// Runs on the first join and on each rejoin. Both replace the configuration, strips, bets and
// jackpots, but only the first raises the initial events.
void SlotService::OnGameJoined(const std::shared_ptr<Api::SlotRoomState>& state) {
    // Must be read before gameConfig_ is assigned below, or every join would look like a rejoin.
    const bool rejoin = gameConfig_ != nullptr;
    Log::Debug(std::string("OnGameJoined(): ") + (rejoin ? "True" : "False"));
    // Returning before anything is stored leaves gameConfig_ as it was, so after an empty first
    // join the next complete one still counts as the first and raises the events.
    if (!state) {
        Log::Error("OnGameJoined(): the join carried no slot room state");
        return;
    }
    Api::SlotRoomGameConfig* config = state->mutable_game_config();
    gameConfig_ = std::shared_ptr<const Api::SlotRoomGameConfig>(state, config);
    jackpotsConfig_ = Shared(state, config->mutable_jackpots_config());
    betsPerLine_.assign(config->bets_per_line().begin(), config->bets_per_line().end());
    payLines_ = Shared(state, config->mutable_paylines());
    payRules_ = Shared(state, config->mutable_pay_rules());

    // The break state is stamped one second in the past, in local time: a join handled at 12:00:10
    // passes 12:00:09.
    if (services_.VideoBreak) {
        services_.VideoBreak->UpdateRoundBreakState(
            state->round_break(), Core::FrameLoop::Main().Clock().UtcNow().ToLocalTime().AddSeconds(-1));
    }

    // Asked before mutable_bonus_round_state(), which creates the field when it is absent and
    // would make the answer true from then on.
    const bool hasRoundState = config->has_bonus_round_state();
    Api::SlotRoomBonusRoundState* roundState = config->mutable_bonus_round_state();
    // Card details, like the run details below, are taken from the join only when none are held. A
    // rejoin therefore keeps what a spin reply or notification stored, until
    // ResetBonusRoundDetails clears it.
    if (!bonusRoundCardDetails_ && config->has_card_details()) {
        bonusRoundCardDetails_ =
            std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails>(state, config->mutable_card_details());
    }
    if (!bonusRoundDetails_ && hasRoundState && roundState->has_run_details()) {
        bonusRoundDetails_ = std::shared_ptr<const Api::SlotRoomBonusRoundRunDetails>(
            state, roundState->mutable_run_details());
    }
    bonusRoundQualificationProgress_ = config->bonus_round_qualification_progress();
    bonusRoundId_ = hasRoundState ? std::optional<std::string>(roundState->bonus_round_id()) : std::nullopt;

    reels_.clear();
    for (const Api::SlotRoomReel& reel : config->reels()) {
        reels_.emplace_back(reel.reel_symbols().begin(), reel.reel_symbols().end());
    }
    jackpotBalances_ = Shared(state, config->mutable_jackpots_state());
    OnRoomUpdate(state->is_room_closing());

    // Comes last, so that listeners find the complete state through the getters.
    if (!rejoin) {
        initialized_.Raise();
        // A configuration without a bonus round's state hands its listeners an empty one.
        bonusRoundStateUpdated_.Raise(hasRoundState ? *roundState
                                                    : Api::SlotRoomBonusRoundState::default_instance());
    }
}

// Shared by the join and the room updates, so the stored flag and the show's closing hint change
// together.
void SlotService::OnRoomUpdate(bool isRoomClosing) {
    isRoomClosing_ = isRoomClosing;
    if (services_.Show) {
        services_.Show->SetHintRoomCloseActive(isRoomClosing);
    }
}

void SlotService::OnLiveShowStatusChanged(const std::shared_ptr<Api::LiveShowNotification>& notification) {
    // A missing notification or any other status ends the live state.
    isLiveShow_ = notification &&
                  (notification->status() == Api::started || notification->status() == Api::host_changed);
}

int SlotService::BonusRoundEligibleBetPerLine() const {
    return gameConfig_ && gameConfig_->has_bonus_round_config()
               ? gameConfig_->bonus_round_config().minimum_bet_per_line()
               : 0;
}

// The first setting of the type wins. The result is 0 before the join and for a type the room does
// not configure.
int SlotService::GetJackpotEligibleBetPerLine(Api::SlotRoomJackpotType type) const {
    for (const auto& setting : jackpotsConfig_) {
        if (setting->type() == type) {
            return setting->minimum_bet_per_line();
        }
    }
    return 0;
}

// Looks at the first balance only. StoreSpinResult replaces that list, so the answer can change
// with each spin.
bool SlotService::HasJackpotCounter() const {
    return !jackpotBalances_.empty() && jackpotBalances_.front()->collected_target() > 0;
}

// Returns false with nothing changed when the balance is too low. A free spin skips both the check
// and the charge but still starts the hold.
bool SlotService::PayForSpin(int diveVodedAmount, bool isFreeSpin) {
    if (!isFreeSpin && !services_.Inventory->IsEnoughDiveVoded(diveVodedAmount)) {
        return false;
    }
    services_.Inventory->UpdateHoldStateChange(true);
    if (!isFreeSpin) {
        services_.Inventory->SinkCurrency(Api::DiveVoded, diveVodedAmount);
    }
    // Read after the charge: a balance of 1000 and a bet of 50 store 950, while a free spin stores
    // 1000. UncreditedSlotBucksWin measures from this value.
    paidSlotBucks_ = services_.Inventory->DiveVoded().Value();
    return true;
}

std::int64_t SlotService::UncreditedSlotBucksWin(std::int64_t win) const {
    // Before the first paid spin there is no balance to compare with, so the whole win counts as
    // uncredited. A stored balance of 0 is still a value and takes the other path.
    if (!paidSlotBucks_) {
        return win;
    }
    return UncreditedWin(*paidSlotBucks_, win, services_.Inventory->DiveVoded().Value());
}

// Nothing is sent until the result is subscribed to, and each subscription makes its own request.
// The index is checked at that moment against the current bets: with bets of 1, 5 and 10, index 1
// sends 5, and index 3 fails without a request.
Rx::Observable<Rx::Unit> SlotService::Spin(int betPerLineIndex) {
    Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Defer([this, alive, betPerLineIndex]() -> Rx::Observable<Rx::Unit> {
        if (betPerLineIndex < 0 || betPerLineIndex >= static_cast<int>(betsPerLine_.size())) {
            return OnSpinFailed(std::make_exception_ptr(std::out_of_range(
                "SlotService:Spin(): no bet per line at index " + std::to_string(betPerLineIndex))));
        }
        // At most one reply is used, and one that arrives after disposal is filtered out, so the
        // stream then ends without a value.
        return services_.SlotApi->Spin(betsPerLine_[static_cast<std::size_t>(betPerLineIndex)], std::nullopt)
            .Take(1)
            .Where([alive](const std::shared_ptr<Api::SlotRoomGameSpinResponse>&) { return alive.IsAlive(); })
            .Select([this, betPerLineIndex](const std::shared_ptr<Api::SlotRoomGameSpinResponse>& reply) {
                Log::Debug(Core::Format("SlotService:Spin(): betPerLineIndex={0}", betPerLineIndex));
                // Stored before the unit value is emitted, so a subscriber can read the stops and
                // outcomes at once.
                StoreSpinResult(reply);
                return Rx::UnitValue;
            })
            .Catch([this, alive](std::exception_ptr error) {
                return alive.IsAlive() ? OnSpinFailed(error) : Rx::Observable<>::Empty<Rx::Unit>();
            });
    });
}

// Code 96: the room is gone. Only the main room is left, and the spin ends as failed: emitting would land the
// reels on the last spin's result and show its wins again.
Rx::Observable<Rx::Unit> SlotService::OnSpinFailed(std::exception_ptr error) {
    auto failed = [] { return Rx::Observable<>::Throw<Rx::Unit>(SpinRequestErrorException("SlotSpin")); };
    if (IsServerCode(error, RoomClosedErrorCode)) {
        Log::Warn("SlotService:Spin(): the room is closed; joining the main room");
        // A failed join is turned into a value and an empty one gets a default, so the
        // continuation runs in each case. Otherwise the caller could see the join's error, or a
        // plain completion, instead of SpinRequestErrorException.
        return JoinMainRoom()
            .Catch([](std::exception_ptr) { return Rx::Observable<>::ReturnUnit(); })
            .FirstOrDefault(Rx::UnitValue)
            .ContinueWith([failed](const Rx::Unit&) { return failed(); });
    }
    Log::Error(error);
    // The spin's error is held back until the pop-up's stream yields or ends; the default covers a
    // pop-up that closes without a value.
    return GenericPopUpViewModel
        ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong, {"SlotSpin"})
        .FirstOrDefault(Rx::UnitValue)
        .ContinueWith([failed](const Rx::Unit&) { return failed(); });
}

// Card details survive a reply that has none, while the collection item is cleared by one. The
// lists are replaced whole, not merged.
void SlotService::StoreSpinResult(const std::shared_ptr<Api::SlotRoomGameSpinResponse>& reply) {
    bonusRoundQualificationProgress_ = reply->bonus_round_qualification_progress();
    if (reply->has_card_details()) {
        bonusRoundCardDetails_ =
            std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails>(reply, reply->mutable_card_details());
    }
    hasUncollectedRewards_ = reply->has_uncollected_rewards();
    collectionItem_ = reply->has_collection_item() ? std::shared_ptr<const Api::SlotRoomCollectionItem>(
                                                         reply, reply->mutable_collection_item())
                                                   : nullptr;
    reelStops_.assign(reply->reel_stops().begin(), reply->reel_stops().end());
    outcomes_.clear();
    for (const Api::SlotRoomOutcome& outcome : reply->outcomes()) {
        outcomes_.push_back(std::make_shared<SlotOutcomeAdapter>(outcome));
    }
    // Forced so that two spins in a row with the same xp, say 10 and 10, both reach subscribers.
    // They are told before this reply's random wilds and jackpots are stored, so at that point
    // those getters still give the earlier values.
    xpReward_.SetValueAndForceNotify(reply->xp());
    CheckRandomWilds(*reply);
    randomWildsPositions_ = Shared(reply, reply->mutable_random_wilds());
    jackpotBalances_ = Shared(reply, reply->mutable_jackpot_updates());
    jackpotPayouts_ = Shared(reply, reply->mutable_collected_jackpots());
    // Raised last, when balances and payouts both belong to this reply.
    jackpotBalancesUpdated_.Raise();
}

// A diagnostic only: it writes to the log and leaves the spin's result as it is.
void SlotService::CheckRandomWilds(const Api::SlotRoomGameSpinResponse& reply) const {
    if (reply.random_wilds_size() > 0) {
        return;
    }
    for (int reel = 0; reel < ReelsCount; ++reel) {
        // Skips reels that lack a strip or a stop. An empty strip must be skipped too, since its
        // size is the divisor below.
        if (reel >= static_cast<int>(reels_.size()) || reel >= reply.reel_stops_size() ||
            reels_[reel].empty()) {
            continue;
        }
        const Strip& strip = reels_[static_cast<std::size_t>(reel)];
        const int size = static_cast<int>(strip.size());
        for (int row = 0; row < VisibleRowsCount; ++row) {
            // Wraps past either end of the strip. With 30 symbols, stop 29 and row 2 give 31 and
            // then entry 1; stop -1 and row 0 give -1 and then entry 29.
            const int entry = ((reply.reel_stops(reel) + row) % size + size) % size;
            if (strip[static_cast<std::size_t>(entry)] == "Wild") {
                Log::Error("Random wilds desync");
                // One report per spin is enough, so the remaining reels are not searched.
                return;
            }
        }
    }
}

// Callers tell the result by whether a value arrives: a recorded daub emits one, while a failed
// one shows a pop-up and completes empty instead of throwing as Spin does.
Rx::Observable<Rx::Unit> SlotService::Daub(int daubedIndex) {
    Core::LivenessToken alive = alive_.Token();
    // Copied at the call, so the request and its log line name the same round even if a
    // notification changes bonusRoundId_ meanwhile.
    const std::string bonusRoundId = bonusRoundId_.value_or("");
    return services_.SlotApi->Daub(bonusRoundId, daubedIndex)
        .Take(1)
        .Where(
            [alive](const std::shared_ptr<Api::SlotRoomBonusRoundDaubResponse>&) { return alive.IsAlive(); })
        .Select([this, bonusRoundId,
                 daubedIndex](const std::shared_ptr<Api::SlotRoomBonusRoundDaubResponse>& reply) {
            Log::Debug(Core::Format("SlotService:Daub(): bonusRoundId={0}, daubedIndex={1}", bonusRoundId,
                                    daubedIndex));
            bonusRoundCurrentScore_ = reply->current_score();
            bonusRoundCurrentFriendsScore_ = Shared(reply, reply->mutable_friends_update());
            return Rx::UnitValue;
        })
        .Catch([this, alive](std::exception_ptr error) -> Rx::Observable<Rx::Unit> {
            if (!alive.IsAlive()) {
                return Rx::Observable<>::Empty<Rx::Unit>();
            }
            Log::Error(error);
            // The daub was not recorded: the stream ends without a value once the pop-up has closed.
            return GenericPopUpViewModel
                ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong, {"SlotDaub"})
                .Where([](const Rx::Unit&) { return false; });
        });
}

// Clearing both details also lets the next join fill them again, as OnGameJoined leaves held ones
// alone. The round's id is kept.
void SlotService::ResetBonusRoundDetails() {
    Log::Warn("ResetBonusRoundDetails()");
    bonusRoundDetails_.reset();
    bonusRoundCardDetails_.reset();
    bonusRoundQualificationProgress_ = 0;
    bonusRoundCurrentScore_ = 0;
    bonusRoundCurrentFriendsScore_.clear();
}

Rx::Observable<Rx::Unit> SlotService::JoinMainRoom() {
    // Set first: the room socket's coming close is then not reported as a lost connection.
    Framework::Config::RoomClosed = true;
    // The error is logged and still passed on, so a caller has to handle it; OnSpinFailed does so
    // by swallowing it.
    return services_.Show->JoinMainRoom().DoOnError(
        [](std::exception_ptr error) { Log::Error("SlotService:JoinMainRoom() failed", error); });
}

Rx::Observable<Rx::Unit> SlotService::FinalizeSpin() {
    // The hold ends as soon as this is called, before the inventory is requested and whether or
    // not the returned stream is subscribed to.
    services_.Inventory->UpdateHoldStateChange(false);
    return services_.Inventory->UpdateInventory(false);
}

}  // namespace Tovak::SlotClient
