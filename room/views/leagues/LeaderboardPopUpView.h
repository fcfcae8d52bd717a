#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/images/IImageViewModel.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"
#include "protocol/common/Leaderboard.pb.h"
#include "room/contracts/ILeaderboardService.h"
#include "room/contracts/popups/RoomPopUpViews.h"
#include "room/views/leagues/LeaderboardListView.h"
#include "room/views/leagues/LeaderboardPlaceItemView.h"
#include "room/views/leagues/LeaderboardProgressBar.h"
#include "room/views/leagues/LeaderboardTitleItemView.h"
#include "room/views/leagues/LeaderboardTitleRewardView.h"
#include "room/views/leagues/ScrollBarStackItem.h"

namespace Tovak::Application::Views {

// The weekly league pop-up: one league at a time, its players by place (the player first on a tie) on the
// recycling list with a spacer where places skip and one at the end from five players, the player's own
// row pinned outside the list, the progress to the league's target, the league's reward and cosmetics, the
// week's or the rewarding phase's countdown, and the carousel's tile of the league shown (page = league - 1). Leagues other than the
// opening one are fetched and kept while the pop-up is open; an answer that comes after the pop-up has gone
// is dropped. On the first visit it runs the league tutorial (the info panel, then the points and reward
// hints).
class LeaderboardPopUpView : public Application::LeaderboardPopUpView {
public:
    static constexpr double TutorialHandDelaySeconds = 6;

    Engine::Ref<Engine::Label> _confirmButtonText;
    Engine::Ref<LeaderboardTitleRewardView> _unlockableRewards;
    std::vector<Engine::Ref<LeaderboardTitleItemView>> _leagueTitleItemViews;
    Engine::Ref<ScrollBarStackItem> _stackItem;
    Engine::Ref<LeaderboardPlaceItemView> _currentUserItem;
    Engine::Ref<LeaderboardListView> _list;
    Engine::Ref<Engine::Button> _prevLeagueButton;
    Engine::Ref<Engine::Button> _nextLeagueButton;
    Engine::Ref<Engine::SceneObject> _loading;
    Engine::Ref<Engine::Label> _timerText;
    Engine::Ref<Engine::Label> _inactiveTimerText;
    Engine::Ref<LeaderboardProgressBar> _progressBar;
    std::vector<Engine::Ref<Engine::SceneObject>> _activeStateObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> _inactiveStateObjects;
    Engine::Ref<Engine::Animator> _infoPopupAnimator;
    Engine::Ref<Engine::Button> _infoPopupOpenButton;
    Engine::Ref<Engine::Button> _infoPopupCloseButton;
    Engine::Ref<Engine::SceneObject> _noOneInLeageuState;
    Engine::Ref<Engine::SceneObject> _tutorialHand;
    Engine::Ref<Engine::SceneObject> _popupInfoTitleHint;
    Engine::Ref<Engine::SceneObject> _noPointsHint;
    Engine::Ref<Engine::Button> _pointsHintButton;
    Engine::Ref<Engine::SceneObject> _hasPointsHint;
    Engine::Ref<Engine::Label> _hasPointsHintText;
    std::string _hasPointsHintTextFormat = "You are in place {0}!";
    Engine::Ref<Engine::SceneObject> _rewardHint;
    Engine::Ref<Engine::Button> _rewardHintButton;
    Engine::Ref<Engine::Label> _rewardHintText;
    std::string _rewardHintTextFormat = "Score {0} more points to reach the {1}";
    Engine::Ref<Engine::Animation> _rewardHintProgressAnimation;

