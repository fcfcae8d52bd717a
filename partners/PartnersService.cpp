/*
 * Runs the partners event for a session: it holds the loaded event, the token balance and the seen
 * scores, and turns server replies into changes of that state and into signals. Init stores the
 * collaborators and must come before Initialize, which subscribes to the event status. LoadEvent
 * fills the event that the lookups read; until then they answer with empty, zero or false values.
 * Public coroutine calls hand over to a private one bound to alive_, and requests carry the
 * service's token. Failures of accepting, playing and collecting the main reward can reach the
 * player through HandleException, which logs them and opens a pop-up.
 */
#include "partners/PartnersService.h"

#include <google/protobuf/empty.pb.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/IStoreService.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "net/DeliveredNetworkErrorException.h"
#include "net/IEventStatusService.h"
#include "net/IPartnersApiService.h"
#include "partners/PartnersUtils.h"
#include "platform/core/FrameLoop.h"
#include "platform/logging/GlobalContext.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/ToObservable.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnersPlayGameRequest.pb.h"
#include "protocol/api/PartnersPlayGameResponse.pb.h"
#include "protocol/api/PartnersSuggestionsRequest.pb.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesRequest.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"
#include "protocol/api/UpdatePartnersStatusRequest.pb.h"
#include "protocol/api/UpdatePartnersStatusResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application {
namespace {

using Framework::Log;

// The server error a failure carries, when it is an HTTP API error with an error body.
std::optional<Framework::ApiServerError> ServerErrorOf(const std::exception_ptr& error) {
    // Rethrowing is how the type behind an exception_ptr is reached. The pointer must not be null,
    // so callers come here only with a real failure.
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& http) {
        // An HTTP error without a server body still gives a value, a default ApiServerError, so
        // callers handle it as a server error. Only other exception types give nullopt.
        return http.ApiServerError().value_or(Framework::ApiServerError{});
    } catch (...) {
        return std::nullopt;
    }
}

// Judged by the exception type alone. Play uses the answer to decide whether to reload the event
// before it reports the failure.
bool IsDelivered(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Net::DeliveredNetworkErrorException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// A failure of a step, kept to be handled outside the catch block.
std::exception_ptr Failure(const Tasks::Detail::OutcomeError& outcome) {
    // Null means no fault, not success: a cancelled outcome gives null too. Play therefore tests
    // for cancellation before calling this, and Accept tests its linked token afterwards.
    return outcome.IsFaulted() ? outcome.Error() : nullptr;
}

}  // namespace

PartnersService::PartnersService() = default;

PartnersService::~PartnersService() = default;

// Takes shared ownership of the collaborators and starts nothing. Initialize uses the event status
// service stored here, so it must run later.
void PartnersService::Init(
    std::shared_ptr<Net::IPartnersApiService> partnersApiService,
    std::shared_ptr<IRewardViewModel> rewardViewModel,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreenViewModel,
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
    std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
    std::shared_ptr<Framework::IImageService> imageService,
    std::shared_ptr<Net::IEventStatusService> eventStatusService,
    std::shared_ptr<IStoreService> storeService) {
    _partnersApiService = std::move(partnersApiService);
    _rewardViewModel = std::move(rewardViewModel);
    _loadingScreenViewModel = std::move(loadingScreenViewModel);
    _keyValueStorage = std::move(keyValueStorage);
    _genericPopUpViewModel = std::move(genericPopUpViewModel);
    _imageService = std::move(imageService);
    _eventStatusService = std::move(eventStatusService);
    _storeService = std::move(storeService);
}

void PartnersService::Initialize() {
    ADisposableService::Initialize();
    statusChanged_ = _eventStatusService->EventStatusChanged().Connect(
        [this](const Api::EventsStatusResponse& status) { OnEventStatusChanged(&status); });
    // Handles the status already held, which may be null. While _hasPartnersEnded is still unset,
    // this only records the first state and reloads no catalogue.
    OnEventStatusChanged(_eventStatusService->EventStatus().get());
}

void PartnersService::Dispose() {
    // Cancellation comes first and the status signal is dropped next, so that no status change
    // reaches the service while the base class disposes.
    cancellation_.Cancel();
    statusChanged_.Disconnect();
    ADisposableService::Dispose();
}

// --- Ended state and onboarding ----------------------------------------------------------------------

bool PartnersService::CalculateHasPartnersEnded(const Api::EventsStatusResponse* status,
                                                Core::DateTime utcNow) {
    // A missing status, a missing partners entry or an empty end time counts as ended: the event
    // runs only when its end is known.
    if (status == nullptr || !status->has_partners_event_status()) {
        return true;
    }
    const std::string& endTime = status->partners_event_status().end_time();
    if (endTime.empty()) {
        return true;
    }
    // A zone or offset is read as that instant; a time without one is the device's local time.
    const std::optional<Core::DateTime> end = Core::DateTime::TryParseLenient(endTime);
    if (!end) {
        Log::Error("Couldn't parse partners end time '" + endTime + "'");
        return true;
    }
    // The comparison is strict, so at the exact end time the event still runs. An end of
    // 12:00+02:00 is 10:00 UTC: at 10:00:00 UTC the result is false, at 10:00:01 it is true.
    return end->ToUniversalTime() < utcNow;
}

