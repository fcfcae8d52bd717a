/*
 * Keeps the league icon in step with the league settings and runs the flows that start from it.
 * OnStart connects the countdowns, the button and the service's events to handlers;
 * LeaderboardUpdate then redraws the icon from Config, the lock and the feature-unlock step.
 * Countdown ends pass through a one-minute limit before the service is asked for fresh settings,
 * and a tap runs a chain of streams from fetching to the pop-up. Delays and chains sit in serial
 * disposables, so a new one replaces the last, and OnDestroy ends them because their callbacks
 * capture this.
 */
#include "room/views/leagues/LeaderboardIconView.h"

#include <exception>
#include <utility>
#include <vector>

#include "framework/Config.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/logging/Log.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/api/LeaderboardResponse.pb.h"

namespace Tovak::Application::Views {
namespace {

using Framework::Config;
using Steps = Framework::FeaturesUnlockSteps;
using Stream = Rx::Observable<Rx::Unit>;

Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

// One Unit once the stream has ended, with or without a value.
Stream Ended(Stream stream) {
    // SelectMany runs its next step once per value, so a stream that ended without one would skip
    // the step and one with several would repeat it.
    return Rx::Observable<>::WhenAll(std::vector<Stream>{std::move(stream)});
}

void Play(const Engine::Ref<Engine::Animation>& animation) {
    if (animation) {
        animation->Play();
    }
}

}  // namespace

// Static, so they outlive a single icon: one built later in the same run neither restarts the
// tutorial nor forgets that the pop-up was opened.
bool LeaderboardIconView::_isPopupTutorialStarted = false;
bool LeaderboardIconView::_isPopupAlreadyOpened = false;

void LeaderboardIconView::ResetRunFlags() {
    _isPopupTutorialStarted = false;
    _isPopupAlreadyOpened = false;
}

// The leaderboard service and the room pop-ups are used without a null check, so both must be
// given. The other services may be null, and the steps that need them are then left out.
void LeaderboardIconView::Init(
    std::shared_ptr<ILeaderboardService> leaderboardService,
    std::shared_ptr<Framework::IOverlayPopUpViewModel> overlayPopUpViewModel,
    std::shared_ptr<IRoomPopUps> roomPopUps, std::shared_ptr<IRewardViewModel> rewardViewModel,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreenViewModel,
    std::shared_ptr<IFeaturesUnlockService> featuresUnlockService,
    std::shared_ptr<IPostTutorialService> postTutorialService) {
    _leaderboardService = std::move(leaderboardService);
    _overlayPopUpViewModel = std::move(overlayPopUpViewModel);
    _roomPopUps = std::move(roomPopUps);
    _rewardViewModel = std::move(rewardViewModel);
    _transparentLoadingScreenViewModel = std::move(transparentLoadingScreenViewModel);
    _featuresUnlockService = std::move(featuresUnlockService);
    _postTutorialService = std::move(postTutorialService);
}

void LeaderboardIconView::OnStart() {
    ADisposableView::OnStart();
    _animator = Object().GetComponent<Engine::Animator>();
    // The absence of an Animator is what marks the new lobby. There SetAnimatorState does nothing,
    // and LeaderboardUpdate leaves the object's visibility and the lock alone during feature
    // unlock.
    _isNewLobby = !_animator;
    // The countdowns' ends are heard before the first refresh: one switched on with its end past ends at once.
    if (_eventIconActiveTimer) {
        _connections->push_back(_eventIconActiveTimer->TimerEndedEvent().Connect([this] { TimerEnd(); }));
    }
    if (_eventIconInactiveTimer) {
        _connections->push_back(_eventIconInactiveTimer->TimerEndedEvent().Connect([this] { InactiveTimerEnd(); }));
    }
    LeaderboardUpdate();
    if (_openPopupButton) {
        _connections->push_back(_openPopupButton->OnClick().Connect([this] { OnOpenPopupClick(); }));
    }
    _connections->push_back(_leaderboardService->LeaderboardsUpdated().Connect([this] { LeaderboardUpdate(); }));
    _connections->push_back(_leaderboardService->TriggerTutorial().Connect([this] { StartTutorial(); }));
    _connections->push_back(_leaderboardService->UnlockFeature().Connect([this] { UnlockFeatureAnimation(); }));
    // Points collected in a room raised the trigger where no icon heard it: the tutorial runs once the
    // lobby's pop-ups have closed.
    if (_leaderboardService->IsTutorialTriggered() && !_isPopupTutorialStarted && _overlayPopUpViewModel) {
        _pendingTutorial->Set(_overlayPopUpViewModel->WaitForAllPopUps().Take(1).Subscribe(
            [this](Rx::Unit) { StartTutorial(); }, [](std::exception_ptr) {}, [] {}));
    }
}

void LeaderboardIconView::OnDestroy() {
    // An icon destroyed while the highlight still waits for its tap reports the animation as
    // finished here, since FinishFeatureUnlock can no longer run.
    if (_featureUnlockAnimations && _featuresUnlockService) {
        _featuresUnlockService->AnimationFinish();
    }
    _connections->clear();
    _inactiveTimerDisposable->Dispose();
    _openRun->Dispose();
    _pendingRefresh->Dispose();
    _tutorialDelay->Dispose();
    _pendingTutorial->Dispose();
    _highlightDelay->Dispose();
    ADisposableView::OnDestroy();
}

// Redraws the whole icon from current settings, so it can be called again at any time. The early
// returns in the feature-unlock part skip the final animator state.
void LeaderboardIconView::LeaderboardUpdate() {
    const bool active = Config::IsLeaderboardActive();
    const bool enabled = Config::IsLeaderboardEnabled();
    // Without a next end date the default date stands in, which lies far in the past.
    const Core::DateTime end = Config::NextLeagueDateEnd().value_or(Core::DateTime());
    if (_eventIconActiveTimer && _eventIconInactiveTimer) {
        _eventIconActiveTimer->SetEndTime(end);
        // The second countdown covers the rewarding phase that follows the week: with an end at
        // 12:00 and two hours of rewarding, the first runs to 12:00 and this one to 14:00.
        _eventIconInactiveTimer->SetEndTime(end + Config::LeagueRewardingTime());
        // The end times are set before the timers are switched on, so a timer does not start on
        // its old end. At most one of the two runs, and neither does while leagues are disabled.
        _eventIconActiveTimer->SetTimerActive(active && enabled);
        _eventIconInactiveTimer->SetTimerActive(!active && enabled);
    }
    Framework::SafeSetActive(_activeState, active);
    Framework::SafeSetActive(_inactiveState, !active);
    Framework::SafeSetActive(_lockedState, _leaderboardService->IsLocked());
    Framework::SafeSetActive(_iconContent, enabled);
    // With the default format and an unlock level of 12 this gives "Unlocks at Level 12".
    const std::string locked = Core::Format(_lockedStateTextFormat, Config::LeagueLevelUnlock());
    if (_lockedStateText) {
        _lockedStateText->SetText(locked);
    }
    if (_lockedAnimatedStateText) {
        _lockedAnimatedStateText->SetText(locked);
    }
    Framework::SafeSetActive(_featureUnlockHighlight, false);
    if (Config::FeaturesUnlockEnabled() && _featuresUnlockService) {
        if (!_isNewLobby) {
            Framework::SafeSetActive(_lockedState, false);
        }
        const FeatureUnlockStepStates state = _featuresUnlockService->CheckStep(Steps::LeaguesShowIcon);
        // In the lobby with an Animator the icon stays hidden until its step has been seen; the
        // Active case below shows it again through ShowFeatureUnlockAnimation.
        if (!_isNewLobby) {
            Object().SetActive(state == FeatureUnlockStepStates::Seen);
        }
        if (state == FeatureUnlockStepStates::Off) {
            // Updates can find the step off many times, and the flag keeps them from connecting
            // the two handlers again.
            if (!_listensForShowIcon) {
                _listensForShowIcon = true;
                _connections->push_back(_featuresUnlockService->OnChangeToActiveState().Connect([this](Steps step) {
                    if (step == Steps::LeaguesShowIcon) {
                        ShowFeatureUnlockAnimation();
                    }
                }));
                _connections->push_back(_featuresUnlockService->OnChangeToSeenState().Connect([this](Steps step) {
                    if (step == Steps::LeaguesShowIcon) {
                        Framework::SafeSetActive(_featureUnlockHighlight, false);
                        Object().SetActive(true);
                        SetAnimatorState(1);
                    }
                }));
            }
            return;
        }
        // A locked icon stays in view but does not get animator state 1.
        if (state == FeatureUnlockStepStates::Seen && _leaderboardService->IsLocked()) {
            return;
        }
        if (state == FeatureUnlockStepStates::Active) {
            ShowFeatureUnlockAnimation();
            // Paired with AnimationFinish, which comes from the highlight's tap or from OnDestroy;
            // _featureUnlockAnimations tells OnDestroy that the call is still owed.
            _featuresUnlockService->AnimationStart();
            if (_postTutorialService) {
                _postTutorialService->SetHandsActive(false, 0);
            }
            _featureUnlockAnimations = true;
            return;
        }
    }
    SetAnimatorState(1);
}

void LeaderboardIconView::ShowFeatureUnlockAnimation() {
    Object().SetActive(true);
    // Both steps are marked seen when the icon appears, without waiting for the tap on the
    // highlight.
    _featuresUnlockService->SetStepState(Steps::LeaguesShowIcon, FeatureUnlockStepStates::Seen);
    _featuresUnlockService->SetStepState(Steps::LeaguesHighlightIcon, FeatureUnlockStepStates::Seen);
    SetAnimatorState(1);
    // A second call within the delay replaces the timer and so starts the wait again.
    _highlightDelay->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(HighlightDelaySeconds), Core::TimeKind::Unscaled)
            .Subscribe([this](std::int64_t) {
                Framework::SafeSetActive(_featureUnlockHighlight, true);
                if (_featureUnlockHighlightButton) {
                    _connections->push_back(
                        _featureUnlockHighlightButton->OnClick().Connect([this] { FinishFeatureUnlock(); }));
                }
            }));
}

