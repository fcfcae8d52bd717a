#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ADisposableService.h"
#include "partners/PartnersLocalSave.h"
#include "partners/contracts/PartnersViewModelEvents.h"
#include "platform/core/DateTime.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace Tovak::Api {
class EventsStatusResponse;
class PartnersPlayGameResponse;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IGenericPopUpViewModel;
class IImageService;
class IKeyValueStorage;
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IEventStatusService;
class IPartnersApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IRewardViewModel;
class IStoreService;

// The session's model of the partners event, over the partners endpoints, the shared events status and the
// reward hub. The server decides every play: points, tokens and reward ids change only on its answer, and a
// play whose outcome is unknown reloads the event. Everything it starts ends with it. Main thread only.
class PartnersService final : public Framework::ADisposableService, public PartnersViewModelEvents {
public:
    static constexpr int TotalCollabs = 4;
    // The onboarding-seen request: attempts in all.
    static constexpr int TutorialShownAttempts = 4;
    // The server's error codes that have a text of their own, and the one an accept passes on.
    static constexpr int PlayerNotFoundCode = 39;

    void Init(std::shared_ptr<Net::IPartnersApiService> partnersApiService,
              std::shared_ptr<IRewardViewModel> rewardViewModel,
              std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreenViewModel,
              std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
              std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
              std::shared_ptr<Framework::IImageService> imageService,
              std::shared_ptr<Net::IEventStatusService> eventStatusService,
              std::shared_ptr<IStoreService> storeService);
    using Interfaces = Di::Interfaces<IPartnersViewModel>;
    using Level = Di::Level<PartnersService>;
    using Injection = Di::Method<&PartnersService::Init>;

    PartnersService();
    ~PartnersService() override;

    void Initialize() override;
    void Dispose() override;

    Event ActiveEvent() const override { return activeEvent_; }
    bool ShowTutorial() const override;
    void SetTutorialShown() override;
    bool HasPartnersEnded() const override;
    Engine::Ref<Engine::SceneObject> LobbyButton() const override { return lobbyButton_; }
    void SetLobbyButton(Engine::Ref<Engine::SceneObject> button) override { lobbyButton_ = button; }
    Tasks::Task<InvitesPage> GetPartnershipInvites(std::string lastEvaluatedKey,
                                                   Tasks::CancellationToken token) override;
    Tasks::Task<SuggestionsPage> GetPartnersSuggestions(std::string lastEvaluatedKey,
                                                        Tasks::CancellationToken token) override;
    Tasks::Task<bool> AcceptPartnerInvite(std::string id, bool isInvitation,
                                          Tasks::CancellationToken token) override;
    void DeclinePartnerInvite(const std::string& id, bool isInvitation) override;
    Rx::Observable<Rx::Unit> GetEventData() override;
    Tasks::Task<> ShowPendingRewards(std::string collabId) override;
    Tasks::Task<> CollectMainReward(std::string rewardId) override;
    void SetSeenPartnersScore(const std::string& collabId) override;
    int GetSeenPartnersScore(const std::string& collabId) const override;
    bool IsCompleted() const override;
    bool IsUnlockableFromCurrentEvent(int unlockableId) const override;
    Reward GetMainReward() const override;
    Tasks::Task<std::optional<PartnersGameResult>> PlayGame(std::string partnerId, std::string collabId,
                                                            int betMult) override;
    std::vector<int> PossibleWins() const override;
    std::vector<int> Bets() const override;
    Rx::ReadOnlyReactiveProperty<int> Tokens() const override { return tokens_; }
    int TokensForBet() const override;

    // Ended: no status, no end time, an end before `utcNow`, or an end time that is no date (logged).
    static bool CalculateHasPartnersEnded(const Api::EventsStatusResponse* status, Core::DateTime utcNow);
    // The text the player sees for a server error code, or none for the server's own detail.
    static std::optional<std::string> ErrorCodeMessage(int code);
    // 1 to 4 for the partner's slot, -1 when the partner is in none.
    int GetPlayerSlotNumber(const std::string& playerId) const;

private:
    void OnEventStatusChanged(const Api::EventsStatusResponse* status);
    Tasks::Task<> SendTutorialShown(Tasks::CancellationToken token);
    Tasks::Task<> LoadEvent();
    void LoadData();
    void SaveData();
    Tasks::Task<InvitesPage> FetchInvites(std::string lastEvaluatedKey, Tasks::CancellationToken token);
    Tasks::Task<SuggestionsPage> FetchSuggestions(std::string lastEvaluatedKey,
                                                  Tasks::CancellationToken token);
    Tasks::Task<bool> Accept(std::string id, bool isInvitation, Tasks::CancellationToken token);
    Tasks::Task<> CollectPending(std::string collabId);
    Tasks::Task<> CollectMain(std::string rewardId);
    Tasks::Task<std::optional<PartnersGameResult>> Play(std::string partnerId, std::string collabId,
                                                        int betMult);
    // Takes the server's answer to a play into the collab; checks the answer before changing anything.
    PartnersGameResult ApplyPlay(const std::string& partnerId, const std::string& collabId, int betMult,
                                 const Api::PartnersPlayGameResponse& reply);
    void SendPartnerInviteAnalytics(const std::string& id, bool isInvitation) const;
    Api::PartnersCollab* FindCollab(const std::string& collabId) const;
    // Logs the failure and shows its pop-up, without waiting for it.
    void HandleException(const std::exception_ptr& error, const std::string& caller);
    void ShowPopUp(Rx::Observable<Rx::Unit> popUp);
    Tasks::CancellationToken ServiceToken() const { return cancellation_.Token(); }
    bool IsCancelled() const { return cancellation_.IsCancellationRequested(); }

    std::shared_ptr<Net::IPartnersApiService> _partnersApiService;
    std::shared_ptr<IRewardViewModel> _rewardViewModel;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _loadingScreenViewModel;
    std::shared_ptr<Framework::IKeyValueStorage> _keyValueStorage;
    std::shared_ptr<Framework::IGenericPopUpViewModel> _genericPopUpViewModel;
    std::shared_ptr<Framework::IImageService> _imageService;
    std::shared_ptr<Net::IEventStatusService> _eventStatusService;
    std::shared_ptr<IStoreService> _storeService;
    std::optional<PartnersLocalSave> _localSave;
    std::optional<bool> _hasPartnersEnded;
    Rx::ReactiveProperty<int> tokens_{0};
    Engine::Ref<Engine::SceneObject> lobbyButton_;
    Event activeEvent_;
    bool _wasTutorialShown = false;
    Core::EventConnection statusChanged_;
    // Cancelled at Dispose; its token then stays cancelled, so nothing starts after it.
    Tasks::CancellationTokenSource cancellation_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