// Worked out from the clock at each call, while _hasPartnersEnded changes only when a status
// arrives. The two can differ once the end time passes between two statuses.
bool PartnersService::HasPartnersEnded() const {
    return CalculateHasPartnersEnded(_eventStatusService->EventStatus().get(),
                                     Core::FrameLoop::Main().Clock().UtcNow());
}

void PartnersService::OnEventStatusChanged(const Api::EventsStatusResponse* status) {
    const bool ended = CalculateHasPartnersEnded(status, Core::FrameLoop::Main().Clock().UtcNow());
    // Only a flip from running to ended or back reloads the catalogue; the first status and
    // repeats of the same state do not. DisposeWithService owns the subscription, so nothing
    // starts while it is empty.
    if (_hasPartnersEnded.has_value() && *_hasPartnersEnded != ended && DisposeWithService) {
        // The store sells the event's offers only while it runs.
        _storeService->GetCatalogItems()
            .Subscribe(
                [](Rx::Unit) {},
                [](std::exception_ptr error) { Log::Error("Partners: the catalogue reload failed", error); })
            .AddTo(*DisposeWithService);
    }
    _hasPartnersEnded = ended;
}

bool PartnersService::ShowTutorial() const {
    const std::shared_ptr<const Api::EventsStatusResponse> status = _eventStatusService->EventStatus();
    // The local flag overrides the server's show_onboarding, so the tutorial does not return while
    // the held status still asks for it.
    return status != nullptr && status->has_partners_event_status() &&
           status->partners_event_status().show_onboarding() && !_wasTutorialShown;
}

void PartnersService::SetTutorialShown() {
    // Set before the request is made, so ShowTutorial turns false at once, whatever becomes of the
    // sending. The task then runs on its own and the caller does not wait for it.
    _wasTutorialShown = true;
    SendTutorialShown(ServiceToken()).BindTo(alive_.Token()).Forget();
}

Tasks::Task<> PartnersService::SendTutorialShown(Tasks::CancellationToken token) {
    // Success or cancellation ends the loop early. The last failure returns before the delay, so N
    // attempts wait at most N - 1 times.
    for (int attempt = 1; attempt <= TutorialShownAttempts; ++attempt) {
        Tasks::Outcome<std::optional<std::shared_ptr<google::protobuf::Empty>>> sent =
            co_await Tasks::Try(Tasks::ToTask(_partnersApiService->SetTutorialShown(), token));
        if (sent.IsCanceled()) {
            co_return;
        }
        if (sent.Succeeded()) {
            // Asks for a fresh events status once the server has confirmed. A failure of this
            // refresh is only logged and does not repeat the confirmation.
            if (DisposeWithService) {
                _eventStatusService->UpdateEventStatus()
                    .Subscribe([](Rx::Unit) {},
                               [](std::exception_ptr error) {
                                   Log::Error("Partners: the events status refresh failed", error);
                               })
                    .AddTo(*DisposeWithService);
            }
            co_return;
        }
        if (attempt == TutorialShownAttempts) {
            Log::Info("Partners: the onboarding stays unconfirmed after " + std::to_string(attempt) +
                      " attempts");
            co_return;
        }
        Log::Debug(sent.Error());
        Tasks::Outcome<void> waited =
            co_await Tasks::Try(Tasks::Delay(Framework::Config::SocketRequestRetryDelay, token));
        if (!waited.Succeeded()) {
            co_return;
        }
    }
}

// --- The event and the local save ---------------------------------------------------------------------

Rx::Observable<Rx::Unit> PartnersService::GetEventData() {
    // The alive token is captured by value and tested first, so a run that starts after the
    // service is gone completes at once without touching `this`.
    return Tasks::ToObservable([this, alive = alive_.Token()]() -> Tasks::Task<> {
        if (!alive) {
            return Tasks::CompletedTask();
        }
        return LoadEvent().BindTo(alive);
    });
}

