/*
 * Lets a test drive code that uses the partners model through public fields: the test writes the
 * answers, the methods return them, and call arguments are appended to vectors for later checks.
 * The fields do not influence each other, except that SetTutorialShown clears showTutorial. No
 * method raises an event, so a test raises what it needs through the inherited accessors.
 * Cancellation tokens are ignored.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "partners/contracts/PartnersViewModelEvents.h"

namespace Tovak::Application {

// An event a test sets, with no event running until it does; records the calls that change something.
// Every request answers at once with what the test set.
class FakePartnersViewModel final : public PartnersViewModelEvents {
public:
    // The arguments of one PlayGame call.
    struct Play {
        std::string partnerId;
        std::string collabId;
        int betMult = 0;
    };

    Event ActiveEvent() const override { return activeEvent; }
    bool ShowTutorial() const override { return showTutorial; }
    // Clears the flag as well as counting, so code that asks ShowTutorial again sees the
    // onboarding as done.
    void SetTutorialShown() override {
        ++tutorialShownCalls;
        showTutorial = false;
    }
    bool HasPartnersEnded() const override { return hasPartnersEnded; }
    Engine::Ref<Engine::SceneObject> LobbyButton() const override { return lobbyButton; }
    void SetLobbyButton(Engine::Ref<Engine::SceneObject> button) override { lobbyButton = button; }
    // The same page answers whatever key is asked for; a test of paging has to replace invitesPage
    // between requests.
    Tasks::Task<InvitesPage> GetPartnershipInvites(std::string key, Tasks::CancellationToken) override {
        invitePageKeys.push_back(std::move(key));
        co_return invitesPage;
    }
    Tasks::Task<SuggestionsPage> GetPartnersSuggestions(std::string key, Tasks::CancellationToken) override {
        suggestionPageKeys.push_back(std::move(key));
        co_return suggestionsPage;
    }
    // The flag is not recorded, so accepted holds accepted requests and invited suggestions alike,
    // in call order.
    Tasks::Task<bool> AcceptPartnerInvite(std::string id, bool, Tasks::CancellationToken) override {
        accepted.push_back(std::move(id));
        co_return acceptResult;
    }
    void DeclinePartnerInvite(const std::string& id, bool) override { declined.push_back(id); }
    // Counts the calls, not the subscriptions: the number rises even if the returned observable is
    // never subscribed to.
    Rx::Observable<Rx::Unit> GetEventData() override {
        ++eventDataRequests;
        return eventData;
    }
    Tasks::Task<> ShowPendingRewards(std::string collabId) override {
        pendingRewardsShown.push_back(std::move(collabId));
        co_return;
    }
    Tasks::Task<> CollectMainReward(std::string rewardId) override {
        mainRewardsCollected.push_back(std::move(rewardId));
        co_return;
    }
    // Records the id but leaves seenScore alone, so GetSeenPartnersScore gives the same number for
    // every collab until the test changes it.
    void SetSeenPartnersScore(const std::string& collabId) override { seenScoresSet.push_back(collabId); }
    int GetSeenPartnersScore(const std::string&) const override { return seenScore; }
    bool IsCompleted() const override { return isCompleted; }
    bool IsUnlockableFromCurrentEvent(int unlockableId) const override {
        for (int id : unlockables) {
            if (id == unlockableId) {
                return true;
            }
        }
        return false;
    }
    Reward GetMainReward() const override { return mainReward; }
    // The play is recorded even when playResult is empty, and neither tokens nor the event's
    // collabs change.
    Tasks::Task<std::optional<PartnersGameResult>> PlayGame(std::string partnerId, std::string collabId,
                                                            int betMult) override {
        plays.push_back(Play{std::move(partnerId), std::move(collabId), betMult});
        co_return playResult;
    }
    std::vector<int> PossibleWins() const override { return possibleWins; }
    std::vector<int> Bets() const override { return bets; }
    Rx::ReadOnlyReactiveProperty<int> Tokens() const override { return tokens; }
    int TokensForBet() const override { return tokensForBet; }

    Event activeEvent;
    bool showTutorial = false;
    int tutorialShownCalls = 0;
    // Fits the null activeEvent; a test with a running event has to set both.
    bool hasPartnersEnded = true;
    Engine::Ref<Engine::SceneObject> lobbyButton;
    InvitesPage invitesPage;
    SuggestionsPage suggestionsPage;
    std::vector<std::string> invitePageKeys;
    std::vector<std::string> suggestionPageKeys;
    bool acceptResult = true;
    std::vector<std::string> accepted;
    std::vector<std::string> declined;
    // What GetEventData answers, and how often it was asked.
    Rx::Observable<Rx::Unit> eventData = Rx::Observable<>::ReturnUnit();
    int eventDataRequests = 0;
    std::vector<std::string> pendingRewardsShown;
    std::vector<std::string> mainRewardsCollected;
    std::vector<std::string> seenScoresSet;
    int seenScore = 0;
    bool isCompleted = false;
    std::vector<int> unlockables;
    Reward mainReward;
    // A play succeeds by default, on field 0 with a score of 0; an empty value acts out a
    // cancelled play.
    std::optional<PartnersGameResult> playResult = PartnersGameResult{};
    std::vector<Play> plays;
    std::vector<int> possibleWins;
    std::vector<int> bets;
    Rx::ReactiveProperty<int> tokens{0};
    int tokensForBet = 0;
};

}  // namespace Tovak::Application
