#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ADisposableService.h"
#include "partners/PartnersLocalSave.h"
#include "partners/contracts/PartnersViewModelEvents.h"
#include "partners/simulation/PartnersSimulationRules.h"
#include "platform/core/Liveness.h"
#include "platform/core/Random.h"
#include "platform/di/Declarations.h"
#include "platform/rx/Disposable.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace Tovak::Framework {
class IImageService;
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Mock {

// The partners event played against itself, for the test scenes and the local back end: a made-up event,
// made-up invites and suggestions, a weighted wheel and rewards granted in memory, each answer after a short
// random delay on the frame loop. The delays ignore the caller's cancellation, as the event does, but end
// with the service. The seen scores go to the same local save as the real service's. Main thread only.
class ServerlessPartnersService final : public Framework::ADisposableService,
                                        public Application::PartnersViewModelEvents {
public:
    using Interfaces = Di::Interfaces<Application::IPartnersViewModel>;
    using Dependencies = Di::Dependencies<Framework::IImageService, Framework::IKeyValueStorage>;

    static constexpr int TokensPerBet = 20;
    static constexpr int StartTokens = 50;
    static constexpr int InvitesCount = 4;
    static constexpr int SuggestionsCount = 10;

    ServerlessPartnersService(std::shared_ptr<Framework::IImageService> imageService,
                              std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage);
    // With a seeded random source, for repeatable runs.
    ServerlessPartnersService(std::shared_ptr<Framework::IImageService> imageService,
                              std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
                              std::uint64_t seed);
    ~ServerlessPartnersService() override;

    void Dispose() override;

    Event ActiveEvent() const override { return _partnersEvent; }
    bool ShowTutorial() const override { return false; }
    void SetTutorialShown() override {}
    bool HasPartnersEnded() const override { return _partnersEvent == nullptr; }
    Engine::Ref<Engine::SceneObject> LobbyButton() const override { return lobbyButton_; }
    void SetLobbyButton(Engine::Ref<Engine::SceneObject> button) override { lobbyButton_ = button; }
    Tasks::Task<InvitesPage> GetPartnershipInvites(std::string lastEvaluatedKey,
                                                   Tasks::CancellationToken token) override;
    Tasks::Task<SuggestionsPage> GetPartnersSuggestions(std::string lastEvaluatedKey,
                                                        Tasks::CancellationToken token) override;
    Tasks::Task<bool> AcceptPartnerInvite(std::string id, bool isInvitation,
                                          Tasks::CancellationToken token) override;
    void DeclinePartnerInvite(const std::string& id, bool isInvitation) override;
    Rx::Observable<Rx::Unit> GetEventData() override { return Rx::Observable<>::ReturnUnit(); }
    Tasks::Task<> ShowPendingRewards(std::string collabId) override;
    Tasks::Task<> CollectMainReward(std::string rewardId) override;
    void SetSeenPartnersScore(const std::string& collabId) override;
    int GetSeenPartnersScore(const std::string& collabId) const override;
    bool IsCompleted() const override;
    bool IsUnlockableFromCurrentEvent(int) const override { return false; }
    Reward GetMainReward() const override;
    Tasks::Task<std::optional<Application::PartnersGameResult>> PlayGame(std::string partnerId,
                                                                         std::string collabId,
                                                                         int betMult) override;
    std::vector<int> PossibleWins() const override;
    std::vector<int> Bets() const override { return _bets; }
    Rx::ReadOnlyReactiveProperty<int> Tokens() const override { return _tokens; }
    int TokensForBet() const override { return TokensPerBet; }

    bool HasActiveEvent() const { return _partnersEvent != nullptr; }
    const Application::PartnersLocalSave& LocalSave() const { return _localSave; }
    const std::vector<Api::BasePlayerInfo>& PartnershipInvites() const { return _partnershipInvites; }
    const std::vector<Api::BasePlayerInfo>& PartnershipSuggestions() const { return _partnershipSuggestions; }
    const std::vector<std::string>& PendingRewards() const { return _pendingRewards; }
    void SetBets(std::vector<int> bets) { _bets = std::move(bets); }

private:
    void LoadLocalSave();
    Api::PartnersCollab* FindCollab(const std::string& collabId) const;
    // Waits the answer delay on the frame loop, until the service ends.
    Tasks::Task<> Wait();
    Tasks::Task<InvitesPage> Invites();
    Tasks::Task<SuggestionsPage> Suggestions();
    Tasks::Task<bool> Accept(std::string id);
    Tasks::Task<> CollectPending(std::string collabId);
    Tasks::Task<> CollectMain();
    Tasks::Task<std::optional<Application::PartnersGameResult>> Play(std::string collabId, int betMult);

    // The event's own draws (the event, its players, the wheel, the reward ids), in the order the local
    // back end's partners area draws them on the same seed.
    Core::Random random_;
    // The draws of the simulation alone: answer delays, the lists' coin tosses and the grand prizes.
    mutable Core::Random timing_;
    std::shared_ptr<Framework::IKeyValueStorage> _keyValueStorage;
    Engine::Ref<Engine::SceneObject> lobbyButton_;
    Application::PartnersLocalSave _localSave;
    std::vector<int> _bets{1, 5};
    Event _partnersEvent;
    std::vector<PartnersSimulationRules::WheelField> _wheelValues;
    Rx::ReactiveProperty<int> _tokens{StartTokens};
    std::vector<Api::BasePlayerInfo> _partnershipInvites;
    std::vector<Api::BasePlayerInfo> _partnershipSuggestions;
    std::vector<std::string> _pendingRewards;
    Rx::Disposable profileImages_;
    Tasks::CancellationTokenSource cancellation_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Mock
