#pragma once

#include <memory>

#include "framework/ADisposableService.h"
#include "framework/logging/Log.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"
#include "room/contracts/ILeaderboardService.h"

namespace Tovak::Mock {

// The leagues of the test scenes: unlocked, no tutorial due, no leaderboard ever answers (the request's
// stream never gives a value), and the refresh and tutorial operations log their names.
class MockLeaderboardService final : public Framework::ADisposableService,
                                     public Application::ILeaderboardService {
public:
    static constexpr Core::ClassTag CallerClass{"MockLeaderboardService"};
    using Interfaces = Di::Interfaces<Application::ILeaderboardService>;

    Core::Event<>& LeaderboardsUpdated() override { return leaderboardsUpdated_; }
    Core::Event<>& TriggerTutorial() override { return triggerTutorial_; }
    Core::Event<>& UnlockFeature() override { return unlockFeature_; }
    bool IsLocked() const override { return false; }
    bool IsNeedToShowTutorial() const override { return false; }
    bool IsTutorialTriggered() const override { return false; }
    Rx::Observable<std::shared_ptr<Api::LeaderboardResponse>> GetLeaderboard(
        Api::LeaderboardLeagueType) override {
        return Rx::Observable<>::Never<std::shared_ptr<Api::LeaderboardResponse>>();
    }
    void UpdateLeaderboardInfo() override { Framework::Log::WhoCalledMe(CallerClass); }
    void SetTutorialShowed() override { Framework::Log::WhoCalledMe(CallerClass); }
    void LeaguePointsAcquired() override { Framework::Log::WhoCalledMe(CallerClass); }

private:
    Core::Event<> leaderboardsUpdated_;
    Core::Event<> triggerTutorial_;
    Core::Event<> unlockFeature_;
};

}  // namespace Tovak::Mock