Tasks::Task<> PartnersService::LoadEvent() {
    Tasks::Outcome<std::optional<std::shared_ptr<Api::PartnersEventResponse>>> loaded =
        co_await Tasks::Try(Tasks::ToTask(_partnersApiService->GetPartnersEventData(), ServiceToken()));
    // A cancelled load returns normally and leaves the old event, balance and save as they were,
    // with no signal. Callers that go on afterwards must check IsCancelled themselves, as Accept
    // does.
    if (loaded.IsCanceled() || IsCancelled()) {
        co_return;
    }
    std::optional<std::shared_ptr<Api::PartnersEventResponse>> reply = std::move(loaded.Value());
    if (!reply || *reply == nullptr) {
        throw std::runtime_error("The partners event data request gave no answer");
    }
    // The order matters: the balance and the log context come from the new event, LoadData needs
    // its event id, and partnersDataLoaded_ is raised last so that handlers find everything in
    // place. Pointers into the old event may dangle from here on unless someone holds that event.
    activeEvent_ = std::move(*reply);
    tokens_.SetValue(activeEvent_->tokens_balance());
    Logging::GlobalContext::Set("current_token_balance", static_cast<std::int64_t>(tokens_.Value()));
    Logging::GlobalContext::Set("event_id", activeEvent_->event_id());
    LoadData();
    partnersDataLoaded_.RaiseSafe();
}

void PartnersService::LoadData() {
    // Only the first load reads the storage. Later reloads of the event, such as those from Accept
    // and Play, keep the scores in memory, which SetSeenPartnersScore maintains.
    if (_localSave.has_value()) {
        return;
    }
    const std::string& playerId = Framework::Config::PlayerId();
    const std::string& eventId = activeEvent_->event_id();
    std::optional<std::string> text;
    // A storage exception leaves `text` empty, so the load goes on with a fresh record instead of
    // failing the whole event.
    try {
        text = _keyValueStorage->LoadText(PartnersLocalSave::Key);
    } catch (const std::exception& error) {
        Log::Warn(std::string("Partners: the seen scores cannot be read: ") + error.what());
    }
    if (text && !text->empty()) {
        std::string error;
        std::optional<PartnersLocalSave> stored = PartnersLocalSave::FromJson(*text, error);
        if (!stored) {
            // An unreadable record only loses what was seen; a fresh one replaces it.
            _keyValueStorage->ReportUnreadable(PartnersLocalSave::Key, error);
        } else if (stored->Id == playerId && stored->EventId == eventId) {
            // Both ids must match. A record of another player or another event falls through to
            // Fresh, so its positions are not read as scores of this event's collabs.
            _localSave = std::move(stored);
        }
    }
    if (!_localSave) {
        _localSave = PartnersLocalSave::Fresh(playerId, eventId);
    }
    // Written back even when it was just read: this replaces a foreign or unreadable record and
    // stores the list at its full length.
    SaveData();
}

void PartnersService::SaveData() {
    if (!_localSave) {
        return;
    }
    // A failed write is logged and goes no further. The scores stay in memory and are written
    // again with the next save.
    try {
        _keyValueStorage->StoreText(PartnersLocalSave::Key, _localSave->ToJson());
    } catch (const std::exception& error) {
        Log::Error(std::string("Partners: the seen scores were not stored: ") + error.what());
    }
}

// Searches the active event in order and returns a pointer into it, or null when there is no event
// or no such id. The pointer lives only as long as that event object, and LoadEvent replaces the
// object, so code that suspends must copy the collab or look it up again.
Api::PartnersCollab* PartnersService::FindCollab(const std::string& collabId) const {
    if (activeEvent_ == nullptr) {
        return nullptr;
    }
    for (Api::PartnersCollab& collab : *activeEvent_->mutable_collabs()) {
        if (collab.collab_id() == collabId) {
            return &collab;
        }
    }
    return nullptr;
}

void PartnersService::SetSeenPartnersScore(const std::string& collabId) {
    Api::PartnersCollab* collab = FindCollab(collabId);
    if (collab == nullptr) {
        return;
    }
    const int position = collab->position_index();
    // With four entries, positions 0 to 3 are stored, while -1 or 4 is only logged. The update
    // signal below is raised in both cases.
    if (_localSave && position >= 0 && position < static_cast<int>(_localSave->LastSeenScores.size())) {
        _localSave->LastSeenScores[static_cast<std::size_t>(position)] = collab->partner_collected_points();
        SaveData();
    } else {
        Log::Warn("Partners: collab " + collabId + " has no seen score at position " +
                  std::to_string(position));
    }
    // Keeps the event, and with it the collab, alive while the handlers run, since one of them may
    // cause activeEvent_ to be replaced.
    const Event held = activeEvent_;
    collabUpdated_.RaiseSafe(*collab);
}

int PartnersService::GetSeenPartnersScore(const std::string& collabId) const {
    const Api::PartnersCollab* collab = FindCollab(collabId);
    if (collab == nullptr) {
        return 0;
    }
    // Once the event has ended, the partner's current points count as seen, so comparing them with
    // the seen score shows no gain.
    if (HasPartnersEnded()) {
        return collab->partner_collected_points();
    }
    const int position = collab->position_index();
    // Without a save, or with a position outside the list, nothing counts as seen yet and the
    // score is 0.
    if (!_localSave || position < 0 || position >= static_cast<int>(_localSave->LastSeenScores.size())) {
        return 0;
    }
    return _localSave->LastSeenScores[static_cast<std::size_t>(position)];
}

