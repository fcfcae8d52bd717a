/*
 * Carries a drop from payment to report. GetEventConfig fills eventStatus_, which most of the
 * getters read, and GetBumpers hands out pointers into it. Drop sets the ball count, TriggerBumper
 * and TriggerHit then add up the hits and landings, and the last ball's TriggerHit calls
 * ResetGame, which sends the sums through SendGoldenBallResult. A report that fails on the network
 * goes to storage, where TrySendCachedResult picks it up. Callbacks that touch the service test a
 * liveness token first, because they hold a bare this pointer and may run after it is gone.
 */
#include "liveops/goldenball/GoldenBallDropService.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "framework/Config.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "liveops/goldenball/GoldenBallDropCachedData.h"
#include "net/IGoldenBallDropApiService.h"
#include "net/NetworkTimeoutException.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/rx/Exceptions.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/api/GoldenBallDropRequest.pb.h"
#include "protocol/api/GoldenBallDropResponse.pb.h"
#include "protocol/api/GoldenBallEventResponse.pb.h"
#include "protocol/api/GoldenBallResultRequest.pb.h"
#include "protocol/api/GoldenBallResultResponse.pb.h"
#include "protocol/common/CellPrize.pb.h"

namespace Tovak::Application {
namespace {

using Framework::Log;

// The time comes from the main frame loop's clock, so the end date is compared with the same clock
// the loop runs on.
Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

// A fresh, entropy-seeded shuffle of the candidates.
void Shuffle(std::vector<IGoldenBallDropViewModel::Bumper>& candidates) {
    Core::Random random;
    std::shuffle(candidates.begin(), candidates.end(), random);
}

}  // namespace

GoldenBallDropService::GoldenBallDropService(
    std::shared_ptr<Net::IGoldenBallDropApiService> goldenBallDropApiService,
    std::shared_ptr<ILiveOpsPopUps> overlayPopUpViewModel,
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage)
    : goldenBallDropApiService_(std::move(goldenBallDropApiService)),
      overlayPopUpViewModel_(std::move(overlayPopUpViewModel)),
      keyValueStorage_(std::move(keyValueStorage)) {}

GoldenBallDropService::~GoldenBallDropService() {
    // From here on the tokens held by pending callbacks report dead, so those callbacks leave the
    // members alone.
    alive_.Kill();
}

void GoldenBallDropService::Initialize() {
    ADisposableService::Initialize();
    // Without a stored record the defaults apply. IsIntroSeen and Multiplier read this record, so
    // their answers reflect the device only after this has run.
    userData_ = keyValueStorage_->Load<GoldenBallDropUserData>(BallDropUserDataKey)
                    .value_or(GoldenBallDropUserData());
}

void GoldenBallDropService::Dispose() {
    // The map is emptied before its chains are disposed: a chain's Finally erases its own id from
    // chains_, and doing that to the map being walked would invalidate the loop's iterator.
    auto chains = std::move(chains_);
    chains_.clear();
    for (auto& [id, chain] : chains) {
        chain.Dispose();
    }
    ADisposableService::Dispose();
}

// --- State ------------------------------------------------------------------------------------------------

std::string GoldenBallDropService::EventId() const {
    // The empty string doubles as the sign that no event is held; IsEnabled and IsIntroSeen rely
    // on it.
    return eventStatus_ ? eventStatus_->event_id() : std::string();
}

int GoldenBallDropService::GoldenBallsAmount() const {
    return eventStatus_ ? eventStatus_->golden_ball_tokens_balance() : 0;
}

int GoldenBallDropService::BallsPerDrop() const {
    // At least 1, even if the configuration says 0. Drop starts ballsRefCount_ from this value and
    // TriggerHit reports when the count falls to exactly 0, so a start at 0 would step to -1 and
    // miss the report.
    return eventStatus_ ? std::max(1, eventStatus_->game_config().balls_per_drop()) : 1;
}

// An index past the list (a shorter list of a later event) reads the first entry; no list reads 1.
int GoldenBallDropService::Multiplier() const {
    if (!eventStatus_ || !eventStatus_->has_game_config() ||
        eventStatus_->game_config().multipliers().empty()) {
        return 1;
    }
    const auto& multipliers = eventStatus_->game_config().multipliers();
    const int index = MultiplierIndex();
    // With multipliers 1, 2, 5, index 2 reads 5, while index 3 or -1 reads 1, the first entry.
    return multipliers[index >= 0 && index < multipliers.size() ? index : 0];
}

std::vector<Api::GoldenBallMilestone> GoldenBallDropService::Milestones() const {
    if (!eventStatus_) {
        return {};
    }
    return {eventStatus_->milestones().begin(), eventStatus_->milestones().end()};
}

std::vector<int> GoldenBallDropService::Baskets() const {
    if (!eventStatus_) {
        return {};
    }
    const auto& holes = eventStatus_->game_config().holes_points();
    return {holes.begin(), holes.end()};
}

// No event or no milestones counts as completed, which keeps IsActive false. Otherwise the last
// milestone is taken as the final goal, so the list has to be in ascending order. The test uses
// points_, the running count, and can therefore turn true while balls are still landing.
bool GoldenBallDropService::IsCompleted() const {
    if (!eventStatus_ || eventStatus_->milestones().empty()) {
        return true;
    }
    const auto& milestones = eventStatus_->milestones();
    return points_ >= milestones[milestones.size() - 1].required_points();
}

bool GoldenBallDropService::IsIntroSeen() const {
    // The emptiness test matters when nothing is stored and no event is held: both ids are then
    // empty and would compare equal.
    return !userData_.EventId.empty() && userData_.EventId == EventId();
}

bool GoldenBallDropService::IsActive() const {
    return IsEnabled() && !IsCompleted() && !IsEnded();
}

bool GoldenBallDropService::IsEnded() const {
    return GetEndTime() < UtcNow();
}

Core::DateTime GoldenBallDropService::GetEndTime() const {
    if (eventStatus_ && !eventStatus_->end_date().empty()) {
        // A missing or unreadable end date falls through to the current time, so callers get a
        // usable date in either case.
        if (const auto end = Framework::DateTimeUtils::TryParseFromIso(eventStatus_->end_date())) {
            return *end;
        }
    }
    return UtcNow();
}

// --- The pop-up and the stored record ------------------------------------------------------------------

Rx::Observable<Rx::Unit> GoldenBallDropService::ShowPopUp() {
    // Set at the call, not when the returned observable is subscribed.
    isPopUpOpened_ = true;
    const Core::LivenessToken alive = alive_.Token();
    // The callback is handed over to the pop-up and may be called after the service is destroyed,
    // hence the token.
    return overlayPopUpViewModel_->ShowGoldenBallDropPopUp([this, alive] {
        if (alive.IsAlive()) {
            isPopUpOpened_ = false;
        }
    });
}

void GoldenBallDropService::SetIntroSeen() {
    // Storing the id rather than a flag makes the introduction count as unseen again once an event
    // with another id is held.
    userData_.EventId = EventId();
    keyValueStorage_->Store<GoldenBallDropUserData>(BallDropUserDataKey, userData_);
}

void GoldenBallDropService::SetMultiplier(int multiplierIndex) {
    const bool hasList = eventStatus_ && !eventStatus_->game_config().multipliers().empty();
    // An index at or past the end wraps to the first entry: with three multipliers,
    // IncreaseMultiplier at index 2 asks for 3 and stores 0. Without a list there is nothing to
    // wrap against, so the index is stored as given and Multiplier copes with it on reading.
    userData_.MultiplierIndex =
        hasList && multiplierIndex >= eventStatus_->game_config().multipliers_size() ? 0 : multiplierIndex;
    keyValueStorage_->Store<GoldenBallDropUserData>(BallDropUserDataKey, userData_);
}

// --- The board's hits ------------------------------------------------------------------------------------

int GoldenBallDropService::TriggerBumper(Api::GoldenBallBumper& bumper) {
    // A hit is worth the current multiplier. Example: 8 points of 10 required and multiplier 5
    // reach 13, so the bumper completes, its points go back to 0 without carrying the surplus 3,
    // its counter rises by one and 10 is returned.
    const int reached = bumper.points() + Multiplier();
    // A bumper from GetBumpers or GetBumper points into the event it was taken from, so this
    // changes that event's record and not a copy.
    bumper.set_points(reached);
    if (reached >= bumper.required_points()) {
        const auto installed =
            std::find(installedBumpersIndices_.begin(), installedBumpersIndices_.end(), bumper.index());
        if (installed == installedBumpersIndices_.end()) {
            Log::Error(fmt::format("Bumper with Index={0} is not in the Installed Bumpers List, ignored.",
                                   bumper.index()));
        } else {
            // Leaving the installed list, together with the points reset below, makes the bumper a
            // candidate for GetBumper again.
            installedBumpersIndices_.erase(installed);
        }
        // Payouts in golden balls are credited at once so that they can be spent; other payouts do
        // not touch the balance. The next accepted drop replaces this local figure with the
        // server's.
        if (bumper.payout().item_id() == Api::GoldenBallTokens && eventStatus_) {
            eventStatus_->set_golden_ball_tokens_balance(eventStatus_->golden_ball_tokens_balance() +
                                                         bumper.payout().amount());
        }
        bumper.set_points(0);
        bumper.set_completed_counter(bumper.completed_counter() + 1);
    }
    Log::Debug(fmt::format("GoldenBallDropService::TriggerBumper({0}): {1} / {2}, {3}", bumper.index(),
                           bumper.points(), bumper.required_points(), bumper.completed_counter()));
    // Kept in the order of the first hit, as the record stands now.
    const auto active = std::find_if(activeBumpers_.begin(), activeBumpers_.end(),
                                     [&bumper](const auto& entry) { return entry.first == bumper.index(); });
    // The entry is a copy taken after the reset above, so a bumper completed by this hit is
    // reported with 0 points and its raised counter.
    if (active == activeBumpers_.end()) {
        activeBumpers_.emplace_back(bumper.index(), bumper);
    } else {
        active->second = bumper;
    }
    // Taken from the value before the reset, so a completing hit returns the full requirement
    // rather than 0.
    return std::max(0, std::min(reached, bumper.required_points()));
}

void GoldenBallDropService::TriggerHit(int tubeIndex, int basketIndex, int points, int) {
    // A ball the board took off without a landing (basket -1) scores nothing but still ends its part.
    if (basketIndex >= 0) {
        // The points are added as passed in, with no multiplier applied here. Landings worth 10,
        // 50 and 10 add 70 and leave the counters at 10: 2 and 50: 1.
        points_ += points;
        ++winFieldCounters_[points];
    }
    Log::Debug(fmt::format("GoldenBallDropService::TriggerHit({0} / {1}): {2} / {3}", tubeIndex, basketIndex,
                           points, points_));
    // Counted down after the scoring, so the last ball's points are already in the sums when
    // ResetGame copies them.
    --ballsRefCount_;
    if (ballsRefCount_ == 0) {
        ResetGame();
    }
}

std::vector<IGoldenBallDropViewModel::Bumper> GoldenBallDropService::HeldBumpers() const {
    std::vector<Bumper> bumpers;
    if (!eventStatus_) {
        return bumpers;
    }
    for (Api::GoldenBallBumper& bumper : *eventStatus_->mutable_bumpers()) {
        // Each pointer shares ownership of the whole event while pointing at one bumper. Bumpers
        // on the board thus stay valid after GetEventConfig replaces eventStatus_, though their
        // changes then go to the old event.
        bumpers.emplace_back(eventStatus_, &bumper);
    }
    return bumpers;
}

// Started bumpers come first, in index order, so progress stays on the board; untouched ones fill
// the rest at random. With six held, 5 and 2 started and a count of 4, the result is 2, 5 and two
// random others. If fewer are held than requested, all of them are returned.
std::vector<IGoldenBallDropViewModel::Bumper> GoldenBallDropService::GetBumpers(int count) {
    std::vector<Bumper> all = HeldBumpers();
    if (static_cast<int>(all.size()) < count) {
        Log::Error(fmt::format("GoldenBallDropView requests {0} bumpers, but model has only {1}", count,
                               all.size()));
    }
    std::vector<Bumper> result;
    std::vector<Bumper> fresh;
    for (const Bumper& bumper : all) {
        (bumper->points() > 0 ? result : fresh).push_back(bumper);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const Bumper& a, const Bumper& b) { return a->index() < b->index(); });
    // A negative count becomes 0 before the conversion, which would otherwise turn it into a huge
    // unsigned number.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, count));
    if (result.size() >= wanted) {
        // When more are started than fit, those with the highest indices are left off; they keep
        // their points.
        result.resize(wanted);
    } else {
        Shuffle(fresh);
        for (std::size_t next = 0; next < fresh.size() && result.size() < wanted; ++next) {
            result.push_back(fresh[next]);
        }
    }
    // The list is rebuilt from scratch to match the new board, since TriggerBumper and GetBumper
    // work from it.
    installedBumpersIndices_.clear();
    for (const Bumper& bumper : result) {
        installedBumpersIndices_.push_back(bumper->index());
    }
    return result;
}

