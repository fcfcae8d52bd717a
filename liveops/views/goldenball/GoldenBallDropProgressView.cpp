/*
 * Turns the event's points into a slider value, marker states and bubbles. Setup draws the present
 * state at once, while UpdateProgress starts a loop: a tween fills one segment, its completion
 * starts UpdateProgressView, and a reached milestone leads through ScrollRewardsLeft back to
 * UpdateProgress. The loop stops at the first milestone the points don't reach, or at the last
 * one, where the main reward takes over. The steps share _currentMilestoneIndex, a position in the
 * list, whereas segment bounds and reward collection go by milestone_index.
 */
#include "liveops/views/goldenball/GoldenBallDropProgressView.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <string>

#include "framework/contracts/AudioItem.h"
#include "framework/logging/Log.h"
#include "liveops/views/goldenball/GoldenBallDropBubble.h"
#include "liveops/views/goldenball/GoldenBallDropMilestoneMarkers.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Try.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ui/GraphicTweens.h"
#include "platform/tween/ui/RectTransformTweens.h"
#include "platform/tween/ui/WidgetTweens.h"
#include "protocol/common/GoldenBallMilestone.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Views {
namespace {

// The component must sit on an object with a RectTransform, since the result is a reference and
// leaves no way to report a missing one.
Engine::RectTransform& RectOf(Engine::Component& component) {
    return component.Object().TransformAs<Engine::RectTransform>();
}

// Null when the object has no CanvasGroup, so callers check the result and then leave out the
// fade.
Engine::CanvasGroup* GroupOf(Engine::Component& component) {
    return component.Object().GetComponent<Engine::CanvasGroup>();
}

// A null unlockable stands for a milestone without one. The pointer leads into the caller's
// milestone, which here is an element of a local copy of the list.
void Show(GoldenBallDropProgressRewardView& marker, const Api::GoldenBallMilestone& milestone) {
    marker.SetReward({milestone.payout().begin(), milestone.payout().end()},
                     milestone.has_unlockable() ? &milestone.unlockable() : nullptr);
}

}  // namespace

void GoldenBallDropProgressView::Init(
    std::shared_ptr<Application::IGoldenBallDropViewModel> goldenBallDropViewModel,
    std::shared_ptr<Application::IGoldenBallDropRewardViewModel> goldenBallDropRewardViewModel,
    Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel) {
    _goldenBallDropViewModel = std::move(goldenBallDropViewModel);
    _goldenBallDropRewardViewModel = std::move(goldenBallDropRewardViewModel);
    // This one may be absent and is checked before use; the other two are used without a check.
    _flyingTokenViewModel = std::move(flyingTokenViewModel);
}

void GoldenBallDropProgressView::OnStart() {
    Framework::ADisposableView::OnStart();
    if (_progressBtn) {
        // The handlers capture this, so their connections are kept in connections_ and dropped in
        // OnDestroy.
        connections_->push_back(_progressBtn->OnClick().Connect([this] { ShowNextRewardBubble(); }));
    }
    if (_topRewardBtn) {
        connections_->push_back(_topRewardBtn->OnClick().Connect([this] { ShowTopRewardBubble(); }));
    }
    // The last milestone ends here: UpdateProgressView returns after starting the main reward's
    // collect, and the grant is what raises FinishedAnimation.
    connections_->push_back(_mainReward->RewardGranted().Connect([this] { finishedAnimation_->Raise(); }));
}

void GoldenBallDropProgressView::OnDestroy() {
    // Tweens go first because the bar's completion callback captures this and would start another
    // routine.
    KillTweens();
    connections_->clear();
    if (*_bubbleCts) {
        (*_bubbleCts)->Cancel();
    }
    Framework::ADisposableView::OnDestroy();
}

// Each call returns a separate vector, so methods that need iterators or several elements keep one
// local copy.
std::vector<Api::GoldenBallMilestone> GoldenBallDropProgressView::Milestones() const {
    return _goldenBallDropViewModel->Milestones();
}

