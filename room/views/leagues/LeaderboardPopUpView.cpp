/*
 * Shows one league at a time and moves between leagues, from a cache of boards or by fetching.
 * League buttons and the carousel lead to FormNewLeagueView, which finds or requests a board and
 * passes it to SetData; SetData redraws the list, pinned row, progress, tiles, countdowns and
 * hints. The shown league and the player's own league are kept apart, since tiles and progress
 * compare the two. The info panel, points hint and reward hint follow one another through the
 * unlock steps. Subscriptions capture the view, so they are held in members and dropped in
 * OnDestroy.
 */
#include "room/views/leagues/LeaderboardPopUpView.h"

#include <algorithm>
#include <utility>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "framework/utils/NumericUtils.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/rx/Observable.h"
#include "protocol/api/LeaderboardResponse.pb.h"

namespace Tovak::Application::Views {
namespace {

using Framework::Config;
using Steps = Framework::FeaturesUnlockSteps;

// One clock for both countdowns and their end checks, so the text and the decision to stop agree.
Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

void SetAllActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        Framework::SafeSetActive(object, active);
    }
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

// The players by place, smallest first; on equal places the player's own entry first.
std::vector<std::shared_ptr<const Api::LeaderboardItem>> SortedItems(const Api::Leaderboard& leaderboard) {
    std::vector<std::shared_ptr<const Api::LeaderboardItem>> items;
    items.reserve(static_cast<std::size_t>(leaderboard.items_size()));
    for (const Api::LeaderboardItem& item : leaderboard.items()) {
        // Each item is copied into shared ownership, so list entries stay valid whatever happens
        // to the board they came from.
        items.push_back(std::make_shared<const Api::LeaderboardItem>(item));
    }
    // The sort is stable, so other players on the same place keep the board's order. Places 2 (A),
    // 1 (B), 2 (the player) come out as B, the player, A.
    std::stable_sort(items.begin(), items.end(), [](const auto& left, const auto& right) {
        if (left->place() != right->place()) {
            return left->place() < right->place();
        }
        return left->is_current_user() && !right->is_current_user();
    });
    return items;
}

}  // namespace

void LeaderboardPopUpView::Init(std::shared_ptr<Framework::IImageViewModel> imageViewModel,
                                std::shared_ptr<ILeaderboardService> leaderboardService,
                                std::shared_ptr<LeaderboardPlaceItemView::Pool> leaderboardItemPool,
                                std::shared_ptr<LeaderboardEmptyPlaceItemView::Pool> leaderboardEmptyItemPool,
                                std::shared_ptr<IFeaturesUnlockService> featuresUnlockService,
                                std::shared_ptr<IPlayerViewModel> playerViewModel) {
    _imageViewModel = std::move(imageViewModel);
    _leaderboardService = std::move(leaderboardService);
    _leaderboardItemPool = std::move(leaderboardItemPool);
    _leaderboardEmptyItemPool = std::move(leaderboardEmptyItemPool);
    _featuresUnlockService = std::move(featuresUnlockService);
    _playerViewModel = std::move(playerViewModel);
    if (_list) {
        // Passes the members, not the parameters, which are empty after the moves above.
        _list->SetPools(_leaderboardItemPool, _leaderboardEmptyItemPool, _imageViewModel, _playerViewModel);
    }
}

// Also called with the shown league plus one to name the next goal; a value no case names gives
// the plain "League".
std::string LeaderboardPopUpView::TranslateLeagueTypeToString(int league) {
    switch (league) {
        case Api::league_tin:
            return "Tin League";
        case Api::league_bronze:
            return "Bronze League";
        case Api::league_silver:
            return "Silver League";
        case Api::league_gold:
            return "Gold League";
        case Api::league_diamond:
            return "Diamond League";
        case Api::league_master:
            return "Master League";
        case Api::league_baller:
            return "Baller League";
        default:
            return "League";
    }
}

