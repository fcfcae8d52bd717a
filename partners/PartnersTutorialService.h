#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "partners/contracts/PartnersViewModelEvents.h"
#include "platform/di/Declarations.h"

namespace Tovak::Api {
class BasePlayerInfo;
}  // namespace Tovak::Api

namespace Tovak::Application {

// Wraps the bound partners model. While the wrapped model asks for the onboarding, the calls the tutorial
// walks through (invites, accepting a partner, the wheel) are answered at once from a fixed event held in
// memory, sending nothing; every other member, and every member once the onboarding was shown, goes to the
// wrapped model. The wrapped model's events reach this one's subscribers unchanged. Main thread only.
class PartnersTutorialService final : public PartnersViewModelEvents {
public:
    using Dependencies = Di::Dependencies<IPartnersViewModel>;

    static constexpr int TutorialField = 10;
    static constexpr int TutorialTokensForBet = 20;
    static constexpr int TutorialTokens = 1000;
    static constexpr const char* TutorialCollabId = "tutorial";

    explicit PartnersTutorialService(std::shared_ptr<IPartnersViewModel> partnersViewModel);
    ~PartnersTutorialService() override;
    PartnersTutorialService(const PartnersTutorialService&) = delete;
    PartnersTutorialService& operator=(const PartnersTutorialService&) = delete;

    Event ActiveEvent() const override;
    bool ShowTutorial() const override { return _partnersViewModel->ShowTutorial(); }
    void SetTutorialShown() override { _partnersViewModel->SetTutorialShown(); }
    bool HasPartnersEnded() const override { return _partnersViewModel->HasPartnersEnded(); }
    Engine::Ref<Engine::SceneObject> LobbyButton() const override {
        return _partnersViewModel->LobbyButton();
    }
    void SetLobbyButton(Engine::Ref<Engine::SceneObject> button) override {
        _partnersViewModel->SetLobbyButton(button);
    }
    Tasks::Task<InvitesPage> GetPartnershipInvites(std::string lastEvaluatedKey,
                                                   Tasks::CancellationToken token) override;
    Tasks::Task<SuggestionsPage> GetPartnersSuggestions(std::string lastEvaluatedKey,
                                                        Tasks::CancellationToken token) override;
    Tasks::Task<bool> AcceptPartnerInvite(std::string id, bool isInvitation,
                                          Tasks::CancellationToken token) override;
    void DeclinePartnerInvite(const std::string& id, bool isInvitation) override {
        _partnersViewModel->DeclinePartnerInvite(id, isInvitation);
    }
    Rx::Observable<Rx::Unit> GetEventData() override { return _partnersViewModel->GetEventData(); }
    Tasks::Task<> ShowPendingRewards(std::string collabId) override;
    Tasks::Task<> CollectMainReward(std::string rewardId) override {
        return _partnersViewModel->CollectMainReward(std::move(rewardId));
    }
    void SetSeenPartnersScore(const std::string& collabId) override {
        _partnersViewModel->SetSeenPartnersScore(collabId);
    }
    int GetSeenPartnersScore(const std::string& collabId) const override {
        return _partnersViewModel->GetSeenPartnersScore(collabId);
    }
    bool IsCompleted() const override { return _partnersViewModel->IsCompleted(); }
    bool IsUnlockableFromCurrentEvent(int unlockableId) const override {
        return _partnersViewModel->IsUnlockableFromCurrentEvent(unlockableId);
    }
    Reward GetMainReward() const override { return _partnersViewModel->GetMainReward(); }
    Tasks::Task<std::optional<PartnersGameResult>> PlayGame(std::string partnerId, std::string collabId,
                                                            int betMult) override;
    std::vector<int> PossibleWins() const override;
    std::vector<int> Bets() const override;
    Rx::ReadOnlyReactiveProperty<int> Tokens() const override;
    int TokensForBet() const override;

    // The model it wraps.
    const std::shared_ptr<IPartnersViewModel>& WrappedModel() const { return _partnersViewModel; }

    // The fixed tutorial event: four empty collabs on the five tutorial milestones, and the grand prize.
    static Api::PartnersEventResponse MakeTutorialEvent(std::string eventId);

private:
    Event _activeEvent;
    std::shared_ptr<IPartnersViewModel> _partnersViewModel;
    std::shared_ptr<Api::BasePlayerInfo> _tutorialPartner;
    std::vector<int> _tutorialWins;
    std::vector<int> _tutorialBets;
    Rx::ReactiveProperty<int> _tokens{TutorialTokens};
    // The forwarding handlers on the wrapped model's events, removed with the decorator.
    std::vector<Core::EventConnection> forwarded_;
};

}  // namespace Tovak::Application
