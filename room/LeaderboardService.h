#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/AService.h"
#include "platform/core/Event.h"
#include "room/LeaderboardStorageData.h"
#include "room/contracts/ILeaderboardService.h"

namespace Tovak::Framework {
class IInventoryViewModel;
class IKeyValueStorage;
class IOverlayPopUpViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

// The session's league hub (see ILeaderboardService). It follows the player's level for the unlock, which
// it announces once per service life while the tutorial is due; every wait for the open pop-ups and every
// settings request ends with the service. Main thread only.
class LeaderboardService : public Framework::AService, public ILeaderboardService {
public:
    static constexpr std::string_view NeedToShowInfoDataStorageKey = "NeedToShowLeaderboardData";

    LeaderboardService(std::shared_ptr<Net::IApplicationApiService> applicationApiService,
                       std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                       std::shared_ptr<Framework::IOverlayPopUpViewModel> overlayPopUpViewModel,
                       std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage);
    ~LeaderboardService() override;

    void Initialize() override;

    Core::Event<>& LeaderboardsUpdated() override { return leaderboardsUpdated_; }
    Core::Event<>& TriggerTutorial() override { return triggerTutorial_; }
    Core::Event<>& UnlockFeature() override { return unlockFeature_; }
    bool IsLocked() const override;
    bool IsNeedToShowTutorial() const override { return _leaderboardStorageData.IsNeedToShowTutorial; }
    Rx::Observable<std::shared_ptr<Api::LeaderboardResponse>> GetLeaderboard(
        Api::LeaderboardLeagueType league) override;
    void UpdateLeaderboardInfo() override;
    void SetTutorialShowed() override;
    void LeaguePointsAcquired() override;
    bool IsTutorialTriggered() const override { return _isTutorialTriggered; }

private:
    void UpdateLevel(int level);
    // Raises an event once no overlay pop-up is open, unless the service has ended by then.
    void RaiseAfterPopUps(std::function<void()> raise);

    std::shared_ptr<Net::IApplicationApiService> _applicationApiService;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<Framework::IOverlayPopUpViewModel> _overlayPopUpViewModel;
    std::shared_ptr<Framework::IKeyValueStorage> _keyValueStorage;
    LeaderboardStorageData _leaderboardStorageData;
    bool _isAlreadyUnlocked = false;
    bool _isTutorialTriggered = false;
    Core::Event<> leaderboardsUpdated_;
    Core::Event<> triggerTutorial_;
    Core::Event<> unlockFeature_;
};

}  // namespace Tovak::Application
