/*
 * Drives the league feature from two inputs, the player's level and newly won league points, and
 * answers with events. Initialize loads the stored tutorial flag and then follows the level; while
 * that flag is set, reaching the unlock level or winning points leads to an event held back until
 * the pop-ups are gone. SetTutorialShowed clears the flag, which silences both paths. Leaderboard
 * requests go to the API service, and fresh settings land in the shared Config before listeners
 * are told.
 */
#include "room/LeaderboardService.h"

#include <exception>
#include <functional>
#include <optional>

#include "framework/Config.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"

namespace Tovak::Application {

LeaderboardService::LeaderboardService(std::shared_ptr<Net::IApplicationApiService> applicationApiService,
                                       std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                                       std::shared_ptr<Framework::IOverlayPopUpViewModel> overlayPopUpViewModel,
                                       std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage)
    : _applicationApiService(std::move(applicationApiService)),
      _inventoryViewModel(std::move(inventoryViewModel)),
      _overlayPopUpViewModel(std::move(overlayPopUpViewModel)),
      _keyValueStorage(std::move(keyValueStorage)) {}

LeaderboardService::~LeaderboardService() = default;

void LeaderboardService::Initialize() {
    AService::Initialize();
    // The flag has to be loaded before the level is followed, because UpdateLevel reads it and a
    // subscription may deliver the current level at once.
    _leaderboardStorageData = _keyValueStorage->Load<LeaderboardStorageData>(NeedToShowInfoDataStorageKey)
                                  .value_or(LeaderboardStorageData{});
    DisposeWithService->Add(_inventoryViewModel->Level().Subscribe([this](int level) { UpdateLevel(level); }));
}

// The unlock level itself is open: with an unlock level of 10, level 9 is locked and level 10 is
// not.
bool LeaderboardService::IsLocked() const {
    return _inventoryViewModel->Level().Value() < Framework::Config::LeagueLevelUnlock();
}

Rx::Observable<std::shared_ptr<Api::LeaderboardResponse>> LeaderboardService::GetLeaderboard(
    Api::LeaderboardLeagueType league) {
    return _applicationApiService->GetLeaderboard(league);
}

void LeaderboardService::UpdateLeaderboardInfo() {
    // The answer touches the service, so the request ends with it.
    DisposeWithService->Add(_applicationApiService->UpdateLeaderboardInfo().Subscribe(
        [this](const std::shared_ptr<Api::LeaderboardInfoResponse>& response) {
            // An answer without information still reaches Config, as null, and still raises the
            // event; a failed request does neither and is only logged.
            Framework::Config::FillLeaderboardInformation(response != nullptr && response->has_info()
                                                              ? &response->info()
                                                              : nullptr);
            leaderboardsUpdated_.Raise();
        },
        [](std::exception_ptr error) { Framework::Log::Error(error); }, [] {}));
}

void LeaderboardService::SetTutorialShowed() {
    // The copy in memory changes first, so IsNeedToShowTutorial answers false from here on without
    // reading the storage again.
    _leaderboardStorageData.IsNeedToShowTutorial = false;
    _keyValueStorage->Store(NeedToShowInfoDataStorageKey, std::optional(_leaderboardStorageData));
}

void LeaderboardService::LeaguePointsAcquired() {
    if (!_leaderboardStorageData.IsNeedToShowTutorial) {
        return;
    }
    RaiseAfterPopUps([this] {
        // Set before the event, so a listener that asks IsTutorialTriggered while handling it
        // already gets true.
        _isTutorialTriggered = true;
        triggerTutorial_.Raise();
    });
}

void LeaderboardService::UpdateLevel(int level) {
    if (!_leaderboardStorageData.IsNeedToShowTutorial || _isAlreadyUnlocked) {
        return;
    }
    if (level < Framework::Config::LeagueLevelUnlock()) {
        return;
    }
    // Set before the wait and not when the event is raised; otherwise a further level gained
    // behind an open pop-up would queue a second announcement. With an unlock level of 10, the
    // levels 9, 10 and 11 start one wait, at 10.
    _isAlreadyUnlocked = true;
    RaiseAfterPopUps([this] { unlockFeature_.Raise(); });
}

// Take(1) ends the wait after its first signal, so each call raises at most once even if pop-ups
// open and close again later.
void LeaderboardService::RaiseAfterPopUps(std::function<void()> raise) {
    DisposeWithService->Add(_overlayPopUpViewModel->WaitForAllPopUps().Take(1).Subscribe(
        [raise = std::move(raise)](Rx::Unit) { raise(); },
        [](std::exception_ptr error) { Framework::Log::Error(error); }, [] {}));
}

}  // namespace Tovak::Application