float GoldenBallDropProgressView::Height() const {
    return _sliderTransform->Rect().height;
}

// Positions outside the list count as not reached, which lets callers ask about c - 1 or c + 1
// without their own range check.
bool GoldenBallDropProgressView::Reaches(int position) const {
    const std::vector<Api::GoldenBallMilestone> milestones = Milestones();
    return position >= 0 && position < static_cast<int>(milestones.size()) &&
           _goldenBallDropViewModel->Points() >= milestones[position].required_points();
}

void GoldenBallDropProgressView::SetText(int reached) {
    _progressText->SetText(fmt::format("Collected {0}/{1}", reached, Milestones().size()));
}

std::pair<float, float> GoldenBallDropProgressView::GetProgressBounds(
    const Api::GoldenBallMilestone& milestone, int position) const {
    const std::vector<Api::GoldenBallMilestone> milestones = Milestones();
    float lower = _minValue;
    float upper = Mid();
    if (!milestones.empty()) {
        const int last = milestones.back().milestone_index();
        if (milestone.milestone_index() == last) {
            lower = _maxValue;
            upper = 1;
        }
        if (milestone.milestone_index() == last - 1) {
            lower = Mid();
            upper = _maxValue;
        }
    }
    // Nothing lies below the first milestone, so its segment starts at the foot of the bar. This
    // comes last because it must also override the lower bound of a list with only one or two
    // milestones.
    if (position == 0) {
        lower = 0;
    }
    return {lower, upper};
}

int GoldenBallDropProgressView::GetRequiredPointsForPreviousMilestone(int position) const {
    return position <= 0 ? 0 : Milestones()[position - 1].required_points();
}

// For milestones at 100, 250, 450 and 700 points, 160 points give position 1 and 60 of 150 points
// within the segment, so the value is 0.35 + 0.15 * 0.4 = 0.41. The search takes the first
// milestone above the points, so the list must be in rising order of points.
float GoldenBallDropProgressView::CalculateProgress(int points) {
    const std::vector<Api::GoldenBallMilestone> milestones = Milestones();
    const auto next = std::find_if(milestones.begin(), milestones.end(), [points](const auto& milestone) {
        return points < milestone.required_points();
    });
    // Past the last milestone the index and the text stay as they were; Setup sets the index
    // itself when the event is completed.
    if (next == milestones.end()) {
        return 1;
    }
    const int position = static_cast<int>(next - milestones.begin());
    _currentMilestoneIndex = position;
    SetText(position);
    const int previous = GetRequiredPointsForPreviousMilestone(position);
    const auto [lower, upper] = GetProgressBounds(*next, position);
    const int span = std::max(1, next->required_points() - previous);
    return lower + (upper - lower) * static_cast<float>(points - previous) / static_cast<float>(span);
}

// Puts the markers at their resting places, as fractions of the bar's height. The fourth waits
// transparent at the top until a scroll brings it in, and the alpha of the first is restored after
// its fade.
void GoldenBallDropProgressView::PlaceMarkers() {
    const float h = Height();
    const float heights[] = {_minValue, Mid(), _maxValue, 1};
    GoldenBallDropProgressRewardView* markers[] = {_collectedReward.Get(), _upcomingReward1.Get(),
                                                   _upcomingReward2.Get(), _upcomingReward3.Get()};
    for (int i = 0; i < 4; ++i) {
        RectOf(*markers[i]).SetAnchoredPosition({0, h * heights[i]});
        if (Engine::CanvasGroup* group = GroupOf(*markers[i])) {
            group->SetAlpha(i == 3 ? 0 : 1);
        }
    }
}

