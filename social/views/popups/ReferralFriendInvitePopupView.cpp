/*
 * Runs the invite pop-up, with its goal track, reward tooltip and friend lists, and the big reward
 * pop-up shown when the major goal is reached. Opening fills the views, draws the progress the
 * player last saw, then starts a routine that replays the way to the current progress goal by
 * goal: the bar moves, the reward is collected, the shown progress is saved. Collecting the major
 * goal fetches a new track and starts over from zero. The steps share _currentFriendsCount as the
 * number counting starts from, replay_ as the running routine and restarted_ as the sign that a
 * newer track has taken over.
 */
#include "social/views/popups/ReferralFriendInvitePopupView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/logging/Log.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ToTask.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/common/ReferralTrackGoalInfo.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"
#include "social/views/friends/FriendRequestsView.h"
#include "social/views/leaderboard/FriendsLeaderboardView.h"

namespace Tovak::Application::Views {
namespace {

// Values written to the tooltip animator's integer StateParameterName; its transitions have to use
// the same numbers.
constexpr int TooltipClosed = 0;
constexpr int TooltipMajor = 1;
constexpr int TooltipMini = 2;
// The major goal's stage number. Stages below it are used directly as indices into the mini goal
// buttons and reward views.
constexpr int MajorStage = static_cast<int>(Api::major);

Tasks::Task<> Wait(double seconds) {
    co_await Tasks::Delay(Core::TimeSpan::FromSeconds(seconds));
}

// Forces a plain index into the enum's range before the cast: -1 becomes stage 0, and anything
// above MajorStage becomes the major goal.
Api::ReferralTrackGoalStage StageOf(int stage) {
    return static_cast<Api::ReferralTrackGoalStage>(std::clamp(stage, 0, MajorStage));
}

}  // namespace

void ReferralFriendInvitePopupView::Init(std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel,
                                         Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
                                         std::shared_ptr<IRewardViewModel> rewardViewModel,
                                         std::shared_ptr<Framework::IAudioService> audioService,
                                         std::shared_ptr<ISocialPopUps> overlayPopUpViewModel) {
    // The invite view model is used without a null test throughout the view, so Init has to supply
    // one before Open. The other four are tested where they are used.
    _friendInviteViewModel = std::move(friendInviteViewModel);
    _flyingTokenViewModel = std::move(flyingTokenViewModel);
    _rewardViewModel = std::move(rewardViewModel);
    _audioService = std::move(audioService);
    _overlayPopUpViewModel = std::move(overlayPopUpViewModel);
}

// The handlers capture this, so each connection goes into _connections, which OnDestroy clears.
// Each widget is optional: one that is not bound just gets no handler.
void ReferralFriendInvitePopupView::OnStart() {
    Application::ReferralFriendInvitePopupView::OnStart();
    auto& connections = *_connections;
    if (_popupInfoButton) {
        connections.push_back(_popupInfoButton->OnClick().Connect([this] {
            if (_popupInfoPanel) {
                _popupInfoPanel->SetActive(true);
            }
        }));
    }
    if (_closeInfoButton) {
        connections.push_back(_closeInfoButton->OnClick().Connect([this] {
            if (_popupInfoPanel) {
                _popupInfoPanel->SetActive(false);
            }
        }));
    }
    for (std::size_t i = 0; i < _miniGoalRewardButtons.size(); ++i) {
        if (_miniGoalRewardButtons[i]) {
            // Copied to a constant so that each handler keeps its own stage; the button's position
            // in the list is its stage number.
            const int stage = static_cast<int>(i);
            connections.push_back(_miniGoalRewardButtons[i]->OnClick().Connect(
                [this, stage] { ChangeRewardTooltipState(stage); }));
        }
    }
    if (_majorGoalRewardButton) {
        connections.push_back(
            _majorGoalRewardButton->OnClick().Connect([this] { ChangeRewardTooltipState(MajorStage); }));
    }
    if (_nativeInviteButton) {
        connections.push_back(
            _nativeInviteButton->OnClick().Connect([this] { _friendInviteViewModel->InviteNative(); }));
    }
    if (_facebookInviteButton) {
        _facebookInviteButton->Object().SetActive(true);
        connections.push_back(
            _facebookInviteButton->OnClick().Connect([this] { _friendInviteViewModel->InviteFacebook(); }));
    }
    if (_friendRequestsView) {
        connections.push_back(
            _friendRequestsView->FriendRequestAccepted->Connect([this] { OnFriendRequestAccepted(); }));
    }
    if (_showLeaderboardToggle) {
        connections.push_back(
            _showLeaderboardToggle->OnValueChanged().Connect([this](bool) { OnTabChanged(); }));
    }
}

void ReferralFriendInvitePopupView::OnDestroy() {
    // The routines (the replay and the tooltip's timer) stop with the component.
    _connections->clear();
    Application::ReferralFriendInvitePopupView::OnDestroy();
}

// The data goes in before the progress, because the replay started by ShowGoalsProgress works on
// the reward views that SetData fills.
void ReferralFriendInvitePopupView::Open() {
    Application::ReferralFriendInvitePopupView::Open();
    SetData();
    ShowGoalsProgress();
    if (_showLeaderboardToggle) {
        _showLeaderboardToggle->SetIsOn(openOnLeaderboard);
    }
}

void ReferralFriendInvitePopupView::SetData() {
    if (_infoEligibilityText) {
        const int rounds = _friendInviteViewModel->EligibilityCriteriaAmount();
        // The plural ending is passed as the second argument: 3 gives "3 rounds", 1 gives "1
        // round".
        _infoEligibilityText->SetText(Core::Format("Friend plays \n<color=yellow>{0} round{1}</color>",
                                                   rounds, std::string(rounds >= 2 ? "s" : "")));
    }
    SetMiniGoalRewards();
    if (_loginRewardText) {
        _loginRewardText->SetText(std::to_string(_friendInviteViewModel->InviterLoginReward()));
    }
    if (_friendRequestsView) {
        _friendRequestsView->SetData(_friendInviteViewModel->FriendRequests());
    }
    if (_suggestedFriendsView) {
        _suggestedFriendsView->SetData(_friendInviteViewModel->SuggestedFriends());
    }
    if (_friendsLeaderboardView) {
        _friendsLeaderboardView->SetNotificationActive(_friendInviteViewModel->HasNewFriends());
    }
}

void ReferralFriendInvitePopupView::SetMiniGoalRewards() {
    for (std::size_t i = 0; i < _rewardItemViews.size(); ++i) {
        if (DynamicRewardItemView* view = _rewardItemViews[i].Get()) {
            // A mini goal's view shows one item, the first of its payout, or gets null when the
            // goal pays nothing. The pointer refers to the local vector, so it is valid only
            // within this pass of the loop.
            const std::vector<Api::RewardItem> payout =
                _friendInviteViewModel->GetGoalPayout(StageOf(static_cast<int>(i)));
            view->SetPayout(payout.empty() ? nullptr : &payout.front());
        }
    }
}

// Returns null for an index outside the reward views, for an unbound view and for a view without
// an animator, so callers test the result instead of the index.
Engine::Animator* ReferralFriendInvitePopupView::RewardItemAnimator(int index) const {
    if (index < 0 || index >= static_cast<int>(_rewardItemViews.size())) {
        return nullptr;
    }
    DynamicRewardItemView* view = _rewardItemViews[static_cast<std::size_t>(index)].Get();
    return view != nullptr ? view->Object().GetComponent<Engine::Animator>() : nullptr;
}

// Turns progress into a bar fill by interpolating between the mark of the last completed goal and
// the next one. With marks 0, 0.25, 0.5, 0.75 and 1, one completed stage and a stage progress of
// 0.5 give 0.25 + 0.25 * 0.5 = 0.375. It also changes its argument: a value at or over its target
// counts as one more completed stage, and the stage is clamped, so callers that go on using info
// see the new numbers.
float ReferralFriendInvitePopupView::GetFillAmount(Api::InviteStageCompletedInfo& info) const {
    if (info.CurrentValue >= info.GoalTargetValue) {
        info.StageCompleted += 1;
        info.CurrentValue = info.GoalTargetValue;
    }
    const int k = std::clamp(info.StageCompleted, 0, ReferralTrackStagesCount);
    info.StageCompleted = k;
    const auto& s = _miniGoalsFillAmountSettings;
    const int n = static_cast<int>(s.size());
    if (n == 0) {
        return 0;
    }
    const float from = s[static_cast<std::size_t>(std::min(k, n - 1))];
    // Both indices stop at the last mark, so with every goal completed from and to are equal and
    // the fill stays there whatever the stage progress is.
    const float to = s[static_cast<std::size_t>(std::min(k + 1, n - 1))];
    return from + (to - from) * info.CurrentStageProgress;
}

// Looks the goal up by its position in the container, not by key. A stage past the end gives the
// last goal's target: with four goals, stage 7 reads entry 3. Without goals the target is 0.
int ReferralFriendInvitePopupView::GetTargetFriendsCount(int stage) const {
    const IFriendInviteViewModel::GoalInfos goals = _friendInviteViewModel->ReferralTrackGoalInfos();
    if (goals.empty()) {
        return 0;
    }
    const int last = static_cast<int>(goals.size()) - 1;
    auto goal = goals.begin();
    std::advance(goal, std::clamp(stage, 0, last));
    return goal->second.goal_target_invites_value();
}

// The count is shown against the major goal's target, whichever goal is being worked on. It only
// writes the text; _currentFriendsCount is left to the callers.
void ReferralFriendInvitePopupView::SetFriendsCount(int count) {
    if (_friendsCountText) {
        _friendsCountText->SetText("Invites " +
                                   Core::Format("{0}/{1}", count, GetTargetFriendsCount(MajorStage)));
    }
}

// Works as a toggle: asking for the stage already shown closes the tooltip, another stage switches
// to it. An open tooltip closes itself after MajorRewardShowTime.
void ReferralFriendInvitePopupView::ChangeRewardTooltipState(int stage) {
    // The old timer has to go first, or it would close the tooltip that is about to open before
    // its own time is up.
    if (tooltipTimer_ != 0) {
        StopRoutine(tooltipTimer_);
        tooltipTimer_ = 0;
    }
    if (stage == _currentTooltipStage) {
        if (_goalRewardTooltipAnimator) {
            _goalRewardTooltipAnimator->SetInteger(StateParameterName, TooltipClosed);
        }
        // -1 matches no stage, so the next tap on any goal opens the tooltip again.
        _currentTooltipStage = -1;
        return;
    }
    if (_goalRewardTooltipAnimator) {
        _goalRewardTooltipAnimator->SetInteger(StateParameterName,
                                               stage == MajorStage ? TooltipMajor : TooltipMini);
    }
    _currentTooltipStage = stage;
    SetTooltipGoalReward(stage);
    if (!IsActiveAndEnabled()) {
        return;
    }
    tooltipTimer_ = StartRoutine([this]() -> Tasks::Task<> {
        co_await Wait(MajorRewardShowTime);
        // Cleared as the timer ends, so that a later tap does not try to stop a routine that is
        // already over.
        tooltipTimer_ = 0;
        if (_goalRewardTooltipAnimator) {
            _goalRewardTooltipAnimator->SetInteger(StateParameterName, TooltipClosed);
        }
        _currentTooltipStage = -1;
    });
}

void ReferralFriendInvitePopupView::SetTooltipGoalReward(int stage) {
    if (_goalTooltipRewardView) {
        _goalTooltipRewardView->SetPayout(_friendInviteViewModel->GetGoalPayout(StageOf(stage)));
    }
    if (_friendsCountTextHint) {
        _friendsCountTextHint->SetText(
            Core::Format("{0}/{1}", _currentFriendsCount, GetTargetFriendsCount(stage)));
    }
    // The bubble is lined up with the goal it describes: the major goal's button, or the mini
    // goal's reward view. Without an anchor it stays where it is.
    Engine::Transform* anchor = nullptr;
    if (stage == MajorStage) {
        anchor = _majorGoalRewardButton ? &_majorGoalRewardButton->Object().Transform() : nullptr;
    } else if (stage >= 0 && stage < static_cast<int>(_rewardItemViews.size()) &&
               _rewardItemViews[static_cast<std::size_t>(stage)]) {
        anchor = &_rewardItemViews[static_cast<std::size_t>(stage)]->Object().Transform();
    }
    if (_giftBubule && anchor != nullptr) {
        Engine::Vector3 position = _giftBubule->Position();
        // Only x follows the anchor; the bubble keeps its own height and depth.
        position.x = anchor->Position().x;
        _giftBubule->SetPosition(position);
    }
}

void ReferralFriendInvitePopupView::ShowGoalsProgress() {
    const Api::InviteStageCompletedInfo last = _friendInviteViewModel->GetLastInviteProgress();
    // Set before the tooltip opens, because the tooltip's "count/target" hint reads it.
    _currentFriendsCount = last.CurrentValue;
    ChangeRewardTooltipState(MajorStage);
    ShowGoalsProgressFrom(last);
}

// Completed stages come first in the list, so 2 hides views 0 and 1. This only switches views off;
// UpdateGoals switches them on again for a new track.
void ReferralFriendInvitePopupView::HideCollectedRewards(int stageCompleted) {
    const int hidden = std::min(stageCompleted, static_cast<int>(_rewardItemViews.size()));
    for (int i = 0; i < hidden; ++i) {
        if (DynamicRewardItemView* view = _rewardItemViews[static_cast<std::size_t>(i)].Get()) {
            view->Object().SetActive(false);
        }
    }
}

// Draws the state the player saw last and starts the replay from it. last is a copy, which matters
// because GetFillAmount may raise its StageCompleted; the routine captures the copy after that
// change, while the hiding above uses the number before it.
void ReferralFriendInvitePopupView::ShowGoalsProgressFrom(Api::InviteStageCompletedInfo last) {
    const Api::InviteStageCompletedInfo current = _friendInviteViewModel->GetCurrentInviteProgress();
    HideCollectedRewards(last.StageCompleted);
    const float fill = GetFillAmount(last);
    if (_progressFill) {
        _progressFill->SetFillAmount(fill);
    }
    SetFriendsCount(last.CurrentValue);
    // One replay at a time: two would both drive the bar and the count and could collect the same
    // goal.
    if (replay_ != 0) {
        StopRoutine(replay_);
        replay_ = 0;
    }
    // Being at the major goal is enough to replay even without new invites, so a major reward that
    // failed to come in gets another try.
    const bool newInvites = last.CurrentValue < current.CurrentValue;
    const bool atMajorGoal = current.CurrentValue == GetTargetFriendsCount(MajorStage);
    if ((newInvites || atMajorGoal) && IsActiveAndEnabled()) {
        replay_ = StartRoutine(
            [this, current, last]() -> Tasks::Task<> { co_await ReplayProgress(current, last); });
    }
}

bool ReferralFriendInvitePopupView::IsReplaying() const {
    // The id alone is not enough: ReplayProgress can end early, on a failed reward, without
    // clearing replay_.
    return replay_ != 0 && IsRoutineRunning(replay_);
}

void ReferralFriendInvitePopupView::OnTabChanged() {
    HideCollectedRewards(_friendInviteViewModel->GetLastInviteProgress().StageCompleted);
}

void ReferralFriendInvitePopupView::OnFriendRequestAccepted() {
    // A leaderboard that is on screen is left alone; a hidden one gets its notification mark and
    // has its content cleared.
    if (_friendsLeaderboardView && !_friendsLeaderboardView->Object().ActiveInHierarchy()) {
        _friendsLeaderboardView->SetNotificationActive(true);
        _friendsLeaderboardView->Clear();
    }
}

Tasks::Task<> ReferralFriendInvitePopupView::ReplayProgress(Api::InviteStageCompletedInfo current,
                                                            Api::InviteStageCompletedInfo last) {
    // The count is stored as shown goal by goal, once each goal's reward is in, and whole at the end.
    co_await Wait(ReferralProgressStepDuration);
    _currentFriendsCount = last.CurrentValue;
    // One pass for each goal finished since the last showing: from 1 completed to 3 makes two
    // passes, for stages 1 and 2.
    int stages = current.StageCompleted - last.StageCompleted;
    // With the stage progress at zero, GetFillAmount returns the mark of a goal itself, so each
    // pass ends the bar on a goal and not beyond it.
    last.CurrentStageProgress = 0;
    // Cleared only after the wait above. A replay started by UpdateGoals therefore leaves the flag
    // set long enough for the replay it replaces to see it.
    restarted_ = false;
    while (stages >= 1) {
        const bool collected = co_await ProcessStageCompletion(last);
        if (!collected || restarted_) {
            // A reward that did not come in stays to collect at the next opening; a track started again
            // replays on its own.
            co_return;
        }
        --stages;
    }
    co_await FinalizeProgress(current);
    // Reached only when each pending reward was collected, so saving the whole progress here
    // cannot skip a reward.
    _friendInviteViewModel->SaveShowedInviteProgress();
    replay_ = 0;
}

// Plays one goal: the bar and count run up to it, then its reward is collected. last is the
// caller's own object and moves on one stage per call, which is how the loop in ReplayProgress
// advances. Returns false only when the reward did not come in.
Tasks::Task<bool> ReferralFriendInvitePopupView::ProcessStageCompletion(Api::InviteStageCompletedInfo& last) {
    const int stage = last.StageCompleted;
    last.StageCompleted = stage + 1;
    // Read before collecting, since collecting the major goal loads a new track with targets of
    // its own.
    const int target = GetTargetFriendsCount(stage);
    const float endFill = GetFillAmount(last);
    if (_flyingTokenViewModel != nullptr) {
        _flyingTokenViewModel->SetStartValues();
    }
    co_await AnimateProgress(target, endFill);
    const bool collected = co_await CollectReward(stage);
    if (!collected) {
        Framework::Log::Warn("ReferralFriendInvitePopupView: the reward of goal " + std::to_string(stage) +
                             " was not collected; it stays for the next opening");
        co_return false;
    }
    // After a restart the count already belongs to the new track; storing the old target below
    // would overwrite its zero.
    if (restarted_) {
        co_return true;
    }
    co_await Wait(StagePause);
    _currentFriendsCount = target;
    co_return true;
}

Tasks::Task<> ReferralFriendInvitePopupView::FinalizeProgress(Api::InviteStageCompletedInfo current) {
    const float endFill = GetFillAmount(current);
    // The count starts no lower than the target of the last completed goal: with two goals
    // completed, that of the second. max keeps a higher number that is already on display.
    _currentFriendsCount =
        std::max(_currentFriendsCount, GetTargetFriendsCount(std::max(current.StageCompleted - 1, 0)));
    co_await AnimateProgress(current.CurrentValue, endFill);
}

// Moves the count and the bar together over ReferralProgressStepDuration, starting from
// _currentFriendsCount and the bar's present fill. It does not store endValue; the callers decide
// when _currentFriendsCount moves on.
Tasks::Task<> ReferralFriendInvitePopupView::AnimateProgress(int endValue, float endFill) {
    const float startFill = _progressFill ? _progressFill->FillAmount() : 0.0f;
    // The sound needs a visible rise; a fill that stays the same, falls or grows by no more than
    // 0.01 is silent.
    if (endFill > startFill + 0.01f && _audioService != nullptr) {
        _audioService->PlaySound(Framework::AudioItem::TriviaBarsCountUp);
    }
    const int startValue = _currentFriendsCount;
    double elapsed = 0;
    while (elapsed < ReferralProgressStepDuration) {
        const float t = static_cast<float>(std::clamp(elapsed / ReferralProgressStepDuration, 0.0, 1.0));
        // Rounding down holds each number until the next one is fully reached: from 2 to 5 at t =
        // 0.5 gives 3.5, shown as 3.
        SetFriendsCount(static_cast<int>(
            std::floor(t * static_cast<float>(endValue - startValue) + static_cast<float>(startValue))));
        if (_progressFill) {
            _progressFill->SetFillAmount(startFill + t * (endFill - startFill));
        }
        co_await Tasks::NextFrame();
        elapsed += Object().World()->Loop().DeltaTime();
    }
    // The loop stops before it draws t = 1, so the exact end values are set here. With a duration
    // of zero this is the only step.
    SetFriendsCount(endValue);
    if (_progressFill) {
        _progressFill->SetFillAmount(endFill);
    }
}

// Plays the goal's animation first and sends the request after it. Returns true only if the
// collection delivered a unit.
Tasks::Task<bool> ReferralFriendInvitePopupView::CollectReward(int rewardIndex) {
    const Api::ReferralTrackGoalStage stage = StageOf(rewardIndex);
    const std::vector<Api::RewardItem> payout = _friendInviteViewModel->GetGoalPayout(stage);
    // A pre-hatched egg gets its own reward display further down, so the mini goal's flying tokens
    // are left out for it.
    const bool egg = Api::RewardItemListExtensions::HasAnyPrehatchedEgg(payout);
    if (rewardIndex < static_cast<int>(_rewardItemViews.size())) {
        co_await AnimateMiniPriceCollection(rewardIndex, !egg);
    } else {
        co_await AnimateMajorPriceCollection();
    }
    // One unit per reward collected; a failed collection ends without one (logged by the service).
    auto collected = std::make_shared<bool>(false);
    // The flag carries the result, while the stream itself only signals the end. Do has to come
    // before Where, which drops the unit, and Catch turns a failure into an empty end, so the
    // await sees no exception. The flag is shared because the callback needs it independently of
    // this coroutine's frame.
    Rx::Observable<Rx::Unit> collection = _friendInviteViewModel->CollectReward(stage)
                                              .Do([collected](const Rx::Unit&) { *collected = true; })
                                              .Where([](const Rx::Unit&) { return false; })
                                              .Catch([](std::exception_ptr error) {
                                                  Framework::Log::Error(error);
                                                  return Rx::Observable<>::Empty();
                                              });
    co_await Tasks::ToTask(std::move(collection));
    if (!*collected) {
        co_return false;
    }
    // The invites up to this goal are now shown: a replay cut short from here on goes on at the next goal.
    _friendInviteViewModel->SaveShowedInviteProgress(GetTargetFriendsCount(rewardIndex));
    if (egg && _rewardViewModel != nullptr) {
        co_await Tasks::ToTask(_rewardViewModel->FetchRewards());
        co_await Tasks::ToTask(_rewardViewModel->ShowPendingEggOpenedReward());
    }
    // Runs after the progress has been saved, so the old track's last target is not written over
    // the new track.
    if (rewardIndex == MajorStage) {
        co_await UpdateGoals();
    }
    co_return true;
}

Tasks::Task<> ReferralFriendInvitePopupView::AnimateMiniPriceCollection(int index, bool showFlyingTokens) {
    if (_audioService != nullptr) {
        _audioService->PlaySound(Framework::AudioItem::RewardPopupAppearance);
    }
    // The index is used unchecked; CollectReward comes here only for indices below the number of
    // reward views.
    DynamicRewardItemView* view = _rewardItemViews[static_cast<std::size_t>(index)].Get();
    if (showFlyingTokens && view != nullptr && view->Object().ActiveInHierarchy()) {
        co_await Tasks::ToTask(view->Collect());
    }
    // Triggered even when the tokens were skipped, so the reward is marked as taken for eggs too.
    if (Engine::Animator* animator = RewardItemAnimator(index)) {
        animator->SetTrigger("reward");
    }
}

Tasks::Task<> ReferralFriendInvitePopupView::AnimateMajorPriceCollection() {
    const int savedStage = _currentTooltipStage;
    SetTooltipGoalReward(MajorStage);
    _currentTooltipStage = savedStage;
    if (_majorGoalRewardAnimator) {
        // State 1 stays set until UpdateGoals puts it back to 0 for the next track.
        _majorGoalRewardAnimator->SetInteger(StateParameterName, 1);
    }
    co_await Wait(MajorRewardDelay);
    if (_overlayPopUpViewModel != nullptr) {
        const std::vector<Api::RewardItem> payout = _friendInviteViewModel->GetGoalPayout(Api::major);
        Rx::Observable<Rx::Unit> shown = _overlayPopUpViewModel->ShowReferralBigRewardPopUp(payout, nullptr);
        // The big reward pop-up is awaited here, so CollectReward sends its request only
        // afterwards.
        co_await Tasks::ToTask(std::move(shown));
    }
}

Tasks::Task<> ReferralFriendInvitePopupView::UpdateGoals() {
    Rx::Observable<Rx::Unit> update =
        _friendInviteViewModel->UpdateInfo().Catch([](std::exception_ptr error) {
            Framework::Log::Error(error);
            // A failed update is logged and replaced by a unit, so the view is still reset below
            // with whatever goals the view model holds.
            return Rx::Observable<>::ReturnUnit();
        });
    co_await Tasks::ToTask(std::move(update));
    if (_majorGoalRewardAnimator) {
        _majorGoalRewardAnimator->SetInteger(StateParameterName, 0);
    }
    SetMiniGoalRewards();
    SetFriendsCount(0);
    _currentFriendsCount = 0;
    if (_progressFill) {
        _progressFill->SetFillAmount(0);
    }
    for (std::size_t i = 0; i < _rewardItemViews.size(); ++i) {
        if (DynamicRewardItemView* view = _rewardItemViews[i].Get()) {
            // Undoes HideCollectedRewards, as none of the new track's rewards has been collected.
            view->Object().SetActive(true);
            if (Engine::Animator* animator = RewardItemAnimator(static_cast<int>(i))) {
                animator->SetTrigger("reset");
            }
        }
    }
    Api::InviteStageCompletedInfo fresh;
    // A target of 1 keeps a current value of 0 below it. With 0 against 0, GetFillAmount would
    // count a stage as completed that was never reached.
    fresh.GoalTargetValue = 1;
    // Has to be set before the next call: the code still waiting on this collection checks it and
    // ends without touching the new track's count or replay_.
    restarted_ = true;
    // Stops this replay and starts the next when the new track has invites already.
    ShowGoalsProgressFrom(fresh);
}

// --- The big reward ---

void ReferralBigRewardPopupView::SetPayout(const std::vector<Api::RewardItem>& payout) {
    if (_rewardView) {
        _rewardView->SetPayout(payout);
    }
}

void ReferralBigRewardPopupView::Open() {
    Application::ReferralBigRewardPopupView::Open();
    if (Engine::Animator* animator = Animator()) {
        animator->SetInteger(StateParameterName, 1);
    }
    if (!IsActiveAndEnabled()) {
        return;
    }
    // The sound comes one second after the opening. The wait needs a routine, which is why an
    // inactive component returns above and stays silent.
    sound_ = StartRoutine([this]() -> Tasks::Task<> {
        co_await Wait(1);
        if (audioService_ != nullptr) {
            audioService_->PlaySound(Framework::AudioItem::RewardPopupAppearance);
        }
    });
}

Rx::Observable<Rx::Unit> ReferralBigRewardPopupView::PlayCollectAnimation() {
    // Without a reward view there is nothing to play, and the unit returned instead lets Confirm
    // go straight on to closing.
    return _rewardView ? _rewardView->Collect() : Rx::Observable<>::ReturnUnit();
}

void ReferralBigRewardPopupView::Confirm() {
    // A second press while the animation runs, or one after closing, does nothing.
    if (collecting_ || IsClosed()) {
        return;
    }
    // Set before subscribing, because a stream that finishes at once calls done during Subscribe,
    // and done closes only while this flag is set.
    collecting_ = true;
    SetButtonsActive(false);
    const Core::LivenessToken alive = Token();
    auto done = [this, alive] {
        // The callback holds a plain this, so the token is asked first; the flag then lets only
        // the first call close the pop-up.
        if (alive.IsAlive() && collecting_) {
            collecting_ = false;
            // Closing runs the opener's close action.
            Close();
        }
    };
    // Failure and completion both end in done, so an animation that breaks is logged and the
    // pop-up still closes instead of staying open with its buttons off.
    collect_->Set(PlayCollectAnimation().Subscribe([](const Rx::Unit&) {},
                                                   [done](std::exception_ptr error) {
                                                       Framework::Log::Error(error);
                                                       done();
                                                   },
                                                   done));
}

void ReferralBigRewardPopupView::OnDestroy() {
    // Swaps the running collect subscription for an empty one before the base class is torn down.
    collect_->Set(Rx::Disposable());
    Application::ReferralBigRewardPopupView::OnDestroy();
}

}  // namespace Tovak::Application::Views