void LeaderboardIconView::FinishFeatureUnlock() {
    _featuresUnlockService->AnimationFinish();
    if (_postTutorialService) {
        _postTutorialService->SetHandsActive(true, 0);
    }
    Framework::SafeSetActive(_featureUnlockHighlight, false);
    // Cleared so that OnDestroy does not report the finish a second time.
    _featureUnlockAnimations = false;
}

void LeaderboardIconView::SetAnimatorState(int state) {
    if (_animator) {
        _animator->SetInteger("state", state);
    }
}

void LeaderboardIconView::TimerEnd() {
    RefreshFromCountdown(false);
}

void LeaderboardIconView::InactiveTimerEnd() {
    RefreshFromCountdown(true);
}

void LeaderboardIconView::RefreshFromCountdown(bool withRewards) {
    const Core::DateTime now = UtcNow();
    const Core::TimeSpan interval = Core::TimeSpan::FromSeconds(RefreshIntervalSeconds);
    // The first end in this icon's life has no earlier refresh to wait for and runs at once.
    if (!_lastCountdownRefresh || now - *_lastCountdownRefresh >= interval) {
        RunCountdownRefresh(withRewards);
        return;
    }
    // Ends that come back to back (a week long over) wait for the minute; one refresh covers them all.
    _pendingWithRewards = _pendingWithRewards || withRewards;
    if (!_refreshScheduled) {
        _refreshScheduled = true;
        // Waits for the rest of the minute: with a refresh at 12:00:00 and an end at 12:00:20, the
        // timer runs 40 seconds, and another end at 12:00:30 joins it.
        _pendingRefresh->Set(Rx::Observable<>::Timer(*_lastCountdownRefresh + interval - now, Core::TimeKind::Wall)
                                 .Subscribe([this](std::int64_t) {
                                     // Both flags are cleared before the refresh runs, so an end
                                     // raised during it can schedule the next one.
                                     const bool rewards = std::exchange(_pendingWithRewards, false);
                                     _refreshScheduled = false;
                                     RunCountdownRefresh(rewards);
                                 }));
    }
}