void LeaderboardPopUpView::OnStart() {
    Application::LeaderboardPopUpView::OnStart();
    if (_prevLeagueButton) {
        // The connection is stored because OnDestroy ends them all by clearing the vector; the
        // handlers capture this view and must not outlive it.
        _connections->push_back(_prevLeagueButton->OnClick().Connect([this] { PrevButtonClick(); }));
    }
    if (_nextLeagueButton) {
        _connections->push_back(_nextLeagueButton->OnClick().Connect([this] { NextButtonClick(); }));
    }
    if (_infoPopupOpenButton) {
        _connections->push_back(_infoPopupOpenButton->OnClick().Connect([this] { SetActiveInfoPopup(true); }));
    }
    if (_infoPopupCloseButton) {
        _connections->push_back(_infoPopupCloseButton->OnClick().Connect([this] { InfoClosed(); }));
    }
    if (_pointsHintButton) {
        _connections->push_back(_pointsHintButton->OnClick().Connect([this] { PointsHintClicked(); }));
    }
    if (_rewardHintButton) {
        // Last step of the hint chain that PointsHintClicked opened: hides the reward hint and
        // stops its animation.
        _connections->push_back(_rewardHintButton->OnClick().Connect([this] {
            Framework::SafeSetActive(_rewardHint, false);
            if (_rewardHintProgressAnimation) {
                _rewardHintProgressAnimation->Stop();
            }
        }));
    }
}

void LeaderboardPopUpView::OnDestroy() {
    // Everything that could call back into this view (clicks, the unlock event, fetches, timers)
    // is cut off before the base class tears down.
    _connections->clear();
    _fetches->Dispose();
    _timerUpdateDisposable->Dispose();
    _timerRewardingUpdateDisposable->Dispose();
    _tutorialHandDelay->Dispose();
    Application::LeaderboardPopUpView::OnDestroy();
}