IGoldenBallDropViewModel::Bumper GoldenBallDropService::GetBumper() {
    std::vector<Bumper> all = HeldBumpers();
    if (all.empty()) {
        Log::Error("GoldenBallDropView requests 1 bumper, but model has 0");
    }
    std::vector<Bumper> candidates;
    for (const Bumper& bumper : all) {
        const bool installed = std::find(installedBumpersIndices_.begin(), installedBumpersIndices_.end(),
                                         bumper->index()) != installedBumpersIndices_.end();
        // Started bumpers that did not fit on the board are passed over too; a bumper just
        // completed has 0 points and can come back straight away.
        if (!installed && bumper->points() == 0) {
            candidates.push_back(bumper);
        }
    }
    if (candidates.empty()) {
        // Null means that every held bumper is installed or started, or that none is held; the
        // caller must be ready for it.
        return nullptr;
    }
    Shuffle(candidates);
    // Recorded at once, so the next call cannot hand out the same bumper while this one is
    // installed.
    installedBumpersIndices_.push_back(candidates.front()->index());
    return candidates.front();
}

void GoldenBallDropService::ClaimCardPrize(const std::string& cardId, const Api::CellPrize& prize) {
    const int amount =
        Api::RewardItemListExtensions::TotalAmount(prize.reward_items(), Api::GoldenBallTokens);
    if (eventStatus_) {
        eventStatus_->set_golden_ball_tokens_balance(eventStatus_->golden_ball_tokens_balance() + amount);
    }
    // Listeners are told even when no event is held and no balance was changed.
    onCardPrizeClaimed_.RaiseSafe(cardId, prize.cell_index(), amount);
}