bool PartnersService::IsUnlockableFromCurrentEvent(int unlockableId) const {
    if (activeEvent_ == nullptr) {
        return false;
    }
    return std::any_of(
        activeEvent_->unlockables().begin(), activeEvent_->unlockables().end(),
        [unlockableId](const Api::Unlockable& unlockable) { return unlockable.id() == unlockableId; });
}

std::vector<int> PartnersService::PossibleWins() const {
    if (activeEvent_ == nullptr) {
        return {};
    }
    // Returned as a copy, so the caller's list stays valid when a reload replaces the event.
    return {activeEvent_->game_config().fields().begin(), activeEvent_->game_config().fields().end()};
}

std::vector<int> PartnersService::Bets() const {
    if (activeEvent_ == nullptr) {
        return {};
    }
    return {activeEvent_->game_config().bets().begin(), activeEvent_->game_config().bets().end()};
}

int PartnersService::TokensForBet() const {
    return activeEvent_ == nullptr ? 0 : activeEvent_->game_config().play_tokens_price();
}

// Slots count from 1 and positions from 0, so position 2 gives slot 3. The result is -1 when no
// event is loaded or no collab has this player as its partner.
int PartnersService::GetPlayerSlotNumber(const std::string& playerId) const {
    if (activeEvent_ == nullptr) {
        return -1;
    }
    for (const Api::PartnersCollab& collab : activeEvent_->collabs()) {
        if (collab.base_partner_info().player_id() == playerId) {
            return collab.position_index() + 1;
        }
    }
    return -1;
}

// --- Invites and suggestions --------------------------------------------------------------------------

Tasks::Task<IPartnersViewModel::InvitesPage> PartnersService::GetPartnershipInvites(
    std::string lastEvaluatedKey, Tasks::CancellationToken token) {
    return FetchInvites(std::move(lastEvaluatedKey), std::move(token)).BindTo(alive_.Token());
}

Tasks::Task<IPartnersViewModel::InvitesPage> PartnersService::FetchInvites(std::string lastEvaluatedKey,
                                                                           Tasks::CancellationToken token) {
    if (token.IsCancellationRequested()) {
        co_return nullptr;
    }
    Api::PartnershipInvitesRequest request;
    request.set_last_evaluated_key(lastEvaluatedKey);
    Tasks::Outcome<std::optional<std::shared_ptr<Api::PartnershipInvitesResponse>>> page =
        co_await Tasks::Try(Tasks::ToTask(_partnersApiService->GetPartnershipInvites(request), token));
    // A null page stands for a cancelled request, a failed one and an empty reply alike.
    // Cancellation stays silent, while a fault is also logged and shown in a pop-up.
    if (page.IsCanceled()) {
        co_return nullptr;
    }
    if (page.IsFaulted()) {
        Log::Error("GetPartnershipInvites failed", page.Error());
        ShowPopUp(_genericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong,
                                                         {"GetPartnershipInvites"}));
        co_return nullptr;
    }
    co_return page.Value().value_or(nullptr);
}

Tasks::Task<IPartnersViewModel::SuggestionsPage> PartnersService::GetPartnersSuggestions(
    std::string lastEvaluatedKey, Tasks::CancellationToken token) {
    return FetchSuggestions(std::move(lastEvaluatedKey), std::move(token)).BindTo(alive_.Token());
}

Tasks::Task<IPartnersViewModel::SuggestionsPage> PartnersService::FetchSuggestions(
    std::string lastEvaluatedKey, Tasks::CancellationToken token) {
    if (token.IsCancellationRequested()) {
        co_return nullptr;
    }
    Api::PartnersSuggestionsRequest request;
    request.set_last_evaluated_key(lastEvaluatedKey);
    Tasks::Outcome<std::optional<std::shared_ptr<Api::PartnersSuggestionsResponse>>> page =
        co_await Tasks::Try(Tasks::ToTask(_partnersApiService->GetPartnersSuggestions(request), token));
    if (page.IsCanceled()) {
        co_return nullptr;
    }
    // As in FetchInvites, the pop-up runs as a task of its own, so the null page is returned
    // without waiting for the player to close it.
    if (page.IsFaulted()) {
        Log::Error("GetPartnersSuggestions failed", page.Error());
        ShowPopUp(_genericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong,
                                                         {"GetPartnersSuggestions"}));
        co_return nullptr;
    }
    co_return page.Value().value_or(nullptr);
}

// --- Accept, invite, deny, dismiss ---------------------------------------------------------------------

Tasks::Task<bool> PartnersService::AcceptPartnerInvite(std::string id, bool isInvitation,
                                                       Tasks::CancellationToken token) {
    return Accept(std::move(id), isInvitation, std::move(token)).BindTo(alive_.Token());
}

