/*
 * Runs the partners event in memory: the constructor makes up the event, the players and the
 * wheel, and later calls change them in place. Accepting a request or playing the wheel sets
 * points, then CheckRewards grants reward ids, which wait in _pendingRewards until CollectPending
 * takes them out. Delayed answers come from private coroutines whose tasks are bound to alive_.
 * The event, players and wheel draws use random_, while delays, page contents and the grand prize
 * use timing_, so extra page requests do not shift the wheel's results.
 */
#include "partners/simulation/ServerlessPartnersService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/Config.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "partners/PartnersUtils.h"
#include "platform/tasks/Delay.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"

namespace Tovak::Mock {
namespace {

using Framework::Log;
namespace Rules = PartnersSimulationRules;

void RemovePlayer(std::vector<Api::BasePlayerInfo>& players, const std::string& id) {
    std::erase_if(players, [&id](const Api::BasePlayerInfo& player) { return player.player_id() == id; });
}

// CheckRewards sets the id once the points are reached, and collecting the reward does not clear
// it, so the answer stays true afterwards.
bool LastMilestoneReached(const Api::PartnersCollab& collab) {
    return collab.milestones_size() > 0 &&
           !collab.milestones(collab.milestones_size() - 1).reward_id().empty();
}

}  // namespace

// Draws a new seed for each service; pass a seed to the other constructor for a repeatable event.
ServerlessPartnersService::ServerlessPartnersService(
    std::shared_ptr<Framework::IImageService> imageService,
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage)
    : ServerlessPartnersService(std::move(imageService), std::move(keyValueStorage),
                                Core::Random().NextUInt64()) {}

// Both sources come from the one seed, and the constant makes timing_ start from a different value
// than random_. A null image service is accepted and just skips the pictures.
ServerlessPartnersService::ServerlessPartnersService(
    std::shared_ptr<Framework::IImageService> imageService,
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage, std::uint64_t seed)
    : random_(seed), timing_(seed ^ 0x9e3779b97f4a7c15ULL), _keyValueStorage(std::move(keyValueStorage)) {
    if (imageService != nullptr) {
        // The made-up players show the built-in pictures; their loading is not waited for.
        profileImages_ = imageService->LoadProfileImages().Subscribe(
            [](Rx::Unit) {},
            [](std::exception_ptr error) { Log::Error("The profile pictures did not load", error); });
    }
    // The event, the requests and the suggestions draw from random_ in this order, so swapping
    // them gives a known seed other ids. LoadLocalSave has to follow, because it compares the
    // saved event id with the one made here.
    _partnersEvent = std::make_shared<Api::PartnersEventResponse>(Rules::MakeEvent(random_));
    _partnershipInvites = Rules::MakePlayers(InvitesCount, "PInv", random_);
    _partnershipSuggestions = Rules::MakePlayers(SuggestionsCount, "PSug", random_);
    _wheelValues = Rules::Wheel();
    LoadLocalSave();
}

ServerlessPartnersService::~ServerlessPartnersService() = default;

void ServerlessPartnersService::Dispose() {
    // Reaches the delays handed out by Wait, which carry this source's token.
    cancellation_.Cancel();
    profileImages_.Dispose();
    ADisposableService::Dispose();
}

void ServerlessPartnersService::LoadLocalSave() {
    const std::string& eventId = _partnersEvent->event_id();
    std::optional<Application::PartnersLocalSave> stored;
    // A failed read is only logged; stored then stays empty and a fresh save is made below.
    try {
        const std::optional<std::string> text =
            _keyValueStorage->LoadText(Application::PartnersLocalSave::Key);
        if (text && !text->empty()) {
            std::string error;
            stored = Application::PartnersLocalSave::FromJson(*text, error);
            if (!stored) {
                _keyValueStorage->ReportUnreadable(Application::PartnersLocalSave::Key, error);
            }
        }
    } catch (const std::exception& error) {
        Log::Warn(std::string("The partners seen scores cannot be read: ") + error.what());
    }
    // The scores are kept by slot position, not by collab, so those of another player or event
    // would be read for the wrong partners.
    if (stored && stored->Id == Framework::Config::PlayerId() && stored->EventId == eventId) {
        _localSave = std::move(*stored);
    } else {
        _localSave = Application::PartnersLocalSave::Fresh(std::string(), eventId);
    }
    _keyValueStorage->StoreText(Application::PartnersLocalSave::Key, _localSave.ToJson());
    // Set after the save was written, so the 20 for position 3 stays in memory until
    // SetSeenPartnersScore next writes the whole save. Accept puts it back to 0 when it fills that
    // slot.
    _localSave.LastSeenScores[3] = 20;
}

// Points into the event itself, so a change through the result changes what ActiveEvent's readers
// see. After Accept, a collab's id is its partner's player id. Null for an unknown id.
Api::PartnersCollab* ServerlessPartnersService::FindCollab(const std::string& collabId) const {
    for (Api::PartnersCollab& collab : *_partnersEvent->mutable_collabs()) {
        if (collab.collab_id() == collabId) {
            return &collab;
        }
    }
    return nullptr;
}

// Takes its length from timing_, so waiting uses up none of the wheel's draws.
Tasks::Task<> ServerlessPartnersService::Wait() {
    const Core::TimeSpan delay = Core::TimeSpan::FromMilliseconds(Rules::DelayMilliseconds(timing_));
    return Tasks::Delay(delay, cancellation_.Token());
}

// Keeps the fields that cannot be drawn, because WinField indexes this list and leaving one out
// would shift those after it.
std::vector<int> ServerlessPartnersService::PossibleWins() const {
    std::vector<int> values;
    for (const Rules::WheelField& field : _wheelValues) {
        values.push_back(field.value);
    }
    return values;
}

// --- Invites --------------------------------------------------------------------------------------------

Tasks::Task<Application::IPartnersViewModel::InvitesPage> ServerlessPartnersService::GetPartnershipInvites(
    std::string, Tasks::CancellationToken) {
    // The key and the caller's token are not used: there is one page, and the request is bound to
    // the service's own token.
    return Invites().BindTo(alive_.Token());
}

Tasks::Task<Application::IPartnersViewModel::InvitesPage> ServerlessPartnersService::Invites() {
    co_await Wait();
    auto page = std::make_shared<Api::PartnershipInvitesResponse>();
    // About half of the answers are an empty page, which is a normal result and not a failure.
    if (timing_.Next(2) == 0) {
        for (const Api::BasePlayerInfo& player : _partnershipInvites) {
            *page->add_partnership_requests() = player;
        }
    }
    co_return page;
}

Tasks::Task<Application::IPartnersViewModel::SuggestionsPage>
ServerlessPartnersService::GetPartnersSuggestions(std::string, Tasks::CancellationToken) {
    return Suggestions().BindTo(alive_.Token());
}

Tasks::Task<Application::IPartnersViewModel::SuggestionsPage> ServerlessPartnersService::Suggestions() {
    co_await Wait();
    auto page = std::make_shared<Api::PartnersSuggestionsResponse>();
    if (timing_.Next(2) == 0) {
        for (const Api::BasePlayerInfo& player : _partnershipSuggestions) {
            *page->add_suggested_friends() = player;
        }
        // Accepted players leave the list, so it can run empty, and front() on an empty vector is
        // undefined.
        if (!_partnershipSuggestions.empty()) {
            page->add_pending_player_ids(_partnershipSuggestions.front().player_id());
        }
    }
    co_return page;
}

Tasks::Task<bool> ServerlessPartnersService::AcceptPartnerInvite(std::string id, bool isInvitation,
                                                                 Tasks::CancellationToken) {
    // An invitation to a suggested player answers at once, without a delay and without taking a
    // slot.
    if (!isInvitation) {
        return Tasks::FromResult(true);
    }
    return Accept(std::move(id)).BindTo(alive_.Token());
}

// Changes the event and the lists before the wait and raises PlayerAccepted after it. A second
// accept during the delay therefore finds this partner's slot taken. The id is held by value,
// since the coroutine still needs it after the caller's string may be gone.
Tasks::Task<bool> ServerlessPartnersService::Accept(std::string id) {
    const std::optional<int> free = Rules::FirstFreeCollab(*_partnersEvent);
    if (!free) {
        Log::Error("Not free slots for partners");
        co_return false;
    }
    Api::PartnersCollab& collab = *_partnersEvent->mutable_collabs(*free);
    const auto request =
        std::find_if(_partnershipInvites.begin(), _partnershipInvites.end(),
                     [&id](const Api::BasePlayerInfo& player) { return player.player_id() == id; });
    if (request != _partnershipInvites.end()) {
        *collab.mutable_base_partner_info() = *request;
    } else {
        collab.clear_base_partner_info();
    }
    // These starting points can already reach a milestone, which is why CheckRewards runs below
    // before any play.
    collab.set_collected_points(100);
    collab.set_partner_collected_points(0);
    collab.set_position_index(*free);
    collab.set_collab_id(id);
    // Matches the new partner's 0 points, so a score left from earlier does not count as seen.
    _localSave.LastSeenScores[static_cast<std::size_t>(*free)] = 0;
    for (std::string& granted : Rules::CheckRewards(*_partnersEvent, random_)) {
        _pendingRewards.push_back(std::move(granted));
    }
    RemovePlayer(_partnershipInvites, id);
    RemovePlayer(_partnershipSuggestions, id);
    co_await Wait();
    playerAccepted_.RaiseSafe(id);
    co_return true;
}

void ServerlessPartnersService::DeclinePartnerInvite(const std::string& id, bool) {
    RemovePlayer(_partnershipInvites, id);
}

// --- Rewards --------------------------------------------------------------------------------------------

Tasks::Task<> ServerlessPartnersService::ShowPendingRewards(std::string collabId) {
    return CollectPending(std::move(collabId)).BindTo(alive_.Token());
}

// Collects one reward per call: the first milestone, in track order, whose id is still pending.
// Two waiting rewards take two calls. An unknown collab fails before the delay; a collab with
// nothing pending finishes without raising RewardCollected.
Tasks::Task<> ServerlessPartnersService::CollectPending(std::string collabId) {
    if (FindCollab(collabId) == nullptr) {
        throw std::out_of_range("Not found collab " + collabId);
    }
    co_await Wait();
    Log::Info("Collecting " + collabId + " next reward");
    // Looked up again: the event is the service's own and lives as long as it.
    const Api::PartnersCollab& collab = *FindCollab(collabId);
    const std::string lastRewardId = collab.milestones_size() > 0
                                         ? collab.milestones(collab.milestones_size() - 1).reward_id()
                                         : std::string();
    for (const Api::PartnersMilestone& milestone : collab.milestones()) {
        Log::Info("Collecting " + milestone.reward_id());
        // A milestone not yet reached has an empty id, and CheckRewards hands out only new ids, so
        // the search misses it and the loop goes on.
        const auto pending = std::find(_pendingRewards.begin(), _pendingRewards.end(), milestone.reward_id());
        if (pending != _pendingRewards.end()) {
            Log::Info("Collected " + milestone.reward_id());
            // Taken out before the event is raised, so a subscriber that asks IsCompleted already
            // sees the reward as collected.
            _pendingRewards.erase(pending);
            rewardCollected_.RaiseSafe(milestone.reward_id() == lastRewardId);
            break;
        }
    }
    Log::Info("reward left " + std::to_string(_pendingRewards.size()));
}

Tasks::Task<> ServerlessPartnersService::CollectMainReward(std::string) {
    return CollectMain().BindTo(alive_.Token());
}

Tasks::Task<> ServerlessPartnersService::CollectMain() {
    co_await Wait();
    mainRewardCollected_.RaiseSafe();
}

// Needs the last milestone reached in exactly four collabs. Each call makes a new prize with its
// own id and amounts, so a caller that needs the same one twice has to keep it.
Application::IPartnersViewModel::Reward ServerlessPartnersService::GetMainReward() const {
    const long reached = std::count_if(_partnersEvent->collabs().begin(), _partnersEvent->collabs().end(),
                                       &LastMilestoneReached);
    if (reached != 4) {
        return nullptr;
    }
    return Rules::MakeGrandPrize(timing_);
}

bool ServerlessPartnersService::IsCompleted() const {
    for (const Api::PartnersCollab& collab : _partnersEvent->collabs()) {
        for (const Api::PartnersMilestone& milestone : collab.milestones()) {
            // Two cases hold completion back: an empty id means not reached, and an id still in
            // the list means reached but not collected.
            if (milestone.reward_id().empty() || std::find(_pendingRewards.begin(), _pendingRewards.end(),
                                                           milestone.reward_id()) != _pendingRewards.end()) {
                return false;
            }
        }
    }
    // Also turns down collabs without milestones, which pass the loops above unchecked. The prize
    // made for this test is dropped and uses draws from timing_ only.
    return GetMainReward() != nullptr;
}

// Remembers the partner's points alone, not the collab's total. CollabUpdated is raised for a
// known collab even when its position has no place in the save.
void ServerlessPartnersService::SetSeenPartnersScore(const std::string& collabId) {
    Api::PartnersCollab* collab = FindCollab(collabId);
    if (collab == nullptr) {
        return;
    }
    const int position = collab->position_index();
    if (position >= 0 && position < static_cast<int>(_localSave.LastSeenScores.size())) {
        _localSave.LastSeenScores[static_cast<std::size_t>(position)] = collab->partner_collected_points();
        _keyValueStorage->StoreText(Application::PartnersLocalSave::Key, _localSave.ToJson());
    }
    collabUpdated_.RaiseSafe(*collab);
}

int ServerlessPartnersService::GetSeenPartnersScore(const std::string& collabId) const {
    const Api::PartnersCollab* collab = FindCollab(collabId);
    if (collab == nullptr) {
        return 0;
    }
    const int position = collab->position_index();
    // The position comes from the event's data and indexes a list of limited size, so it is
    // checked first. Outside the range the current points are returned, which leaves no difference
    // between seen and present.
    if (position >= 0 && position < static_cast<int>(_localSave.LastSeenScores.size())) {
        return _localSave.LastSeenScores[static_cast<std::size_t>(position)];
    }
    return collab->partner_collected_points();
}

// --- The wheel ------------------------------------------------------------------------------------------

Tasks::Task<std::optional<Application::PartnersGameResult>> ServerlessPartnersService::PlayGame(
    std::string, std::string collabId, int betMult) {
    return Play(std::move(collabId), betMult).BindTo(alive_.Token());
}

// A field of value 15 with a betMult of 3 adds 45 points and takes 3 * TokensPerBet tokens;
// WinValue is that 45, not the field's 15. Without a field or a collab nothing is charged or
// scored.
Tasks::Task<std::optional<Application::PartnersGameResult>> ServerlessPartnersService::Play(
    std::string collabId, int betMult) {
    co_await Wait();
    // Drawn before the collab is checked, so a play on an unknown collab still uses up a draw.
    const std::optional<int> field = Rules::DrawField(_wheelValues, random_);
    Api::PartnersCollab* collab = FindCollab(collabId);
    if (!field || collab == nullptr) {
        co_return std::nullopt;
    }
    const int value = _wheelValues[static_cast<std::size_t>(*field)].value;
    _tokens.SetValue(_tokens.Value() - betMult * TokensPerBet);
    collab->set_collected_points(collab->collected_points() + value * betMult);
    // New ids are pending before CollabUpdated is raised, so its subscribers can collect them or
    // ask IsCompleted and get the state after this play.
    for (std::string& granted : Rules::CheckRewards(*_partnersEvent, random_)) {
        _pendingRewards.push_back(std::move(granted));
    }
    collabUpdated_.RaiseSafe(*collab);
    co_return Application::PartnersGameResult{*field, value * betMult};
}

}  // namespace Tovak::Mock