// Redraws the whole pop-up for one board and may run many times while it is open. isFromScroll
// means the carousel already moved by itself; isOpen lets the board teach the view which league
// the player is in.
void LeaderboardPopUpView::SetData(const Api::Leaderboard& leaderboard, bool isOpen, bool isFromScroll) {
    // 1. The league on screen, and the cache.
    _currentLeagueView = leaderboard.league();
    // Compares addresses, not league values: FormNewLeagueView passes a reference into the cache,
    // while a board from a response is a different object and gets copied in.
    const bool cached = std::any_of(_cachedLeaderboards.begin(), _cachedLeaderboards.end(),
                                    [&leaderboard](const auto& kept) { return kept.get() == &leaderboard; });
    const Api::Leaderboard* shown = &leaderboard;
    if (!cached) {
        _cachedLeaderboards.push_back(std::make_shared<Api::Leaderboard>(leaderboard));
        // From here on the kept copy is used, which does not depend on how long the caller's board
        // lives.
        shown = _cachedLeaderboards.back().get();
    }
    const Api::Leaderboard& board = *shown;

    // 2-5. The list: players by place, a spacer where places skip (not between equal places) and one at the end
    // from five players.
    const auto items = SortedItems(board);
    std::vector<LeaderboardEntry> entries;
    std::shared_ptr<const Api::LeaderboardItem> player;
    _playerEntryIndex = -1;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const auto& item = items[index];
        // Places 1, 2, 2, 5 get one spacer, before the 5: 2 is not above 1 + 1, the second 2 is
        // not above 2 + 1, but 5 is.
        if (index > 0 && item->place() > items[index - 1]->place() + 1) {
            entries.push_back(LeaderboardEntry{});
        }
        if (item->is_current_user()) {
            player = item;
            // Taken before the push and counted in entries, so spacers are included. With places
            // 1, 2, 2, 5 and the player on 5, the index is 4, though the item's own index is 3.
            _playerEntryIndex = static_cast<int>(entries.size());
        }
        entries.push_back(LeaderboardEntry{item});
    }
    if (items.size() >= 5) {
        entries.push_back(LeaderboardEntry{});
    }
    if (_list) {
        _list->SetEntries(std::move(entries));
    }

    // 6. Nobody, and the pinned row.
    Framework::SafeSetActive(_noOneInLeageuState, items.empty());
    // InfoClosed later reads this active state to learn whether the player is listed, so it must
    // be set on each redraw.
    if (_currentUserItem) {
        _currentUserItem->Object().SetActive(player != nullptr);
    }
    const std::string nextLeague = TranslateLeagueTypeToString(static_cast<int>(_currentLeagueView) + 1);
    if (player != nullptr) {
        // 7. The player is listed.
        if (_progressBar) {
            _progressBar->Object().SetActive(Config::IsLeaderboardActive());
        }
        if (_currentUserItem) {
            _currentUserItem->SetData(*player);
            _currentUserItem->ShowFaceOf(*player, _imageViewModel.get(), _playerViewModel.get());
        }
        if (_stackItem) {
            _stackItem->SetTargetIndex(_playerEntryIndex);
        }
        if (_progressBar) {
            // The last argument tells the bar that this is the top league, beyond which there is
            // no further one to reach.
            _progressBar->SetValue(player->score(), board.start_score(), board.target_score(),
                                   _currentLeagueView == Api::league_baller);
        }
        if (_hasPointsHintText) {
            _hasPointsHintText->SetText(Core::Format(_hasPointsHintTextFormat, player->place()));
        }
        if (_rewardHintText) {
            // Points still missing: with a target of 500 and a score of 320 the default text asks
            // for 180 more.
            _rewardHintText->SetText(
                Core::Format(_rewardHintTextFormat, board.target_score() - player->score(), nextLeague));
        }
    } else {
        // 8. The player is not listed.
        if (_stackItem) {
            // Clears the target left by a board that did list the player.
            _stackItem->SetTargetIndex(-1);
        }
        if (_progressBar) {
            _progressBar->Object().SetActive(false);
        }
        if (_rewardHintText) {
            // Without a score on this board the full target is quoted.
            _rewardHintText->SetText(Core::Format(_rewardHintTextFormat, board.target_score(), nextLeague));
        }
        // A league above the player's own brings the bar back, showing only the score at which
        // that league starts. The player's league compared here was learned by an earlier call, as
        // this one sets it near its end.
        if (_activeLeagueForCurrentUser < _currentLeagueView && _progressBar) {
            _progressBar->Object().SetActive(Config::IsLeaderboardActive());
            _progressBar->SetFuture(board.start_score());
        }
    }

    // 9-10. The tiles, and the cosmetics of the league below the one shown.
    const bool active = Config::IsLeaderboardActive();
    for (const Engine::Ref<LeaderboardTitleItemView>& tile : _leagueTitleItemViews) {
        if (!tile) {
            continue;
        }
        const bool below = tile->Type() < _activeLeagueForCurrentUser;
        // A tile below the player's league counts as passed and is not marked as current, even
        // while it is the one on screen.
        tile->SetData(active, below, tile->Type() == _currentLeagueView && !below);
        // The board carries the reward of its own league only, so the other tiles keep the reward
        // they were given when they were shown.
        if (tile->Type() == _currentLeagueView) {
            tile->SetReward(std::vector<Api::RewardItem>(board.league_reward().begin(), board.league_reward().end()));
        }
    }
    if (_unlockableRewards) {
        // The lower bound keeps the value from going negative when the shown league has none below
        // it.
        _unlockableRewards->SetUnlockableContentReward(
            static_cast<Api::LeaderboardLeagueType>(std::max(0, static_cast<int>(_currentLeagueView) - 1)));
    }

    // 11-14. The carousel, the week's state, the confirm label, the league buttons.
    if (!isFromScroll) {
        ShowPage(static_cast<int>(_currentLeagueView) - 1);
    }
    SetAllActive(_activeStateObjects, active);
    SetAllActive(_inactiveStateObjects, !active);
    if (_confirmButtonText) {
        _confirmButtonText->SetText(active ? "PLAY NOW" : "OK");
    }
    // Stops the player at both ends; FormNewLeagueView checks the same range again for other
    // callers.
    SetInteractable(_prevLeagueButton, _currentLeagueView != Api::league_tin);
    SetInteractable(_nextLeagueButton, _currentLeagueView != Api::league_baller);

    // 15-16. The countdowns; a leaderboard without an end keeps those of the one before.
    if (!board.end_date().empty()) {
        if (const std::optional<Core::DateTime> end = Framework::DateTimeUtils::TryParseFromIso(board.end_date())) {
            // Marked as UTC because it is compared with UtcNow. An unreadable date leaves both end
            // times as they were and only logs a warning.
            _endTime = end->WithKind(Core::DateTimeKind::Utc);
            // The rewarding phase starts when the week ends: an end at 12:00 with a rewarding time
            // of two hours gives 14:00.
            _endRewardingTime = _endTime + Config::LeagueRewardingTime();
        } else {
            Framework::Log::Warn("League end date \"" + board.end_date() + "\" is not a date");
        }
    }
    // Writes the texts at once, since the first tick of the countdowns comes a second later.
    UpdateTimerTexts();
    StartWeekCountdown();
    StartRewardingCountdown();

    // 17-18. The tutorial.
    _isTutorial = _leaderboardService != nullptr && _leaderboardService->IsNeedToShowTutorial();
    // Hints belong to the moment they were opened, so each redraw, including a change of league,
    // starts with all of them hidden.
    Framework::SafeSetActive(_tutorialHand, false);
    Framework::SafeSetActive(_popupInfoTitleHint, false);
    Framework::SafeSetActive(_noPointsHint, false);
    Framework::SafeSetActive(_hasPointsHint, false);
    Framework::SafeSetActive(_rewardHint, false);
    if (_pointsHintButton) {
        _pointsHintButton->Object().SetActive(false);
    }
    if (Config::FeaturesUnlockEnabled() && _featuresUnlockService != nullptr) {
        const FeatureUnlockStepStates info = _featuresUnlockService->CheckStep(Steps::LeaguesPopupInfo);
        // The step may become active while the pop-up is open. The flag keeps repeated calls from
        // connecting again, which would open the panel several times for one event.
        if (info == FeatureUnlockStepStates::Off && !_listensForUnlock) {
            _listensForUnlock = true;
            _connections->push_back(_featuresUnlockService->OnChangeToActiveState().Connect(
                [this](Steps) { ShowInfoForFeatureUnlock(); }));
        } else if (info == FeatureUnlockStepStates::Active) {
            ShowInfoForFeatureUnlock();
        }
        if (_isTutorial) {
            _leaderboardService->SetTutorialShowed();
        }
    } else if (_isTutorial) {
        // Without the unlock steps the tutorial opens the panel directly, with no title hint.
        SetActiveInfoPopup(true);
        _leaderboardService->SetTutorialShowed();
    }

    // 19-20. The player's own league, learned from a leaderboard that lists the player.
    if (player != nullptr && isOpen) {
        _activeLeagueForCurrentUser = _currentLeagueView;
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::league_popup_open,
                                        Framework::AnalyticsData{{"placement", player->place()}});
    }
    // From now on SetPage is obeyed; carousel calls that come before the first board are ignored.
    _isInitialized = true;
}