void GoldenBallDropProgressView::ConfigureRewardsForCurrentState(int start) {
    const std::vector<Api::GoldenBallMilestone> milestones = Milestones();
    const int c = _currentMilestoneIndex;
    const int n = static_cast<int>(milestones.size());
    _collectedReward->Object().SetActive(c > 0);
    _collectedReward->SetCollected(c > 0, false);
    _upcomingReward1->Object().SetActive(true);
    _upcomingReward2->Object().SetActive(true);
    // Near the end the markers stop scrolling and the bar climbs past them instead. With four
    // milestones and c at 2, the middle marker is drawn collected and the one above it is not.
    _upcomingReward1->SetCollected(c + 2 >= n, false);
    _upcomingReward2->SetCollected(c + 1 >= n, false);
    if (start < n) {
        Show(*_upcomingReward1, milestones[start]);
    }
    if (start + 1 < n) {
        // In that same case the upper marker shows milestones[2], the one being filled, rather
        // than the one after it, which is the last and has its own view at the top.
        Show(*_upcomingReward2, milestones[c + 2 < n ? start + 1 : start]);
    }
}

void GoldenBallDropProgressView::Setup() {
    CancelBubble();
    KillTweens();
    _completedMilestonesOnScreen = 0;
    // CalculateProgress also sets _currentMilestoneIndex, so it has to run before the markers are
    // configured from it.
    _progress->SetValueWithoutNotify(CalculateProgress(_goldenBallDropViewModel->Points()));
    if (_goldenBallDropViewModel->IsCompleted()) {
        _currentMilestoneIndex = static_cast<int>(Milestones().size());
        for (GoldenBallDropProgressRewardView* marker : {_collectedReward.Get(), _upcomingReward1.Get(),
                                                         _upcomingReward2.Get(), _upcomingReward3.Get()}) {
            marker->Object().SetActive(false);
        }
        _mainReward->Setup(true);
        return;
    }
    PlaceMarkers();
    _upcomingReward3->Object().SetActive(false);
    ConfigureRewardsForCurrentState(_currentMilestoneIndex);
    _mainReward->Setup(false);
    // Opening animates no fill, so listeners are told at once.
    finishedAnimation_->Raise();
    ShowTopRewardBubble();
}

// Works from _currentMilestoneIndex instead of searching by points, so milestones passed in one
// drop are handled in turn.
void GoldenBallDropProgressView::UpdateProgress() {
    const std::vector<Api::GoldenBallMilestone> milestones = Milestones();
    const int c = _currentMilestoneIndex;
    if (c >= static_cast<int>(milestones.size())) {
        return;
    }
    const Api::GoldenBallMilestone& milestone = milestones[c];
    const int points = _goldenBallDropViewModel->Points();
    const int previous = GetRequiredPointsForPreviousMilestone(c);
    const auto [lower, upper] = GetProgressBounds(milestone, c);
    // At least 1, so two milestones with equal points don't divide by zero.
    const int span = std::max(1, milestone.required_points() - previous);
    // The clamp stops the bar at the marker. With bounds 0.35 to 0.5 for 100 to 250 points, 400
    // points would give 0.65 and are held at 0.5; the rest shows after the scroll.
    const float target = std::min(
        upper, lower + (upper - lower) * static_cast<float>(points - previous) / static_cast<float>(span));
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::GoldenBallProgressBarUpdate);
    }
    const bool reached = points >= milestone.required_points();
    Tween::DOValue(*_progress, target, _progressUpdateDuration)
        .SetDelay(_progressUpdateDelay)
        .OnComplete([this, reached] {
            // The routine ends with the track; its failures reach the console.
            StartRoutine([this, reached] { return UpdateProgressView(reached); });
        });
}