void LeaderboardIconView::RunCountdownRefresh(bool withRewards) {
    // Stamped before the service is called, so a countdown that ends again because of the update
    // is already held to the minute.
    _lastCountdownRefresh = UtcNow();
    _leaderboardService->UpdateLeaderboardInfo();
    if (!withRewards || !_rewardViewModel) {
        return;
    }
    // The pending rewards are shown after the fetch has ended, even if it gave no value; a failed
    // fetch goes to the log instead.
    _inactiveTimerDisposable->Set(Ended(_rewardViewModel->FetchRewards())
                                      .SelectMany([this](Rx::Unit) {
                                          return _rewardViewModel->ShowPendingLeagueCompleteRewards();
                                      })
                                      .Subscribe([](Rx::Unit) {},
                                                 [](std::exception_ptr error) { Framework::Log::Error(error); },
                                                 [] {}));
}

void LeaderboardIconView::OnOpenPopupClick() {
    if (_leaderboardService->IsLocked()) {
        Play(_lockedAnimation);
        return;
    }
    if (_isOpening) {
        return;
    }
    Framework::SafeSetActive(_handAnimation, false);
    // Set at the tap and not when the pop-up appears, so the tutorial's delayed opening does not
    // follow a tap of the player's own.
    _isPopupAlreadyOpened = true;
    _isOpening = true;
    // WhenAll passes on a bare Unit, so the response travels to the last step in this shared
    // holder. It stays null if the fetch brings nothing.
    const auto board = std::make_shared<std::shared_ptr<Api::LeaderboardResponse>>();
    if (_transparentLoadingScreenViewModel) {
        _transparentLoadingScreenViewModel->SetLoadingScreenActive(true);
    }
    Stream fetch = _leaderboardService->GetLeaderboard(Api::league_none)
                       .Select([board](const std::shared_ptr<Api::LeaderboardResponse>& response) {
                           *board = response;
                           return Rx::Unit{};
                       });
    Stream rewards = _rewardViewModel ? _rewardViewModel->FetchRewards() : Rx::Observable<>::ReturnUnit();
    const auto loadingOff = [this] {
        if (_transparentLoadingScreenViewModel) {
            _transparentLoadingScreenViewModel->SetLoadingScreenActive(false);
        }
    };
    Stream run =
        Rx::Observable<>::WhenAll(std::vector<Stream>{fetch, rewards})
            .SelectMany([this, loadingOff](Rx::Unit) {
                // The loading screen goes before the league-change rewards are shown, so it does
                // not cover them.
                loadingOff();
                return Ended(_rewardViewModel ? _rewardViewModel->ShowPendingLeagueChangeRewards()
                                              : Rx::Observable<>::ReturnUnit());
            })
            .SelectMany([this, board](Rx::Unit) {
                _isOpening = false;
                // No response means no pop-up: the empty stream ends the run quietly.
                if (*board == nullptr) {
                    return Rx::Observable<>::Empty<Rx::Unit>();
                }
                return _roomPopUps->ShowLeaderboardsPopup((*board)->leaderboard());
            })
            .Finally([this, loadingOff] {
                loadingOff();
                _isOpening = false;
            });
    // A failure on the way ends the run without a pop-up or a message.
    _openRun->Set(run.Subscribe([](Rx::Unit) {},
                                [](std::exception_ptr) { Framework::Log::Warn("The league pop-up could not open"); },
                                [] {}));
}