// Needs the unlock service to be set; both paths that lead here have checked it. Marking the step
// as seen keeps a later SetData from finding it active and opening the panel again.
void LeaderboardPopUpView::ShowInfoForFeatureUnlock() {
    SetActiveInfoPopup(true);
    Framework::SafeSetActive(_popupInfoTitleHint, true);
    _featuresUnlockService->SetStepState(Steps::LeaguesPopupInfo, FeatureUnlockStepStates::Seen);
}

void LeaderboardPopUpView::ClearCache() {
    _cachedLeaderboards.clear();
    // Blocks SetPage until the next SetData, as there is no current board to move on from.
    _isInitialized = false;
}

void LeaderboardPopUpView::SetPage(int page) {
    // Ignores a page that is already on screen: with league 3 shown, page 2 does nothing, so a
    // carousel reporting its own position causes no redraw.
    if (_isInitialized && page + 1 != static_cast<int>(_currentLeagueView)) {
        FormNewLeagueView(page + 1, true);
    }
}

void LeaderboardPopUpView::ShowPage(int page) {
    for (const Engine::Ref<LeaderboardTitleItemView>& tile : _leagueTitleItemViews) {
        if (tile) {
            // Hides the other tiles too, so exactly the tiles whose league matches the page stay
            // visible.
            tile->Object().SetActive(static_cast<int>(tile->Type()) - 1 == page);
        }
    }
}

