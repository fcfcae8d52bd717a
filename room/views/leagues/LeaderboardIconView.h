#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/views/ADisposableView.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/ILeaderboardService.h"
#include "room/contracts/popups/IRoomPopUps.h"

namespace Tovak::Application::Views {

// The lobby's league icon: the week running or over with a countdown for each, the lock and its level, the
// tap that opens the league pop-up (after the player's league and the pending rewards are fetched and a
// pending league change shown; a tap while that runs starts nothing), the first-time tutorial's hand and
// the feature-unlock highlight. A countdown's end refreshes the league settings, at most once a minute (an
// end already past waits out the minute); the end of the rewarding phase also hands the week's rewards to
// the reward flow.
class LeaderboardIconView : public Framework::ADisposableView {
public:
    static constexpr double TutorialHandDelaySeconds = 1;
    static constexpr double TutorialOpenDelaySeconds = 3;
    static constexpr double HighlightDelaySeconds = 1;
    static constexpr double RefreshIntervalSeconds = 60;

    Engine::Ref<Engine::Button> _openPopupButton;
    Engine::Ref<EventIconTimerView> _eventIconActiveTimer;
    Engine::Ref<EventIconTimerView> _eventIconInactiveTimer;
    Engine::Ref<Engine::SceneObject> _activeState;
    Engine::Ref<Engine::SceneObject> _inactiveState;
    Engine::Ref<Engine::SceneObject> _lockedState;
    Engine::Ref<Engine::SceneObject> _handAnimation;
    Engine::Ref<Engine::Animation> _lockedStateAnimation;
    Engine::Ref<Engine::Animation> _lockedAnimation;
    Engine::Ref<Engine::Label> _lockedStateText;
    Engine::Ref<Engine::Label> _lockedAnimatedStateText;
    std::string _lockedStateTextFormat = "Unlocks at Level {0}";
    Engine::Ref<Engine::SceneObject> _iconContent;
    Engine::Ref<Engine::SceneObject> _featureUnlockHighlight;
    Engine::Ref<Engine::Button> _featureUnlockHighlightButton;
    using Level = Di::Level<LeaderboardIconView, Framework::ADisposableView>;
    using References = Engine::References<
        &LeaderboardIconView::_openPopupButton, &LeaderboardIconView::_eventIconActiveTimer,
        &LeaderboardIconView::_eventIconInactiveTimer, &LeaderboardIconView::_activeState,
        &LeaderboardIconView::_inactiveState, &LeaderboardIconView::_lockedState, &LeaderboardIconView::_handAnimation,
        &LeaderboardIconView::_lockedStateAnimation, &LeaderboardIconView::_lockedAnimation,
        &LeaderboardIconView::_lockedStateText, &LeaderboardIconView::_lockedAnimatedStateText,
        &LeaderboardIconView::_iconContent, &LeaderboardIconView::_featureUnlockHighlight,
        &LeaderboardIconView::_featureUnlockHighlightButton>;

    void Init(
        std::shared_ptr<ILeaderboardService> leaderboardService,
        std::shared_ptr<Framework::IOverlayPopUpViewModel> overlayPopUpViewModel,
        std::shared_ptr<IRoomPopUps> roomPopUps, std::shared_ptr<IRewardViewModel> rewardViewModel,
        std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreenViewModel,
        std::shared_ptr<IFeaturesUnlockService> featuresUnlockService,
        std::shared_ptr<IPostTutorialService> postTutorialService);
    using Injection = Di::Method<&LeaderboardIconView::Init>;

    // The two flags of this run of the app, shared by every icon: the tutorial started, the pop-up opened.
    static bool IsPopupTutorialStarted() { return _isPopupTutorialStarted; }
    static bool IsPopupAlreadyOpened() { return _isPopupAlreadyOpened; }
    // A new run, for tests.
    static void ResetRunFlags();

    void LeaderboardUpdate();
    void OnOpenPopupClick();
    bool IsOpening() const { return _isOpening; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void TimerEnd();
    void InactiveTimerEnd();
    // Runs the refresh now, or once the minute since the last one from a countdown end has passed.
    void RefreshFromCountdown(bool withRewards);
    void RunCountdownRefresh(bool withRewards);
    void StartTutorial();
    void UnlockFeatureAnimation();
    void ShowFeatureUnlockAnimation();
    void FinishFeatureUnlock();
    void SetAnimatorState(int state);

    static bool _isPopupTutorialStarted;
    static bool _isPopupAlreadyOpened;

    std::shared_ptr<ILeaderboardService> _leaderboardService;
    std::shared_ptr<Framework::IOverlayPopUpViewModel> _overlayPopUpViewModel;
    std::shared_ptr<IRoomPopUps> _roomPopUps;
    std::shared_ptr<IRewardViewModel> _rewardViewModel;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreenViewModel;
    std::shared_ptr<IFeaturesUnlockService> _featuresUnlockService;
    std::shared_ptr<IPostTutorialService> _postTutorialService;
    bool _featureUnlockAnimations = false;
    bool _isNewLobby = false;
    bool _isOpening = false;
    bool _listensForShowIcon = false;
    Engine::Ref<Engine::Animator> _animator;
    std::optional<Core::DateTime> _lastCountdownRefresh;
    bool _pendingWithRewards = false;
    bool _refreshScheduled = false;
    Engine::NotCopied<Rx::SerialDisposable> _inactiveTimerDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _openRun;
    Engine::NotCopied<Rx::SerialDisposable> _pendingRefresh;
    Engine::NotCopied<Rx::SerialDisposable> _tutorialDelay;
    // The wait for the lobby's pop-ups before a tutorial triggered while no icon was up.
    Engine::NotCopied<Rx::SerialDisposable> _pendingTutorial;
    Engine::NotCopied<Rx::SerialDisposable> _highlightDelay;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::Application::Views