// Answers true only after the request went through and the matching signal was raised. The waiting
// screen is taken off before each return or rethrow that follows the request, and also before the
// event reload, which therefore runs without it.
Tasks::Task<bool> PartnersService::Accept(std::string id, bool isInvitation, Tasks::CancellationToken token) {
    _loadingScreenViewModel->SetWaitingActivityActive(true);
    // Either the caller's token or the service's stops the request, and the linked source can be
    // asked afterwards whether one of them did.
    Tasks::CancellationTokenSource linked =
        Tasks::CancellationTokenSource::CreateLinkedTokenSource({token, ServiceToken()});
    Api::UpdatePartnersStatusRequest request;
    request.set_player_id(id);
    request.set_operation(isInvitation ? Api::accept_from_request : Api::invite_from_suggestion);
    Tasks::Outcome<std::optional<std::shared_ptr<Api::UpdatePartnersStatusResponse>>> sent =
        co_await Tasks::Try(Tasks::ToTask(_partnersApiService->UpdateRelation(request), linked.Token()));
    std::exception_ptr failure = Failure(sent);
    // The analytics are sent before the outcome is examined. An exception from them becomes the
    // failure only when the request had none, so it cannot hide the request's own error.
    try {
        SendPartnerInviteAnalytics(id, isInvitation);
    } catch (...) {
        if (!failure) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        HandleException(failure, "AcceptPartnerInvite");
        _loadingScreenViewModel->SetWaitingActivityActive(false);
        const std::optional<Framework::ApiServerError> serverError = ServerErrorOf(failure);
        // This one code is passed on as an exception for the caller to handle. Any other failure
        // ends as false, after HandleException has reported it.
        if (serverError && serverError->code == PlayerNotFoundCode) {
            std::rethrow_exception(failure);
        }
        co_return false;
    }
    _loadingScreenViewModel->SetWaitingActivityActive(false);
    // A cancelled request carries no failure and so gets past the block above. Without this check
    // it would be announced as an accepted or invited player.
    if (linked.IsCancellationRequested()) {
        co_return false;
    }
    if (isInvitation) {
        // The accepted partner's collab comes with the reloaded event.
        co_await LoadEvent();
        // The service may have been cancelled while the event reloaded. LoadEvent then returns
        // without an error, so the check has to be made here before the signal.
        if (IsCancelled()) {
            co_return false;
        }
        playerAccepted_.RaiseSafe(id);
    } else {
        playerInvited_.RaiseSafe(id);
    }
    co_return true;
}

// Accept calls this before it reloads the event, so a player who is in no loaded collab yet is
// sent with slot_num -1. Without an event the event_id is empty.
void PartnersService::SendPartnerInviteAnalytics(const std::string& id, bool isInvitation) const {
    Framework::AnalyticsEvent::Send(
        isInvitation ? Framework::AnalyticsHook::partner_added
                     : Framework::AnalyticsHook::partner_invite_sent,
        Framework::AnalyticsData{
            {"friend_id", id},
            {"event_id", activeEvent_ != nullptr ? activeEvent_->event_id() : std::string()},
            {"slot_num", GetPlayerSlotNumber(id)}});
}

void PartnersService::DeclinePartnerInvite(const std::string& id, bool isInvitation) {
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::partner_request_denied,
        Framework::AnalyticsData{
            {"friend_id", id},
            {"event_id", activeEvent_ != nullptr ? activeEvent_->event_id() : std::string()}});
    Api::UpdatePartnersStatusRequest request;
    request.set_player_id(id);
    request.set_operation(isInvitation ? Api::deny_from_request : Api::dismiss_from_suggestion);
    // Sent without waiting; its answer and its failure do not matter to the player.
    [](Rx::Observable<std::shared_ptr<Api::UpdatePartnersStatusResponse>> reply,
       Tasks::CancellationToken token) -> Tasks::Task<> {
        // The reply and the token are parameters, not captures: a coroutine keeps its parameters
        // in its own frame, while captures would die with this temporary lambda. Try absorbs a
        // failure, so the forgotten task ends without an exception.
        co_await Tasks::Try(Tasks::ToTask(std::move(reply), std::move(token)));
    }(_partnersApiService->UpdateRelation(request), ServiceToken())
                                              .BindTo(alive_.Token())
                                              .Forget();
    // The signal does not depend on the server's answer, so handlers may run while the request is
    // still under way.
    if (IsCancelled()) {
        return;
    }
    (isInvitation ? playerDenied_ : playerDismissed_).RaiseSafe(id);
}

// --- Rewards ------------------------------------------------------------------------------------------

Tasks::Task<> PartnersService::ShowPendingRewards(std::string collabId) {
    return CollectPending(std::move(collabId)).BindTo(alive_.Token());
}