// --- The server ------------------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> GoldenBallDropService::GetEventConfig() {
    const Core::LivenessToken alive = alive_.Token();
    return goldenBallDropApiService_->GetGoldenBallEventConfig().Select(
        [this, alive](const std::shared_ptr<Api::GoldenBallEventResponse>& reply) {
            // A null reply leaves the held event and points as they were, but the observable still
            // emits.
            if (alive.IsAlive() && reply != nullptr) {
                // A new object rather than an overwrite, because bumpers already handed out keep
                // pointing into the previous one.
                eventStatus_ = std::make_shared<Api::GoldenBallEventResponse>(*reply);
                points_ = reply->points();
                // Raised after both the event and the points are set, so handlers read matching
                // values.
                eventConfigChanged_.RaiseSafe();
            }
            return Rx::Unit{};
        });
}

// Lets the caller's next step wait for the right event: a matching id passes at once, while an
// empty or different one fetches the event again first.
Rx::Observable<Rx::Unit> GoldenBallDropService::CheckEventId(const std::string& eventId) {
    if (eventId.empty()) {
        Log::Error("GoldenBallDropService. Event ID is null or empty");
        return GetEventConfig();
    }
    if (eventId != EventId()) {
        Log::Error("GoldenBallDropService. Event ID mismatch. Expected: " + EventId() +
                   ", Received: " + eventId);
        return GetEventConfig();
    }
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<bool> GoldenBallDropService::Drop() {
    // Three balls at multiplier 5 cost 15; a balance of 14 emits false and sends nothing.
    const int cost = BallsPerDrop() * Multiplier();
    const int balance = GoldenBallsAmount();
    if (balance < cost) {
        Log::Warn(fmt::format("Not enough golden balls. Required: {0}, Available: {1}", cost, balance));
        return Rx::Observable<>::Return(false);
    }
    Api::GoldenBallDropRequest request;
    request.set_multiplier(Multiplier());
    request.set_event_id(EventId());
    const Core::LivenessToken alive = alive_.Token();
    return goldenBallDropApiService_->SendGoldenBallDropRequest(request)
        .SelectMany([this, alive](const std::shared_ptr<Api::GoldenBallDropResponse>& reply) {
            if (!alive.IsAlive()) {
                return Rx::Observable<>::Empty<bool>();
            }
            return CheckEventId(reply->event_id()).Select([this, alive, reply](const Rx::Unit&) {
                if (alive.IsAlive()) {
                    // Read after CheckEventId, which may have fetched another configuration with a
                    // different number of balls.
                    ballsRefCount_ = BallsPerDrop();
                    if (eventStatus_) {
                        eventStatus_->set_golden_ball_tokens_balance(reply->golden_ball_tokens_balance());
                        // Changes the held event's points but not points_, which goes on counting
                        // the board's landings.
                        eventStatus_->set_points(reply->points());
                    }
                    // Kept for ResetGame, which ties the result to this drop by it.
                    eventTransactionId_ = reply->transaction_id();
                    eventConfigChanged_.RaiseSafe();
                }
                return true;
            });
        })
        .Catch([this, alive](std::exception_ptr error) {
            if (!alive.IsAlive()) {
                return Rx::Observable<>::Throw<bool>(error);
            }
            Log::Error(fmt::format("Error during golden ball drop: {0}", Core::ExceptionMessage(error)));
            // A failed drop emits false, but only after the event was fetched again to bring the
            // balance and points back to the server's figures. If that fetch fails too, its error
            // reaches the subscriber.
            return GetEventConfig().Select([](const Rx::Unit&) { return false; });
        });
}

void GoldenBallDropService::ResetGame() {
    // A snapshot shared by the chain: resending and storing need the values of this drop even
    // after the counters have been cleared.
    auto result = std::make_shared<Result>();
    result->progress = points_;
    result->multiplier = Multiplier();
    for (const auto& [index, bumper] : activeBumpers_) {
        result->bumpers.push_back(bumper);
    }
    for (const auto& [score, count] : winFieldCounters_) {
        Api::GoldenBallWinFieldCounter counter;
        counter.set_score(score);
        counter.set_counter(count);
        result->winFieldCounters.push_back(counter);
    }
    result->transactionId = eventTransactionId_;
    result->eventId = EventId();
    const Core::LivenessToken alive = alive_.Token();
    // This step runs when the chain emits, which includes a result kept on the device, so the
    // board is also reset after a network error.
    Run(SendGoldenBallResult(result).Do([this, alive](const Rx::Unit&) {
        if (!alive.IsAlive()) {
            return;
        }
        // The counter counts completions over the whole event: bumper rewards may be waiting.
        const bool completed =
            std::any_of(activeBumpers_.begin(), activeBumpers_.end(),
                        [](const auto& entry) { return entry.second.completed_counter() > 0; });
        // Cleared after completed is worked out from the list and before the event is raised, so a
        // handler that starts the next drop finds empty counters.
        activeBumpers_.clear();
        winFieldCounters_.clear();
        onGameReset_.RaiseSafe(completed);
    }));
}

Net::ApiReply<Api::GoldenBallResultResponse> GoldenBallDropService::SendResultRequest(
    std::shared_ptr<const Api::GoldenBallResultRequest> request, int attempt) {
    using Reply = std::shared_ptr<Api::GoldenBallResultResponse>;
    const Core::LivenessToken alive = alive_.Token();
    return goldenBallDropApiService_->SendGoldenBallResult(*request).Catch([this, alive, request, attempt](
                                                                               std::exception_ptr error) {
        // Attempts count from 1. With four allowed, time-outs of sends 1 to 3 lead to another
        // send; the fourth time-out, like any other error at any attempt, goes on to the caller.
        if (!alive.IsAlive() || attempt >= ResultAttempts || !Rx::IsError<Net::NetworkTimeout>(error)) {
            return Rx::Observable<>::Throw<Reply>(error);
        }
        Log::Error(error);
        // Unscaled time keeps the wait independent of the game's time scale.
        return Rx::Observable<>::Timer(Framework::Config::HttpApiRequestRetryDelay, Core::TimeKind::Unscaled)
            .SelectMany([this, alive, request, attempt](std::int64_t) {
                return alive.IsAlive() ? SendResultRequest(request, attempt + 1)
                                       : Rx::Observable<>::Empty<Reply>();
            });
    });
}

Rx::Observable<Rx::Unit> GoldenBallDropService::SendGoldenBallResult(std::shared_ptr<const Result> result) {
    // Shared, because a resend after a delay needs the request long after this method has
    // returned.
    auto request = std::make_shared<Api::GoldenBallResultRequest>();
    request->set_event_id(result->eventId);
    request->set_points(result->progress);
    request->set_multiplier(result->multiplier);
    request->set_transaction_id(result->transactionId);
    for (const Api::GoldenBallBumper& bumper : result->bumpers) {
        *request->add_bumpers() = bumper;
    }
    for (const Api::GoldenBallWinFieldCounter& counter : result->winFieldCounters) {
        *request->add_win_field_counter() = counter;
    }
    const Core::LivenessToken alive = alive_.Token();
    return SendResultRequest(request, 1)
        .SelectMany([this, alive, result](const std::shared_ptr<Api::GoldenBallResultResponse>& reply) {
            if (!alive.IsAlive()) {
                return Rx::Observable<>::Empty<Rx::Unit>();
            }
            return CheckEventId(reply->event_id()).Select([this, alive, result, reply](const Rx::Unit&) {
                if (alive.IsAlive()) {
                    if (eventStatus_) {
                        eventStatus_->set_points(reply->points());
                    }
                    // Only the stored copy of this very drop goes: another drop's stored result is unsent.
                    const auto stored =
                        keyValueStorage_->Load<GoldenBallDropCachedData>(BallDropCachedResultKey);
                    // The record is loaded when the reply arrives, as it may have changed while
                    // the request was under way.
                    if (stored && stored->EventTransactionId == result->transactionId) {
                        keyValueStorage_->Delete(BallDropCachedResultKey);
                    }
                }
                return Rx::Unit{};
            });
        })
        .Catch([this, alive, result](std::exception_ptr error) {
            if (!alive.IsAlive()) {
                return Rx::Observable<>::Throw<Rx::Unit>(error);
            }
            // Time-outs past the last attempt too: the result is kept rather than lost.
            if (Rx::IsError<Framework::NetworkErrorException>(error)) {
                // There is one storage key, so this replaces a result stored earlier.
                StoreResult(*result);
                Log::Warn(fmt::format(
                    "Network error during golden ball result submission: {0}. Result will be cached.",
                    Core::ExceptionMessage(error)));
                // Emitting here instead of failing lets ResetGame finish the round as it does
                // after a successful report.
                return Rx::Observable<>::ReturnUnit();
            }
            Log::Error(fmt::format("Error during golden ball drop: {0}", Core::ExceptionMessage(error)));
            // After any other error the result is not stored; the fetch sets points_ back to the
            // server's figure.
            return GetEventConfig();
        });
}

void GoldenBallDropService::StoreResult(const Result& result) {
    GoldenBallDropCachedData cached;
    cached.EventId = EventId();
    cached.EventTransactionId = result.transactionId;
    cached.Multiplier = result.multiplier;
    cached.Points = result.progress;
    // A fresh result starts at 0 and is stored with 1. Failed resends store 2 and then 3, at which
    // TrySendCachedResult deletes it instead of sending. One count stands for a whole run of
    // SendResultRequest, which may hold up to four timed-out sends.
    cached.SendTries = result.sendTries + 1;
    cached.Bumpers = result.bumpers;
    cached.WinFieldCounters = result.winFieldCounters;
    keyValueStorage_->Store<GoldenBallDropCachedData>(BallDropCachedResultKey, cached);
}

void GoldenBallDropService::TrySendCachedResult() {
    const std::optional<GoldenBallDropCachedData> stored =
        keyValueStorage_->Load<GoldenBallDropCachedData>(BallDropCachedResultKey);
    if (!stored) {
        return;
    }
    if (stored->EventId != EventId()) {
        Log::Debug("GoldenBallDropService. Cached drop result event ID mismatch. Expected: " + EventId() +
                   ", Cached: " + stored->EventId);
    }
    if (stored->SendTries >= MaxSendTries) {
        Log::Error("GoldenBallDropService. Cached drop result send tries exceeded. Event ID: " + EventId());
        keyValueStorage_->Delete(BallDropCachedResultKey);
        return;
    }
    auto result = std::make_shared<Result>();
    result->progress = stored->Points;
    result->multiplier = stored->Multiplier;
    result->bumpers = stored->Bumpers;
    result->winFieldCounters = stored->WinFieldCounters;
    result->transactionId = stored->EventTransactionId;
    result->eventId = stored->EventId;
    // Carried over so that StoreResult continues the count instead of starting again at 1. The
    // stored copy stays in place until the server's reply has been handled.
    result->sendTries = stored->SendTries;
    Run(SendGoldenBallResult(result));
}

void GoldenBallDropService::Run(Rx::Observable<Rx::Unit> chain) {
    // Once the service is disposed no chain is started, as nothing would be left to end it.
    if (DisposeWithService == nullptr || DisposeWithService->IsDisposed()) {
        return;
    }
    const int id = nextChain_++;
    const Core::LivenessToken alive = alive_.Token();
    // Shared with Finally, because a chain can end inside Subscribe, before its subscription is in
    // the map. The erase then finds nothing, and without this flag the finished chain would be
    // added afterwards and stay there.
    auto ended = std::make_shared<bool>(false);
    Rx::Disposable subscription =
        chain
            .Finally([this, alive, id, ended] {
                *ended = true;
                if (alive.IsAlive()) {
                    chains_.erase(id);
                }
            })
            .Subscribe([](const Rx::Unit&) {},
                       [](std::exception_ptr error) {
                           Log::Error(fmt::format("Error during golden ball drop: {0}",
                                                  Core::ExceptionMessage(error)));
                       });
    // The liveness test covers a handler that destroys the service during Subscribe; chains_ would
    // then no longer exist.
    if (!*ended && alive.IsAlive()) {
        chains_.emplace(id, std::move(subscription));
    }
}

}  // namespace Tovak::Application