    using Level = Di::Level<LeaderboardPopUpView, Application::LeaderboardPopUpView>;
    using References = Engine::References<
        &LeaderboardPopUpView::_confirmButtonText, &LeaderboardPopUpView::_unlockableRewards,
        &LeaderboardPopUpView::_leagueTitleItemViews, &LeaderboardPopUpView::_stackItem,
        &LeaderboardPopUpView::_currentUserItem, &LeaderboardPopUpView::_list,
        &LeaderboardPopUpView::_prevLeagueButton, &LeaderboardPopUpView::_nextLeagueButton,
        &LeaderboardPopUpView::_loading, &LeaderboardPopUpView::_timerText, &LeaderboardPopUpView::_inactiveTimerText,
        &LeaderboardPopUpView::_progressBar, &LeaderboardPopUpView::_activeStateObjects,
        &LeaderboardPopUpView::_inactiveStateObjects, &LeaderboardPopUpView::_infoPopupAnimator,
        &LeaderboardPopUpView::_infoPopupOpenButton, &LeaderboardPopUpView::_infoPopupCloseButton,
        &LeaderboardPopUpView::_noOneInLeageuState, &LeaderboardPopUpView::_tutorialHand,
        &LeaderboardPopUpView::_popupInfoTitleHint, &LeaderboardPopUpView::_noPointsHint,
        &LeaderboardPopUpView::_pointsHintButton, &LeaderboardPopUpView::_hasPointsHint,
        &LeaderboardPopUpView::_hasPointsHintText, &LeaderboardPopUpView::_rewardHint,
        &LeaderboardPopUpView::_rewardHintButton, &LeaderboardPopUpView::_rewardHintText,
        &LeaderboardPopUpView::_rewardHintProgressAnimation>;

    void Init(std::shared_ptr<Framework::IImageViewModel> imageViewModel,
              std::shared_ptr<ILeaderboardService> leaderboardService,
              std::shared_ptr<LeaderboardPlaceItemView::Pool> leaderboardItemPool,
              std::shared_ptr<LeaderboardEmptyPlaceItemView::Pool> leaderboardEmptyItemPool,
              std::shared_ptr<IFeaturesUnlockService> featuresUnlockService,
              std::shared_ptr<IPlayerViewModel> playerViewModel);
    using Injection = Di::Method<&LeaderboardPopUpView::Init>;

    // "Tin League" ... "Baller League"; "League" for any other value.
    static std::string TranslateLeagueTypeToString(int league);

    void SetData(const Api::Leaderboard& leaderboard, bool isOpen, bool isFromScroll) override;
    void ClearCache() override;
    // A page of the league carousel (from 0), for a control to call: shows league page + 1 unless it is the
    // one shown.
    void SetPage(int page);
    void PrevButtonClick();
    void NextButtonClick();
    // Opens or closes the info panel; closing during the tutorial brings the hand 6 s later.
    void SetActiveInfoPopup(bool open);

    Api::LeaderboardLeagueType CurrentLeagueView() const { return _currentLeagueView; }
    Api::LeaderboardLeagueType ActiveLeagueForCurrentUser() const { return _activeLeagueForCurrentUser; }
    std::size_t CachedCount() const { return _cachedLeaderboards.size(); }
    // The list index of the player's entry; -1 when the shown league does not list the player.
    int PlayerEntryIndex() const { return _playerEntryIndex; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void FormNewLeagueView(int league, bool isFromScroll);
    // The carousel on the page: its league's tile shown, the others hidden.
    void ShowPage(int page);
    void InfoClosed();
    void PointsHintClicked();
    void UpdateTimerTexts();
    void StartWeekCountdown();
    void StartRewardingCountdown();
    void ShowInfoForFeatureUnlock();

    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<ILeaderboardService> _leaderboardService;
    std::shared_ptr<LeaderboardPlaceItemView::Pool> _leaderboardItemPool;
    std::shared_ptr<LeaderboardEmptyPlaceItemView::Pool> _leaderboardEmptyItemPool;
    std::shared_ptr<IFeaturesUnlockService> _featuresUnlockService;
    // The player's own picture, for the player's rows when the board carries none (none saved yet).
    std::shared_ptr<IPlayerViewModel> _playerViewModel;

    Api::LeaderboardLeagueType _currentLeagueView = Api::league_none;
    Api::LeaderboardLeagueType _activeLeagueForCurrentUser = Api::league_none;
    Core::DateTime _endTime;
    Core::DateTime _endRewardingTime;
    // Kept by address, so a leaderboard taken from the cache is not added again.
    std::vector<std::shared_ptr<Api::Leaderboard>> _cachedLeaderboards;
    bool _isInitialized = false;
    bool _isTutorial = false;
    bool _listensForUnlock = false;
    int _playerEntryIndex = -1;
    Engine::NotCopied<Rx::SerialDisposable> _timerUpdateDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _timerRewardingUpdateDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _tutorialHandDelay;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
    Engine::NotCopied<Rx::CompositeDisposable> _fetches;
};

}  // namespace Tovak::Application::Views