Tasks::Task<> GoldenBallDropProgressView::UpdateProgressView(bool reached) {
    if (!reached) {
        finishedAnimation_->Raise();
        co_return;
    }
    if (_flyingTokenViewModel) {
        _flyingTokenViewModel->SetStartValues();
    }
    const std::vector<Api::GoldenBallMilestone> milestones = Milestones();
    const int n = static_cast<int>(milestones.size());
    // From here on the index names the next milestone, and the one just reached is next - 1.
    const int next = ++_currentMilestoneIndex;
    if (next >= n) {
        SetText(n);
        // The main milestone's own reward is the pop-up's final reward.
        _mainReward->CollectAsync().Forget();
        co_return;
    }
    // Picks the marker the bar has just filled to: the middle one, or the upper one when only the
    // last milestone remains. With four milestones, next at 1 or 2 takes the first branch and 3
    // the second.
    if (next + 1 < n) {
        co_await _upcomingReward1->SetCollectedAsync(true, true);
        _upcomingReward2->SetCollected(false, false);
    } else {
        co_await _upcomingReward2->SetCollectedAsync(true, true);
    }
    // The reward by the milestone's own index, which need not be its place in the list.
    co_await Tasks::Try(
        _goldenBallDropRewardViewModel->CollectMilestoneReward(milestones[next - 1].milestone_index()));
    co_await Tasks::Delay(Core::TimeSpan::FromSeconds(MilestonePause + _delayMilestoneProgression));
    // The bar sinks with the markers, so it needs the same condition as the scroll: next + 2 < n
    // equals left > 2 in ScrollRewardsLeft. If the next milestone is already reached, the bar
    // stays where it is.
    if (next + 2 < n && !Reaches(next)) {
        Tween::DOValue(*_progress, _minValue, _progressUpdateDuration);
    }
    ScrollRewardsLeft();
}

void GoldenBallDropProgressView::ScrollRewardsLeft() {
    const std::vector<Api::GoldenBallMilestone> milestones = Milestones();
    const int c = _currentMilestoneIndex;
    const int n = static_cast<int>(milestones.size());
    const int left = n - c;
    const float h = Height();
    const bool reachedBefore = Reaches(c - 1);
    _upcomingReward1->SetCollected(reachedBefore, false);
    if (reachedBefore && _completedMilestonesOnScreen == 0) {
        _completedMilestonesOnScreen = 1;
    }
    // Markers move only while more than two milestones remain, so c + 1 and c + 2 are valid
    // positions here and in the routine below.
    if (left > 2) {
        Tween::DOAnchorPosY(RectOf(*_upcomingReward1), h * _minValue, _progressUpdateDuration);
        Tween::DOAnchorPosY(RectOf(*_upcomingReward2), h * Mid(), _progressUpdateDuration);
        Tween::DOAnchorPosY(RectOf(*_upcomingReward3), h * _maxValue, _progressUpdateDuration);
        Tween::DOAnchorPosX(RectOf(*_collectedReward), -100, _progressUpdateDuration)
            .SetEase(Tween::Ease::InOutQuad);
        if (Engine::CanvasGroup* group = GroupOf(*_collectedReward)) {
            Tween::DOFade(*group, 0, _progressUpdateDuration).SetEase(Tween::Ease::InOutSine);
        }
        _upcomingReward3->Object().SetActive(true);
        if (Engine::CanvasGroup* group = GroupOf(*_upcomingReward3)) {
            group->SetAlpha(1);
        }
        // The entering marker lands at _maxValue. With five milestones and c at 1, it shows
        // milestones[2] above milestones[1], which moves to the middle.
        Show(*_upcomingReward3, milestones[c + 1]);
    }
    StartRoutine([this, c, n, left]() -> Tasks::Task<> {
        // The routine, and so its waits, stops with the track.
        co_await Tasks::Delay(Core::TimeSpan::FromSeconds(_progressUpdateDuration));
        const std::vector<Api::GoldenBallMilestone> milestones = Milestones();
        SetText(c);
        // A scroll needs n - c > 2 with c at least 1, hence four milestones or more.
        _collectedReward->Object().SetActive(n > 3);
        _collectedReward->SetCollected(true, false);
        if (left > 2) {
            // The markers are about to jump back to their resting places, so each takes over the
            // content of the one that scrolled there. The picture stays the same and the next
            // scroll can start from the same layout.
            Show(*_upcomingReward1, milestones[c]);
            _upcomingReward1->SetCollected(Reaches(c + 1) && _completedMilestonesOnScreen > 0, false);
            Show(*_upcomingReward2, milestones[c + 1]);
            _upcomingReward2->SetCollected(false, false);
            Show(*_upcomingReward3, milestones[c + 2]);
        } else if (c + 1 < n && Reaches(c + 1)) {
            _upcomingReward2->SetCollected(_completedMilestonesOnScreen > 1, false);
            ++_completedMilestonesOnScreen;
        }
        // Leftover tweens would pull the markers away from the places set next. UpdateProgress
        // must come after this, because its new bar tween would be killed too.
        KillTweens();
        PlaceMarkers();
        for (GoldenBallDropProgressRewardView* marker : {_collectedReward.Get(), _upcomingReward1.Get(),
                                                         _upcomingReward2.Get(), _upcomingReward3.Get()}) {
            RectOf(*marker).SetAnchoredPositionX(0);
        }
        _upcomingReward3->Object().SetActive(false);
        UpdateProgress();
    });
}