void LeaderboardPopUpView::PrevButtonClick() {
    FormNewLeagueView(static_cast<int>(_currentLeagueView) - 1, false);
}

void LeaderboardPopUpView::NextButtonClick() {
    FormNewLeagueView(static_cast<int>(_currentLeagueView) + 1, false);
}

void LeaderboardPopUpView::FormNewLeagueView(int league, bool isFromScroll) {
    // Both league buttons and SetPage pass unchecked numbers; one outside the range is dropped
    // here before any cast or request.
    if (league < Api::league_tin || league > Api::league_baller) {
        return;
    }
    for (const auto& kept : _cachedLeaderboards) {
        if (kept->league() == league) {
            // A kept board is shown at once, without a request or loading mark. Being in the cache
            // already, it is not added, so the loop's container does not change under it.
            SetData(*kept, true, isFromScroll);
            return;
        }
    }
    if (_leaderboardService == nullptr) {
        return;
    }
    // Shown before subscribing, so an answer that arrives immediately can still hide it.
    Framework::SafeSetActive(_loading, true);
    // The subscription is kept so that OnDestroy can drop it; the callbacks use this view.
    _fetches->Add(_leaderboardService->GetLeaderboard(static_cast<Api::LeaderboardLeagueType>(league))
                      .Subscribe(
                          [this, isFromScroll](const std::shared_ptr<Api::LeaderboardResponse>& response) {
                              Framework::SafeSetActive(_loading, false);
                              // An empty answer only ends the loading state, and the league on
                              // screen stays.
                              if (response != nullptr) {
                                  SetData(response->leaderboard(), false, isFromScroll);
                              }
                          },
                          [this](std::exception_ptr) {
                              // The pop-up stays on the league it shows.
                              Framework::SafeSetActive(_loading, false);
                              Framework::Log::Warn("The league could not be fetched");
                          },
                          [] {}));
}

void LeaderboardPopUpView::UpdateTimerTexts() {
    const Core::DateTime now = UtcNow();
    if (_timerText) {
        // From the end time on, the text is fixed at zero instead of being worked out from a
        // negative remainder.
        _timerText->SetText(now >= _endTime ? "00:00:00"
                                            : Framework::NumericUtils::GetRemainingShortTime(now, _endTime));
    }
    if (_inactiveTimerText) {
        _inactiveTimerText->SetText(now >= _endRewardingTime
                                        ? "00:00:00"
                                        : Framework::NumericUtils::GetRemainingShortTime(now, _endRewardingTime));
    }
}

void LeaderboardPopUpView::StartWeekCountdown() {
    // Either label is reason enough to tick, because each tick refreshes both.
    if (!_timerText && !_inactiveTimerText) {
        return;
    }
    // The previous countdown is stopped before the end check, so a league that is already over
    // does not leave the old timer running.
    _timerUpdateDisposable->Set(Rx::Disposable());
    if (UtcNow() >= _endTime) {
        UpdateTimerTexts();
        return;
    }
    _timerUpdateDisposable->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Wall)
                                    .Subscribe([this](std::int64_t) {
                                        UpdateTimerTexts();
                                        if (UtcNow() >= _endTime) {
                                            // The timer ends itself on the first tick at or after
                                            // the end, having written the zero text just before.
                                            _timerUpdateDisposable->Set(Rx::Disposable());
                                        }
                                    }));
}

