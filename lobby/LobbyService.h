#pragma once

#include <memory>
#include <string>

#include "app/contracts/AClosableSceneService.h"
#include "framework/contracts/TutorialState.h"
#include "lobby/LobbyServiceDependencies.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "platform/core/CallerName.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application {

class LobbyHandle;

// The lobby scene's service, living exactly as long as the scene. On start it marks the log context as the
// lobby, starts the 15 s refresh and the online counter, follows the app's pauses and the deep-link actions,
// and runs the start-up chain one frame later: CRM and referral data, the event refresh, the loading screens
// down, the first-entry pop-ups, then the tutorial decision (tutorial, guidance, reward sequence or plain
// play). It is the view model of the lobby's views and, between a reward sequence's end and a room entry,
// the back key's closable. Main thread only.
class LobbyService final : public AClosableSceneService, public ILobbyViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"LobbyService"};
    // The refresh period in seconds.
    static constexpr int LobbyUpdateInterval = 15;
    static constexpr int OnlineCounterIntervalMilliseconds = 3000;
    // A resume later than this after the pause starts the application over.
    static constexpr double LongPauseSeconds = 600;

    explicit LobbyService(LobbyServiceDependencies dependencies);
    ~LobbyService() override;

    void Initialize() override;
    void Dispose() override;
    // The back key: the exit pop-up, whose confirmation quits.
    void Close() override;

    // ILobbyViewModel
    Core::Event<bool>& PlayGameAllowed() override { return playGameAllowed_; }
    Core::Event<const std::string&>& ToastMessageShowing() override { return toastMessageShowing_; }
    void PlayGame(int roomIndex) override;
    void PlayGame(const std::string& roomId) override;
    void OpenStore() override;
    void ShowToastMessage(const std::string& message) override { toastMessageShowing_.Raise(message); }

private:
    Tasks::Task<> StartUpChain(Tasks::CancellationToken token);
    Tasks::Task<> ShowWelcomeBonus(Tasks::CancellationToken token);
    Tasks::Task<> ShowInviteePopup(Tasks::CancellationToken token);
    Tasks::Task<> ShowFriendsPopup(Tasks::CancellationToken token);
    Tasks::Task<> DeepLinkActions(Tasks::CancellationToken token);
    void FinishLoading();
    void TutorialStart();
    void StartPostTutorial();
    void ClaimRewards();
    // The golden ball drop's configuration, which the reward sequence fetches, fetched alone for a lobby
    // past the tutorial that skips the sequence, so the event's buttons show there too.
    void FetchGoldenBallConfig();
    void UpdateLobby();
    void OnApplicationPause(bool isPaused);
    void OnTutorialStateChanged(Framework::TutorialState state);
    bool CheckStartGameBeforeOpenRoom(const std::string& gameId);
    void StartRoomEntry(const std::string& gameId);
    void SaveClientPlayerData();
    bool IsInternetReachable() const;
    LobbyChainParts ChainParts() const;

    std::shared_ptr<const LobbyServiceDependencies> deps_;
    std::shared_ptr<LobbyHandle> handle_;
    Core::Event<bool> playGameAllowed_;
    Core::Event<const std::string&> toastMessageShowing_;
    // When the application was last paused; the earliest date until the first pause.
    Core::DateTime _pauseTime = Core::DateTime::MinValue();
};

}  // namespace Tovak::Application
