/*
 * Answers the whole partners model with fixed values: requests complete without waiting, queries
 * give empty or zero results, and the only call with a lasting effect is storing the lobby button.
 * The events come from the base class and nothing here raises them, so a subscriber is not called
 * by this class.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "partners/contracts/PartnersViewModelEvents.h"

namespace Tovak::Application {

// Bound where the partners event is left out: no event is running, nothing is loaded and every request
// answers at once with nothing.
class NullPartnersViewModel final : public PartnersViewModelEvents {
public:
    Event ActiveEvent() const override { return nullptr; }
    bool ShowTutorial() const override { return false; }
    void SetTutorialShown() override {}
    // Agrees with the null ActiveEvent, so a caller that checks for an ended event first does not
    // go on to read event data.
    bool HasPartnersEnded() const override { return true; }
    Engine::Ref<Engine::SceneObject> LobbyButton() const override { return lobbyButton_; }
    void SetLobbyButton(Engine::Ref<Engine::SceneObject> button) override { lobbyButton_ = button; }
    Tasks::Task<InvitesPage> GetPartnershipInvites(std::string, Tasks::CancellationToken) override {
        // Null is also the interface's answer for a failed or cancelled request, so callers
        // already need to handle it.
        co_return nullptr;
    }
    Tasks::Task<SuggestionsPage> GetPartnersSuggestions(std::string, Tasks::CancellationToken) override {
        co_return nullptr;
    }
    Tasks::Task<bool> AcceptPartnerInvite(std::string, bool, Tasks::CancellationToken) override {
        co_return false;
    }
    void DeclinePartnerInvite(const std::string&, bool) override {}
    // Emits one value like a successful load, yet ActiveEvent stays null afterwards; a finished
    // load does not prove that an event exists.
    Rx::Observable<Rx::Unit> GetEventData() override { return Rx::Observable<>::ReturnUnit(); }
    Tasks::Task<> ShowPendingRewards(std::string) override { co_return; }
    Tasks::Task<> CollectMainReward(std::string) override { co_return; }
    void SetSeenPartnersScore(const std::string&) override {}
    int GetSeenPartnersScore(const std::string&) const override { return 0; }
    bool IsCompleted() const override { return false; }
    bool IsUnlockableFromCurrentEvent(int) const override { return false; }
    Reward GetMainReward() const override { return nullptr; }
    Tasks::Task<std::optional<PartnersGameResult>> PlayGame(std::string, std::string, int) override {
        // Reads as a cancelled play, not as a play that scored 0 on field 0.
        co_return std::nullopt;
    }
    std::vector<int> PossibleWins() const override { return {}; }
    std::vector<int> Bets() const override { return {}; }
    Rx::ReadOnlyReactiveProperty<int> Tokens() const override { return tokens_; }
    int TokensForBet() const override { return 0; }

private:
    Engine::Ref<Engine::SceneObject> lobbyButton_;
    // Gives Tokens() a real property to hand out; it stays at 0.
    Rx::ReactiveProperty<int> tokens_{0};
};

}  // namespace Tovak::Application