Tasks::Task<> PartnersService::CollectPending(std::string collabId) {
    const Event event = activeEvent_;
    const Api::PartnersCollab* found = FindCollab(collabId);
    if (found == nullptr) {
        throw std::out_of_range("Not found collab " + collabId);
    }
    // A copy: a reload while the rewards are collected replaces the event.
    const Api::PartnersCollab collab = *found;
    // Marks the end of the track: the loop below compares each collected id with it, to tell
    // handlers whether this was the last reward. A collab without milestones leaves it empty, and
    // the loop does not run.
    const std::string lastRewardId = collab.milestones_size() > 0
                                         ? collab.milestones(collab.milestones_size() - 1).reward_id()
                                         : std::string();
    _loadingScreenViewModel->SetWaitingActivityActive(true);
    Tasks::Outcome<void> collected = co_await Tasks::Try(
        [](PartnersService& self, Api::PartnersCollab collab, std::string lastRewardId) -> Tasks::Task<> {
            co_await Tasks::ToTask(self._rewardViewModel->FetchRewards(), self.ServiceToken());
            // Rewards are collected one after another in track order. Milestones without an id, or
            // whose id finds no reward, are skipped without a signal. With ids a, empty and c, and
            // both rewards present, the signal carries false for a and then true for c.
            for (const Api::PartnersMilestone& milestone : collab.milestones()) {
                if (milestone.reward_id().empty()) {
                    continue;
                }
                const Reward reward = self._rewardViewModel->GetBonusRewardByRewardId(milestone.reward_id());
                if (reward == nullptr) {
                    continue;
                }
                co_await Tasks::ToTask(self._rewardViewModel->CollectBonusReward(reward, nullptr),
                                       self.ServiceToken());
                // The two egg checks are independent, so a payout with both kinds shows both, the
                // prehatched one first. That kind needs the rewards fetched again before it is
                // shown; the wild egg is shown without another fetch.
                if (Api::RewardItemListExtensions::HasAnyPrehatchedEgg(reward->payout())) {
                    co_await Tasks::ToTask(self._rewardViewModel->FetchRewards(), self.ServiceToken());
                    co_await Tasks::ToTask(self._rewardViewModel->ShowPendingEggOpenedReward(),
                                           self.ServiceToken());
                }
                if (Api::RewardItemListExtensions::HasAnyWildEgg(reward->payout())) {
                    co_await Tasks::ToTask(self._rewardViewModel->ShowPendingWildEggReward(),
                                           self.ServiceToken());
                }
                if (!self.IsCancelled()) {
                    self.rewardCollected_.RaiseSafe(milestone.reward_id() == lastRewardId);
                }
            }
        }(*this, collab, lastRewardId));
    // Try has kept any exception until now, so the waiting screen comes off before Rethrow passes
    // the failure to the caller.
    _loadingScreenViewModel->SetWaitingActivityActive(false);
    collected.Rethrow();
}

Tasks::Task<> PartnersService::CollectMainReward(std::string rewardId) {
    return CollectMain(std::move(rewardId)).BindTo(alive_.Token());
}

// Unlike CollectPending, this does not pass a failure on: it is reported through HandleException,
// and an unknown reward id is only logged. The caller's task completes normally in these cases, so
// mainRewardCollected_ is the sign that the reward was collected.
Tasks::Task<> PartnersService::CollectMain(std::string rewardId) {
    _loadingScreenViewModel->SetWaitingActivityActive(true);
    Tasks::Outcome<void> collected =
        co_await Tasks::Try([](PartnersService& self, std::string rewardId) -> Tasks::Task<> {
            co_await Tasks::ToTask(self._rewardViewModel->FetchRewards(), self.ServiceToken());
            if (self.IsCancelled()) {
                co_return;
            }
            const Reward reward = self._rewardViewModel->GetBonusRewardByRewardId(rewardId);
            if (reward == nullptr) {
                Log::Error("Reward " + rewardId + " doesn't exist.");
                co_return;
            }
            co_await Tasks::ToTask(self._rewardViewModel->CollectBonusReward(reward, nullptr),
                                   self.ServiceToken());
            self.mainRewardCollected_.RaiseSafe();
        }(*this, rewardId));
    if (collected.IsFaulted()) {
        HandleException(collected.Error(), "CollectMainReward");
    }
    _loadingScreenViewModel->SetWaitingActivityActive(false);
}

// Null means there is no grand prize, and IsCompleted relies on that. With two prizes a warning is
// logged and the first is returned.
IPartnersViewModel::Reward PartnersService::GetMainReward() const {
    const std::vector<Reward> prizes = _rewardViewModel->GetBonusRewardsByType(Api::partners_grand_prize);
    if (prizes.empty()) {
        Log::Info("There is no grand prize reward.");
        return nullptr;
    }
    if (prizes.size() > 1) {
        Log::Warn("There is more then 1 grand prize (" + std::to_string(prizes.size()) + ")!");
    }
    return prizes.front();
}