void LeaderboardIconView::StartTutorial() {
    // The hand is hidden even when the checks below stop the tutorial.
    Framework::SafeSetActive(_handAnimation, false);
    if (_isPopupTutorialStarted || !_leaderboardService->IsNeedToShowTutorial() || _leaderboardService->IsLocked() ||
        !Config::IsLeaderboardEnabled()) {
        return;
    }
    // Set before the delay, so a second trigger during the wait starts nothing.
    _isPopupTutorialStarted = true;
    // The hand appears after 1 second and the pop-up opens 3 seconds later, 4 seconds after the
    // trigger.
    _tutorialDelay->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(TutorialHandDelaySeconds), Core::TimeKind::Unscaled)
            .Select([this](std::int64_t) {
                Framework::SafeSetActive(_handAnimation, true);
                return Rx::Unit{};
            })
            .SelectMany([](Rx::Unit) {
                return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(TutorialOpenDelaySeconds),
                                               Core::TimeKind::Unscaled);
            })
            .Subscribe([this](std::int64_t) {
                // If the pop-up was already opened in this run, the hand is shown but nothing
                // opens by itself.
                if (!_isPopupAlreadyOpened) {
                    OnOpenPopupClick();
                }
            }));
}

void LeaderboardIconView::UnlockFeatureAnimation() {
    // LeaderboardUpdate may have hidden the lock, so it is switched on before its animation plays.
    Framework::SafeSetActive(_lockedState, true);
    Play(_lockedStateAnimation);
}

}  // namespace Tovak::Application::Views