void GoldenBallDropProgressView::ShowNextRewardBubble() {
    const std::vector<Api::GoldenBallMilestone> milestones = Milestones();
    const int points = _goldenBallDropViewModel->Points();
    const auto next = std::find_if(milestones.begin(), milestones.end(), [points](const auto& milestone) {
        return points < milestone.required_points();
    });
    if (next == milestones.end()) {
        return;
    }
    // Both bubbles share one cancellation source, so this ends the wait of whichever is showing
    // and supplies a fresh token.
    CancelBubble();
    _nextRewardBubble->SetData(
        std::any(fmt::format("Next Reward:\n<b>{0}</b> points", next->required_points() - points)));
    ShowBubble(*_nextRewardBubble);
    // The bubble sits level with the top of the fill: at 160 points in the example above, 0.41 of
    // the bar's height.
    _nextRewardBubble->SetPosition(std::nullopt, Height() * CalculateProgress(points));
}

// Gathers the payouts of unreached milestones only, but takes the first unlockable in the list
// whether or not its milestone is reached.
void GoldenBallDropProgressView::ShowTopRewardBubble() {
    const std::vector<Api::GoldenBallMilestone> milestones = Milestones();
    GoldenBallDropTopRewardBubbleData data;
    for (int i = 0; i < static_cast<int>(milestones.size()); ++i) {
        if (Reaches(i)) {
            ++data.MilestonesCompleted;
        } else {
            data.Rewards.insert(data.Rewards.end(), milestones[i].payout().begin(),
                                milestones[i].payout().end());
        }
        if (!data.UnlockablesReward && milestones[i].has_unlockable()) {
            // Copied to the heap because the milestones are local and the bubble's data outlives
            // this call.
            data.UnlockablesReward = std::make_shared<Api::Unlockable>(milestones[i].unlockable());
        }
    }
    data.Milestones = static_cast<int>(milestones.size());
    _topRewardBubble->SetData(std::any(std::move(data)));
    CancelBubble();
    ShowBubble(*_topRewardBubble);
}

// Needs a live source in _bubbleCts, so callers run CancelBubble first.
void GoldenBallDropProgressView::ShowBubble(GoldenBallDropBubble& bubble) {
    // The bubble's wait ends with the bubble or the cancellation; it fails on nothing.
    bubble.Show(BubbleSeconds, (*_bubbleCts)->Token()).Forget();
}

void GoldenBallDropProgressView::CancelBubble() {
    if (*_bubbleCts) {
        (*_bubbleCts)->Cancel();
    }
    *_bubbleCts = std::make_unique<Tasks::CancellationTokenSource>();
}

// Covers the bar, the four markers' positions and their fades, but not running routines. The null
// checks let it run with references unset.
void GoldenBallDropProgressView::KillTweens() {
    if (_progress) {
        Tween::Kill(*_progress);
    }
    for (GoldenBallDropProgressRewardView* marker :
         {_collectedReward.Get(), _upcomingReward1.Get(), _upcomingReward2.Get(), _upcomingReward3.Get()}) {
        if (marker != nullptr) {
            Tween::Kill(RectOf(*marker));
            if (Engine::CanvasGroup* group = GroupOf(*marker)) {
                Tween::Kill(*group);
            }
        }
    }
}

}  // namespace Tovak::Views