// True when the grand prize is there and no milestone stands in its way. A milestone without a
// reward id counts as open, and one whose reward can still be looked up counts as not yet
// collected; either makes the result false, as do fewer than TotalCollabs collabs.
bool PartnersService::IsCompleted() const {
    if (activeEvent_ == nullptr || activeEvent_->collabs_size() < TotalCollabs) {
        return false;
    }
    for (const Api::PartnersCollab& collab : activeEvent_->collabs()) {
        for (const Api::PartnersMilestone& milestone : collab.milestones()) {
            if (milestone.reward_id().empty() ||
                _rewardViewModel->GetBonusRewardByRewardId(milestone.reward_id()) != nullptr) {
                return false;
            }
        }
    }
    return GetMainReward() != nullptr;
}

// --- The wheel ----------------------------------------------------------------------------------------

Tasks::Task<std::optional<PartnersGameResult>> PartnersService::PlayGame(std::string partnerId,
                                                                         std::string collabId, int betMult) {
    return Play(std::move(partnerId), std::move(collabId), betMult).BindTo(alive_.Token());
}

// Returns nullopt only when the play was cancelled. A failure is first reported or logged and then
// thrown, and the waiting screen is taken off on each of these paths.
Tasks::Task<std::optional<PartnersGameResult>> PartnersService::Play(std::string partnerId,
                                                                     std::string collabId, int betMult) {
    _loadingScreenViewModel->SetWaitingActivityActive(true);
    // The figures are copied as numbers, because a reload may replace the collab behind this
    // pointer. They are compared with the reloaded ones if the answer gets lost.
    const Api::PartnersCollab* before = FindCollab(collabId);
    const int pointsBefore = before != nullptr ? before->collected_points() : 0;
    const int tokensBefore = tokens_.Value();
    Api::PartnersPlayGameRequest request;
    request.set_partner_id(partnerId);
    request.set_bet(betMult);
    request.set_collab_id(collabId);
    // The HTTP layer never writes this request twice once it may have reached the server.
    Tasks::Outcome<std::optional<std::shared_ptr<Api::PartnersPlayGameResponse>>> sent =
        co_await Tasks::Try(Tasks::ToTask(_partnersApiService->PlayGame(request), ServiceToken()));
    // Must come before Failure, which gives null for a cancelled outcome: the code below would
    // then ask for a value that is not there.
    if (sent.IsCanceled() || IsCancelled()) {
        _loadingScreenViewModel->SetWaitingActivityActive(false);
        co_return std::nullopt;
    }
    std::exception_ptr failure = Failure(sent);
    std::optional<PartnersGameResult> result;
    if (!failure) {
        // An empty answer or an exception from ApplyPlay becomes a failure like one of the
        // request. It is kept for later because C++ does not allow co_await inside a catch block,
        // and the reload below needs it.
        try {
            const std::optional<std::shared_ptr<Api::PartnersPlayGameResponse>>& reply = sent.Value();
            if (!reply || *reply == nullptr) {
                throw std::runtime_error("The partners play gave no answer");
            }
            result = ApplyPlay(partnerId, collabId, betMult, **reply);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!failure) {
        _loadingScreenViewModel->SetWaitingActivityActive(false);
        co_return result;
    }
    bool playTaken = false;
    if (IsDelivered(failure)) {
        // The server may have taken the play: its figures come with a reload.
        Tasks::Outcome<void> reloaded = co_await Tasks::Try(LoadEvent());
        if (reloaded.Succeeded()) {
            const Api::PartnersCollab* after = FindCollab(collabId);
            // Starting from 120 points and 50 tokens, a reload that shows 130 points or 40 tokens
            // means the play was taken, while 120 and 50 means it was not. The token test also
            // catches a play that earned no points.
            playTaken = (after != nullptr && after->collected_points() != pointsBefore) ||
                        tokens_.Value() < tokensBefore;
        } else {
            Log::Error("Partners PlayGame: the event did not reload", reloaded.Error());
        }
    }
    // When the play was taken, the reloaded event already holds its figures, so the failure is
    // only logged and no pop-up opens. If the reload failed, playTaken is still false and the
    // pop-up is shown. The exception reaches the caller either way.
    if (playTaken) {
        Log::Error("Partners PlayGame: the play was taken, its answer lost", failure);
    } else {
        HandleException(failure, "Partners PlayGame");
    }
    _loadingScreenViewModel->SetWaitingActivityActive(false);
    std::rethrow_exception(failure);
}

PartnersGameResult PartnersService::ApplyPlay(const std::string& partnerId, const std::string& collabId,
                                              int betMult, const Api::PartnersPlayGameResponse& reply) {
    // Held so that a reload raised from a handler cannot free the collab while it is written.
    const Event event = activeEvent_;
    Api::PartnersCollab* collab = FindCollab(collabId);
    // Thrown before anything has been changed. FindCollab also gives null when no event is loaded,
    // so past this check `event` can be used without a test of its own.
    if (collab == nullptr) {
        throw std::out_of_range("Not found collab " + collabId);
    }
    const int milestones = collab->milestones_size();
    if (reply.reward_ids_size() > milestones) {
        // The server has charged the play: its points stand, the ids past the track are dropped.
        Log::Warn("Partners PlayGame: " + std::to_string(reply.reward_ids_size()) + " reward ids for the " +
                  std::to_string(milestones) + " milestones of collab " + collabId);
    }
    // The reply holds totals, which replace the old points and are not added to them. Both must be
    // written before SetSeenPartnersScore, which copies the partner's points into the save, so
    // points that arrive with a play count as seen.
    collab->set_collected_points(reply.collected_points());
    collab->set_partner_collected_points(reply.partner_collected_points());
    SetSeenPartnersScore(collabId);
    // With 5 ids for 4 milestones the first four are written. With 2 ids the first two are
    // written, and the other milestones keep what they had.
    for (int index = 0; index < std::min(milestones, reply.reward_ids_size()); ++index) {
        collab->mutable_milestones(index)->set_reward_id(reply.reward_ids(index));
    }
    // The new balance is worked out here, not read from the reply: a bet of 3 at a price of 10
    // spends 30, so 100 tokens become 70. The next LoadEvent sets the server's own figure.
    const int price = event->game_config().play_tokens_price();
    const int spent = betMult * price;
    tokens_.SetValue(tokens_.Value() - spent);
    Logging::GlobalContext::Set("current_token_balance", static_cast<std::int64_t>(tokens_.Value()));
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::partner_spin,
        Framework::AnalyticsData{{"event_id", event->event_id()},
                                 {"current_token_balance", tokens_.Value()},
                                 {"friend_id", partnerId},
                                 {"multiplier", betMult},
                                 {"token_spent", spent},
                                 {"score_earned", reply.field_value()},
                                 {"user_total_score", collab->collected_points()},
                                 {"combined_score", PartnersUtils::TotalPointsCollected(*collab)},
                                 {"slot_num", GetPlayerSlotNumber(partnerId)}});
    // The second update signal of a play. SetSeenPartnersScore raised one earlier, when the reward
    // ids and the token balance were still the old ones; handlers of this one see the finished
    // state.
    collabUpdated_.RaiseSafe(*collab);
    return PartnersGameResult{reply.field_index(), reply.field_value()};
}

