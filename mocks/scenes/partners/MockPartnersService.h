/*
 * Holds the values a caller sets by hand and hands them back through the model's getters, with no
 * link between them: storing one neither changes another nor notifies anyone. Members that would
 * need a server are declared here and fail in the source file. Some accessors are not overrides,
 * so they are reached through the concrete type and not through the interface.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "partners/contracts/PartnersViewModelEvents.h"

namespace Tovak::Api {
// A forward declaration is enough, as the header handles the response just by shared pointer and
// reference.
class PartnersEventStatusResponse;
}  // namespace Tovak::Api

namespace Tovak::Mock {

// A stub of the partners model that no composition binds: it returns what was stored in it (none, false or
// 0 unless set), never raises its events, reports the event as ended, and every operation beyond the stored
// values fails at once as not implemented. Main thread only.
class MockPartnersService final : public Application::PartnersViewModelEvents {
public:
    using Status = std::shared_ptr<Api::PartnersEventStatusResponse>;

    // Null until SetActiveEvent is called, so callers check it before reading the event.
    Event ActiveEvent() const override { return activeEvent_; }
    void SetActiveEvent(Event event) { activeEvent_ = std::move(event); }
    bool ShowTutorial() const override { return showTutorial_; }
    void SetShowTutorial(bool show) { showTutorial_ = show; }
    Status EventStatus() const { return eventStatus_; }
    // Stores the status without raising eventStatusChanged_; a listener has to read EventStatus()
    // again to see the new value.
    void SetEventStatus(Status status) { eventStatus_ = std::move(status); }
    Core::Event<const Api::PartnersEventStatusResponse&>& EventStatusChanged() { return eventStatusChanged_; }
    // Leaves showTutorial_ as it was: after SetShowTutorial(true), ShowTutorial() still answers
    // true once the tutorial is reported shown.
    void SetTutorialShown() override {}
    void ResetTutorial() {}
    // Does not depend on the stored event: even with an active event set, the answer is that it
    // has ended.
    bool HasPartnersEnded() const override { return true; }
    Engine::Ref<Engine::SceneObject> LobbyButton() const override { return lobbyButton_; }
    void SetLobbyButton(Engine::Ref<Engine::SceneObject> button) override { lobbyButton_ = button; }
    Tasks::Task<InvitesPage> GetPartnershipInvites(std::string, Tasks::CancellationToken) override;
    Tasks::Task<SuggestionsPage> GetPartnersSuggestions(std::string, Tasks::CancellationToken) override;
    Tasks::Task<bool> AcceptPartnerInvite(std::string, bool, Tasks::CancellationToken) override;
    void DeclinePartnerInvite(const std::string&, bool) override;
    Rx::Observable<Rx::Unit> GetEventData() override;
    Tasks::Task<> ShowPendingRewards(std::string) override;
    Tasks::Task<> CollectMainReward(std::string) override;
    void SetSeenPartnersScore(const std::string&) override;
    int GetSeenPartnersScore(const std::string&) const override;
    bool IsCompleted() const override;
    bool IsUnlockableFromCurrentEvent(int) const override;
    Reward GetMainReward() const override;
    Tasks::Task<std::optional<Application::PartnersGameResult>> PlayGame(std::string, std::string,
                                                                         int) override;
    // The play of a collab at a bet, as the stub's own form.
    Tasks::Task<std::optional<Application::PartnersGameResult>> PlayGame(std::string collabId, int bet);
    Rx::Observable<Status> GetEventStatus();
    Rx::Observable<Status> GetEventStatus(Tasks::CancellationToken token);
    // Returns a copy, so changing the result does not alter the stored list; the same goes for
    // Bets().
    std::vector<int> PossibleWins() const override { return possibleWins_; }
    void SetPossibleWins(std::vector<int> wins) { possibleWins_ = std::move(wins); }
    std::vector<int> Bets() const override { return bets_; }
    void SetBets(std::vector<int> bets) { bets_ = std::move(bets); }
    // A read-only view of tokens_. Nothing in this class writes the property, so its value stays
    // at the initial 0, whatever SetTokensForBet stores.
    Rx::ReadOnlyReactiveProperty<int> Tokens() const override { return tokens_; }
    int TokensForBet() const override { return tokensForBet_; }
    void SetTokensForBet(int tokens) { tokensForBet_ = tokens; }

private:
    Event activeEvent_;
    bool showTutorial_ = false;
    Status eventStatus_;
    Core::Event<const Api::PartnersEventStatusResponse&> eventStatusChanged_;
    Engine::Ref<Engine::SceneObject> lobbyButton_;
    std::vector<int> possibleWins_;
    std::vector<int> bets_;
    Rx::ReactiveProperty<int> tokens_{0};
    int tokensForBet_ = 0;
};

}  // namespace Tovak::Mock