void LeaderboardPopUpView::StartRewardingCountdown() {
    if (!_inactiveTimerText) {
        return;
    }
    _timerRewardingUpdateDisposable->Set(Rx::Disposable());
    // Runs on after the week's countdown has stopped, since its end lies later by the rewarding
    // time.
    if (UtcNow() >= _endRewardingTime) {
        UpdateTimerTexts();
        return;
    }
    _timerRewardingUpdateDisposable->Set(
        Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Wall)
            .Subscribe([this](std::int64_t) {
                UpdateTimerTexts();
                if (UtcNow() >= _endRewardingTime) {
                    _timerRewardingUpdateDisposable->Set(Rx::Disposable());
                }
            }));
}

void LeaderboardPopUpView::SetActiveInfoPopup(bool open) {
    if (_infoPopupAnimator) {
        // Activated for closing as well as opening, so the animator can play either state.
        _infoPopupAnimator->Object().SetActive(true);
        _infoPopupAnimator->SetInteger("state", open ? 1 : 0);
    }
    // Only in the tutorial does closing lead on to the hand. Setting a new timer replaces a
    // pending one, so closing twice restarts the wait, which runs on unscaled time.
    if (!open && _isTutorial) {
        _tutorialHandDelay->Set(
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(TutorialHandDelaySeconds), Core::TimeKind::Unscaled)
                .Subscribe([this](std::int64_t) { Framework::SafeSetActive(_tutorialHand, true); }));
    }
}

void LeaderboardPopUpView::InfoClosed() {
    SetActiveInfoPopup(false);
    // The panel can be closed at any time, but the points hint follows only while its step is
    // active.
    if (_featuresUnlockService == nullptr ||
        _featuresUnlockService->CheckStep(Steps::LeaguesPopupPoints) != FeatureUnlockStepStates::Active) {
        return;
    }
    // Once marked as seen, the check above fails on later closings and the hint is not repeated.
    _featuresUnlockService->SetStepState(Steps::LeaguesPopupPoints, FeatureUnlockStepStates::Seen);
    const bool listed = _currentUserItem && _currentUserItem->Object().ActiveSelf();
    // Exactly one of the two hints appears: the one with the place for a listed player, the other
    // for a player not on this board.
    Framework::SafeSetActive(_hasPointsHint, listed);
    Framework::SafeSetActive(_noPointsHint, !listed);
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::leagues_unlocked_step_3,
        Framework::AnalyticsData{{"step_type", std::string(listed ? "with_score_points" : "no_score_points")}});
    if (_pointsHintButton) {
        // The button appears along with the hint; its click leads to PointsHintClicked.
        _pointsHintButton->Object().SetActive(true);
    }
}

void LeaderboardPopUpView::PointsHintClicked() {
    if (_featuresUnlockService != nullptr) {
        // The reward step is marked as seen when its hint opens, not when it is closed; without
        // the service the hints still move on.
        _featuresUnlockService->SetStepState(Steps::LeaguesPopupReward, FeatureUnlockStepStates::Seen);
    }
    Framework::SafeSetActive(_hasPointsHint, false);
    // Both are hidden without asking which one was open.
    Framework::SafeSetActive(_noPointsHint, false);
    if (_pointsHintButton) {
        _pointsHintButton->Object().SetActive(false);
    }
    Framework::SafeSetActive(_rewardHint, true);
    if (_rewardHintProgressAnimation) {
        _rewardHintProgressAnimation->Play();
    }
}

}  // namespace Tovak::Application::Views