// --- Errors -------------------------------------------------------------------------------------------

std::optional<std::string> PartnersService::ErrorCodeMessage(int code) {
    // Codes without a text of their own give nullopt, and HandleException then shows the detail
    // sent by the server.
    switch (code) {
        case 75:
            return std::string("Player has already filled all 4 slots");
        case 76:
            return std::string("No active partners event");
        case 83:
            return std::string("Players are already partners");
        case 84:
            return std::string("Invitation already exist");
        default:
            return std::nullopt;
    }
}

// Needs a non-null error. A server error gets a specific message, so code 83 shows "Players are
// already partners"; any other exception gets the general pop-up with the caller's name.
void PartnersService::HandleException(const std::exception_ptr& error, const std::string& caller) {
    Log::Error(caller + " failed", error);
    if (const std::optional<Framework::ApiServerError> serverError = ServerErrorOf(error)) {
        const std::string message = ErrorCodeMessage(serverError->code).value_or(serverError->detail);
        // Without an image service the pop-up is still shown, with a null icon.
        std::shared_ptr<Engine::Sprite> icon =
            _imageService != nullptr ? _imageService->GetSystemIcon(Framework::SystemIcon::GenericError)
                                     : nullptr;
        ShowPopUp(_genericPopUpViewModel->ShowErrorPopUp(message, std::move(icon), "Error", "OK", false));
        return;
    }
    ShowPopUp(
        _genericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong, {caller}));
}

// Runs the pop-up as a separate task, so callers continue at once. A failure to show it is logged
// here and not given to HandleException, which would open another pop-up and could repeat without
// end. Cancellation is silent.
void PartnersService::ShowPopUp(Rx::Observable<Rx::Unit> popUp) {
    [](Rx::Observable<Rx::Unit> shown, Tasks::CancellationToken token) -> Tasks::Task<> {
        Tasks::Outcome<void> outcome = co_await Tasks::Try(Tasks::ToTask(std::move(shown), std::move(token)));
        if (outcome.IsFaulted()) {
            Log::Error("Partners: the error pop-up failed", outcome.Error());
        }
    }(std::move(popUp), ServiceToken())
                                                                              .BindTo(alive_.Token())
                                                                              .Forget();
}

}  // namespace Tovak::Application
