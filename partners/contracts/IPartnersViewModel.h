#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "partners/contracts/PartnersGameResult.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Tovak::Api {
class BonusReward;
class PartnersCollab;
class PartnersEventResponse;
class PartnersSuggestionsResponse;
class PartnershipInvitesResponse;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The partners event: four partner slots (collabs), a wheel that spends partners tokens, milestones and a
// grand prize. The members that read the event need a completed GetEventData first. Main thread only.
class IPartnersViewModel {
public:
    using Event = std::shared_ptr<Api::PartnersEventResponse>;
    using InvitesPage = std::shared_ptr<const Api::PartnershipInvitesResponse>;
    using SuggestionsPage = std::shared_ptr<const Api::PartnersSuggestionsResponse>;
    using Reward = std::shared_ptr<const Api::BonusReward>;

    virtual ~IPartnersViewModel() = default;

    // The event as last loaded, null before the first load; a play changes its collab in place.
    virtual Event ActiveEvent() const = 0;
    // The onboarding is still to be shown.
    virtual bool ShowTutorial() const = 0;
    virtual void SetTutorialShown() = 0;
    // The event is over, or none runs.
    virtual bool HasPartnersEnded() const = 0;
    // The lobby button's view: only stored, and read as missing once the lobby is torn down.
    virtual Engine::Ref<Engine::SceneObject> LobbyButton() const = 0;
    virtual void SetLobbyButton(Engine::Ref<Engine::SceneObject> button) = 0;
    virtual Core::Event<const std::string&>& PlayerAccepted() = 0;
    virtual Core::Event<const std::string&>& PlayerDenied() = 0;
    virtual Core::Event<const std::string&>& PlayerInvited() = 0;
    virtual Core::Event<const std::string&>& PlayerDismissed() = 0;
    virtual Core::Event<const Api::PartnersCollab&>& CollabUpdated() = 0;
    // True when the collected reward was the collab's last milestone.
    virtual Core::Event<bool>& RewardCollected() = 0;
    virtual Core::Event<>& MainRewardCollected() = 0;
    virtual Core::Event<>& PartnersDataLoaded() = 0;
    // One page of received partnership requests; null when the request failed (its pop-up shown) or was
    // cancelled.
    virtual Tasks::Task<InvitesPage> GetPartnershipInvites(std::string lastEvaluatedKey,
                                                           Tasks::CancellationToken token) = 0;
    virtual Tasks::Task<SuggestionsPage> GetPartnersSuggestions(std::string lastEvaluatedKey,
                                                                Tasks::CancellationToken token) = 0;
    // Accepts a received request (isInvitation) or invites a suggested player; false on a failure shown to
    // the player, and fails with the server's error for an unknown player (code 39).
    virtual Tasks::Task<bool> AcceptPartnerInvite(std::string id, bool isInvitation,
                                                  Tasks::CancellationToken token) = 0;
    // Denies a request or dismisses a suggestion at once; the server's answer is not awaited.
    virtual void DeclinePartnerInvite(const std::string& id, bool isInvitation) = 0;
    // Loads the event's data; one value, or the request's error.
    virtual Rx::Observable<Rx::Unit> GetEventData() = 0;
    // Collects the collab's pending milestone rewards.
    virtual Tasks::Task<> ShowPendingRewards(std::string collabId) = 0;
    virtual Tasks::Task<> CollectMainReward(std::string rewardId) = 0;
    virtual void SetSeenPartnersScore(const std::string& collabId) = 0;
    virtual int GetSeenPartnersScore(const std::string& collabId) const = 0;
    // The event is completed and its grand prize waits.
    virtual bool IsCompleted() const = 0;
    virtual bool IsUnlockableFromCurrentEvent(int unlockableId) const = 0;
    // The pending grand prize, or null.
    virtual Reward GetMainReward() const = 0;
    // One wheel play; none when it was cancelled; fails (after its pop-up) when the play failed.
    virtual Tasks::Task<std::optional<PartnersGameResult>> PlayGame(std::string partnerId,
                                                                    std::string collabId, int betMult) = 0;
    // The wheel's field values in wheel order, the bets on offer, and the tokens per unit of bet.
    virtual std::vector<int> PossibleWins() const = 0;
    virtual std::vector<int> Bets() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<int> Tokens() const = 0;
    virtual int TokensForBet() const = 0;
};

}  // namespace Tovak::Application
