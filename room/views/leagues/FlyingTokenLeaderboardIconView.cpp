/*
 * Shows a leaderboard icon in its active or inactive state, each with its own timer, and can move
 * the icon onto a marker elsewhere in the scene. Refresh recomputes the whole state from the
 * config and the service, at start and on each leaderboard update, so no earlier state has to be
 * remembered.
 */
#include "room/views/leagues/FlyingTokenLeaderboardIconView.h"

#include "framework/Config.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Application::Views {

using Framework::Config;

void FlyingTokenLeaderboardIconView::OnStart() {
    ADisposableView::OnStart();
    // Refreshed before connecting, so the icon is right without waiting for an update.
    Refresh();
    if (_leaderboardService) {
        *_updated = _leaderboardService->LeaderboardsUpdated().Connect([this] { Refresh(); });
    }
}

void FlyingTokenLeaderboardIconView::OnDestroy() {
    _updated->Disconnect();
    ADisposableView::OnDestroy();
}

void FlyingTokenLeaderboardIconView::Refresh() {
    // Without a service the leaderboard counts as unlocked.
    const bool locked = _leaderboardService != nullptr && _leaderboardService->IsLocked();
    const bool active = Config::IsLeaderboardActive();
    const bool enabled = Config::IsLeaderboardEnabled();
    const Core::DateTime end = Config::NextLeagueDateEnd().value_or(Core::DateTime());
    if (EventIconTimerView* timer = _eventIconActiveTimer.Get()) {
        timer->SetEndTime(end);
        timer->SetTimerActive(active && !locked && enabled);
    }
    if (EventIconTimerView* timer = _eventIconInactiveTimer.Get()) {
        // The active timer runs to the league's end, this one to the end of rewarding: a league
        // ending at 12:00 with two hours of rewarding gives 14:00.
        timer->SetEndTime(end + Config::LeagueRewardingTime());
        timer->SetTimerActive(!active && !locked && enabled);
    }
    // The lock and the enabled setting affect the timers alone; the visible state follows only
    // whether the leaderboard is active.
    Framework::SafeSetActive(_activeState, active);
    Framework::SafeSetActive(_inactiveState, !active);
}

// Places this object where the marker appears on screen, going through screen points because the
// two may be drawn by different cameras. Without a world or a marker it stays where it is.
void FlyingTokenLeaderboardIconView::FixCurrentPosition() {
    Engine::World* world = Object().World();
    FlyingTokenLeaderboardIconTarget* marker =
        world != nullptr ? world->FindObjectOfType<FlyingTokenLeaderboardIconTarget>() : nullptr;
    if (marker == nullptr) {
        return;
    }
    // Screen-space canvases have no camera: their positions are screen points already.
    const Engine::Vector3 markerPosition = marker->Object().Transform().Position();
    Engine::Camera* markerCamera = marker->CurrentCamera();
    const Engine::Vector3 screen = markerCamera != nullptr ? markerCamera->WorldToScreenPoint(markerPosition)
                                                           : markerPosition;
    Engine::Camera* ownCamera = _currentCamera.Get();
    Object().Transform().SetPosition(ownCamera != nullptr ? ownCamera->ScreenToWorldPoint(screen) : screen);
}

}  // namespace Tovak::Application::Views
