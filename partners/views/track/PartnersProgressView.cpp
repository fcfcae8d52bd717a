/*
 * Draws one collab's milestone track and animates it as the score grows. Setup places the track at
 * the score last seen and starts a climb when the partner has scored since; UpdateProgress starts
 * or extends one later. Climb repeats ClimbStep, which moves the slider towards one milestone,
 * collects it when reached and lets ScrollRewardsDown shift the slots. milestone_ and slider_ hold
 * what is on screen, while Collab() supplies the current score. Setup raises generation_, and the
 * coroutines compare it after their waits, so an old climb stops without touching the new collab's
 * track.
 */
#include "partners/views/track/PartnersProgressView.h"

#include <algorithm>
#include <string>

#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "partners/PartnersUtils.h"
#include "partners/views/PartnersKit.h"
#include "partners/views/popups/PartnersBubble.h"
#include "partners/views/track/PartnersTrackRules.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Try.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ui/RectTransformTweens.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/common/PartnersCollab.pb.h"

namespace Tovak::Application::Views {
namespace {

using Framework::Log;
namespace Rules = PartnersTrackRules;

std::string Count(int reached, int count) {
    return std::to_string(reached) + "/" + std::to_string(count);
}

}  // namespace

void PartnersProgressRewardView::SetReward(const Api::PartnersMilestone& milestone) {
    if (_rewardText) {
        _rewardText->SetText(PartnersKit::PayoutText(milestone.payout(), 1));
    }
}

// The flag is kept even when no mark is bound, so IsCollected() answers either way.
void PartnersProgressRewardView::SetCollected(bool collected) {
    collected_ = collected;
    if (_collectedMark) {
        _collectedMark->SetActive(collected);
    }
}

void PartnersProgressView::OnStart() {
    ADisposableView::OnStart();
    // The handlers capture this, so their subscriptions are handed to DisposeOnDestroy and end
    // with the view.
    if (_progressBtn) {
        DisposeOnDestroy().Add(
            _progressBtn->OnClickAsObservable().Subscribe([this](Rx::Unit) { ShowNextRewardBubble(); }));
    }
    if (_topRewardBtn) {
        DisposeOnDestroy().Add(
            _topRewardBtn->OnClickAsObservable().Subscribe([this](Rx::Unit) { ShowTopRewardBubble(); }));
    }
    // From here on Setup may show the top prize itself. If Setup already ran, the call below shows
    // it; if not, that call returns at once for want of a collab.
    started_ = true;
    ShowTopRewardBubble();
}

void PartnersProgressView::OnDestroy() {
    bubbleCts_->Cancel();
    ADisposableView::OnDestroy();
}

void PartnersProgressView::CancelBubble() {
    // A cancelled source stays cancelled, so it is replaced; otherwise the next Show would get a
    // token that has already ended.
    bubbleCts_->Cancel();
    *bubbleCts_ = Tasks::CancellationTokenSource();
}

void PartnersProgressView::ShowTopRewardBubble() {
    if (!collab_ || !_topRewardBubble || collab_->milestones_size() == 0) {
        return;
    }
    const Api::PartnersCollab& collab = Collab();
    const int total = PartnersUtils::TotalPointsCollected(collab);
    PartnersTopRewardBubbleData data;
    const auto& payout = collab.milestones().rbegin()->payout();
    data.Rewards.assign(payout.begin(), payout.end());
    data.Milestones = collab.milestones_size();
    // Milestones whose points are met exactly count as completed: a total of 120 against 50, 100
    // and 200 gives 2.
    data.MilestonesCompleted = static_cast<int>(std::count_if(
        collab.milestones().begin(), collab.milestones().end(),
        [total](const Api::PartnersMilestone& milestone) { return total >= milestone.required_points(); }));
    _topRewardBubble->SetData(data);
    // The token for Show must be taken after this call, since the call cancels the old source and
    // puts a new one in its place.
    CancelBubble();
    _topRewardBubble->Show(3, bubbleCts_->Token()).Forget();
}

void PartnersProgressView::ShowNextRewardBubble() {
    if (!collab_ || !_nextRewardBubble) {
        return;
    }
    const Api::PartnersCollab& collab = Collab();
    const int total = PartnersUtils::TotalPointsCollected(collab);
    // Takes the first milestone in list order that is still above the total, so the list has to
    // run in ascending points. With 50, 100, 200 and a total of 120 it finds 200, and the bubble
    // says 80 points.
    const auto next = std::find_if(
        collab.milestones().begin(), collab.milestones().end(),
        [total](const Api::PartnersMilestone& milestone) { return total < milestone.required_points(); });
    if (next == collab.milestones().end()) {
        return;
    }
    CancelBubble();
    _nextRewardBubble->SetData(std::string("Next Reward:\n<b>") +
                               std::to_string(next->required_points() - total) + "</b> points");
    _nextRewardBubble->Show(3, bubbleCts_->Token()).Forget();
    // The track is placed for the total; the bubble keeps its own place, clear of the wheel beside the
    // slider.
    Place(total);
}

const Api::PartnersCollab& PartnersProgressView::Collab() const {
    // Looks the collab up by id on every call, because collab_ is a copy made in Setup and its
    // points do not follow later plays. Needs collab_ to be set.
    if (const IPartnersViewModel::Event event = partners_->ActiveEvent()) {
        for (const Api::PartnersCollab& collab : event->collabs()) {
            if (collab.collab_id() == collab_->collab_id()) {
                return collab;
            }
        }
    }
    return *collab_;
}

void PartnersProgressView::Setup(const Api::PartnersCollab& collab) {
    // A climb of the collab shown before ends here.
    ++generation_;
    // generation_ is raised before the tween is killed, so a step that resumes because of the kill
    // already finds itself outdated. The flags are cleared here because an outdated Climb leaves
    // without touching them.
    climbing_ = climbAgain_ = false;
    Tween::Kill(*this);
    CancelBubble();
    // The top prize shows when the track starts, or with the first collab when it had none then.
    const bool firstShown = started_ && !collab_;
    collab_ = collab;
    if (firstShown) {
        ShowTopRewardBubble();
    }
    const int seen = partners_->GetSeenPartnersScore(collab.collab_id());
    // Only the partner's points can be unseen here; the player's own are taken as known.
    const bool nothingNew = seen == collab.partner_collected_points();
    if (_mainRewardText && collab.milestones_size() > 0) {
        _mainRewardText->SetText(PartnersKit::PayoutText(collab.milestones().rbegin()->payout(), 1));
    }
    if (_mainRewardCollected) {
        _mainRewardCollected->SetActive(false);
    }
    if (PartnersUtils::IsCompleted(collab) && nothingNew) {
        Hide();
        return;
    }
    hidden_ = false;
    if (_track) {
        _track->SetActive(true);
    }
    if (nothingNew) {
        Place(PartnersUtils::TotalPointsCollected(collab));
        partners_->ShowPendingRewards(collab.collab_id()).Forget();
        finished_->Raise();
        return;
    }
    // Starts from the player's own points plus the partner points already seen: 40 own and 10 seen
    // place the track at 50, whatever the partner has now. The climb then covers the rest.
    Place(collab.collected_points() + seen);
    UpdateProgress();
}

// Jumps to a total without animation. Needs collab_ to be set. With every milestone reached the
// slider is simply full, and the slots and text are left as they are.
void PartnersProgressView::Place(int total) {
    const Rules::Place place = Rules::CalculateProgress(collab_->milestones(), total);
    if (place.milestone >= collab_->milestones_size()) {
        SetSlider(1);
        milestone_ = place.milestone;
        return;
    }
    milestone_ = place.milestone;
    SetSlider(place.slider);
    if (_progressText) {
        _progressText->SetText(Count(milestone_, collab_->milestones_size()));
    }
    ShowSlots(milestone_);
}

void PartnersProgressView::ShowSlots(int milestone) {
    const int count = collab_->milestones_size();
    // Milestones 0 and 1 share one layout: index 0 in the previous slot and index 1 in the current
    // one. Later the layout follows the milestone, so milestone 3 puts index 2 below and index 3
    // above.
    const int j = std::max(milestone, 1);
    const float height = _sliderTransform ? _sliderTransform->Rect().height : 0;
    // Puts a slot at a fraction of the slider's height and fills it. A move still running on it is
    // killed first, so it can't pull the slot off its new place. An index past the end hides the
    // slot and skips the milestone lookup, which would be out of range.
    const auto show = [&](PartnersProgressRewardView* slot, int index, float at, bool visible) {
        if (slot == nullptr) {
            return;
        }
        auto& rect = slot->Object().TransformAs<Engine::RectTransform>();
        Tween::Kill(rect);
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, height * at});
        slot->Object().SetActive(visible && index < count);
        if (index < count) {
            slot->SetMilestone(index);
            slot->SetReward(collab_->milestones(index));
        }
    };
    // The last milestone is the main reward at the top, never a slot.
    show(_prevReward.Get(), j - 1, Rules::MinValue, j - 1 < count - 1);
    if (_prevReward) {
        _prevReward->SetCollected(milestone > 0);
    }
    // j is tested as well as milestone because they differ at 0: with two milestones, j is 1,
    // which is the main reward, so this slot stays hidden.
    show(_currentReward.Get(), j, Rules::MaxValue, milestone < count - 1 && j < count - 1);
    if (_currentReward) {
        _currentReward->SetCollected(false);
    }
    // Waits hidden at the top with the following milestone already filled in; ScrollRewardsDown
    // makes it visible and slides it in.
    show(_nextReward.Get(), j + 1, 1, false);
    if (_nextReward) {
        _nextReward->SetCollected(false);
    }
}

void PartnersProgressView::SetSlider(float value) {
    // The value is the share of the parent's height that the fill's anchors span, from the bottom
    // up: 0.4 spans the lowest 40 percent. The clamp keeps the fill inside its parent.
    slider_ = std::clamp(value, 0.0f, 1.0f);
    if (_progressFill) {
        _progressFill->SetAnchors({0, 0}, {1, slider_});
    }
}

void PartnersProgressView::Hide() {
    hidden_ = true;
    if (_track) {
        _track->SetActive(false);
    }
}

void PartnersProgressView::UpdateProgress() {
    if (!collab_) {
        return;
    }
    if (climbing_) {
        // The running climb goes on to the new total once it is done with its step.
        climbAgain_ = true;
        return;
    }
    Climb().Forget();
}

Tasks::Task<> PartnersProgressView::Climb() {
    climbing_ = true;
    // Taken before the first wait, because this view may be gone or set up anew by the time the
    // coroutine resumes.
    const Core::LivenessToken alive = Token();
    const int generation = generation_;
    bool goOn = true;
    while (goOn) {
        // Cleared before the step, so that a score arriving during it is noticed afterwards and
        // earns another step even if this one returned false.
        climbAgain_ = false;
        goOn = co_await ClimbStep();
        // alive is tested first, since generation_ can't be read once the view is gone. climbing_
        // is left alone on this exit because it may already belong to a newer climb.
        if (!alive || generation != generation_) {
            co_return;
        }
        goOn = goOn || climbAgain_;
    }
    climbing_ = false;
}

// True only if the full time passed with the view alive and the same Setup in force. A new Setup
// doesn't shorten the delay; it makes the result false.
Tasks::Task<bool> PartnersProgressView::Wait(float seconds) {
    const Core::LivenessToken alive = Token();
    const int generation = generation_;
    const bool waited =
        !(co_await Tasks::Try(Tasks::Delay(Core::TimeSpan::FromSeconds(seconds), CancelOnDestroy())))
             .IsCanceled();
    co_return waited&& alive&& generation == generation_;
}

// One move of the slider towards the next milestone, and what reaching it brings; true while the climb goes
// on.
Tasks::Task<bool> PartnersProgressView::ClimbStep() {
    const Core::LivenessToken alive = Token();
    const int generation = generation_;
    const int count = collab_->milestones_size();
    const int k = milestone_;
    // An update after the last milestone has nothing to climb, and milestones(k) below would be
    // out of range.
    if (k >= count) {
        co_return false;
    }
    const Api::PartnersCollab& current = Collab();
    // A snapshot for this step. Points that arrive during the move are left to the next step,
    // which reads the total again.
    const int total = PartnersUtils::TotalPointsCollected(current);
    const int required = current.milestones(k).required_points();
    const bool reached = total >= required;
    const Rules::Place place = Rules::CalculateProgress(collab_->milestones(), total);
    const float top = Rules::SegmentTop(k, count);
    // One step never passes milestone k: if the total lies beyond it, the slider stops at the top
    // of k's segment, and the following steps cover the rest.
    const float target = place.milestone == k ? std::min(place.slider, top) : top;
    // The view is the tween's target so that Setup can kill the move with Tween::Kill(*this).
    Tween::Tweener move = Tween::To([this] { return slider_; }, [this](float value) { SetSlider(value); },
                                    target, _progressUpdateDuration)
                              .SetDelay(_progressUpdateDelay)
                              .SetTarget(*this);
    co_await Tasks::Try(move.WaitForCompletion());
    if (!alive || generation != generation_) {
        co_return false;
    }
    if (!reached) {
        finished_->Raise();
        co_return false;
    }
    // Raised before milestone_ moves on, so a handler reading CurrentMilestone() during the call
    // still gets k.
    rewardReached_->Raise();
    milestone_ = k + 1;
    if (milestone_ == count) {
        if (_progressText) {
            _progressText->SetText(Count(count, count));
        }
        if (!co_await Wait(_animationDelay)) {
            co_return false;
        }
        if (_mainRewardCollected) {
            _mainRewardCollected->SetActive(true);
        }
        if (AudioService) {
            AudioService->PlaySound(Framework::AudioItem::LegendaryWinSound);
        }
        if (!co_await Wait(_delay)) {
            co_return false;
        }
        // The track is hidden before the event, so handlers of FinishedAnimation() already see
        // IsHidden() as true.
        Hide();
        finished_->Raise();
        co_return false;
    }
    // Follows the layout of ShowSlots: index 0 stands in the previous slot, while a later k stands
    // in the current one.
    PartnersProgressRewardView* collected = k == 0 ? _prevReward.Get() : _currentReward.Get();
    if (collected) {
        collected->SetCollected(true);
    }
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::LevelUpReward);
    }
    if (_progressText) {
        _progressText->SetText(Count(milestone_, count));
    }
    // The milestone's reward, once; a failure is the reward hub's to show, and the climb goes on.
    const Tasks::Outcome<void> shown =
        co_await Tasks::Try(partners_->ShowPendingRewards(collab_->collab_id()));
    if (!alive || generation != generation_) {
        co_return false;
    }
    if (shown.IsFaulted()) {
        Log::Error("The partners milestone's rewards could not be shown", shown.Error());
    }
    if (!co_await Wait(_delayMilestoneProgression)) {
        co_return false;
    }
    // The first milestone sits at the previous slot: the slider heads on to the current one unmoved.
    if (k > 0 && !co_await ScrollRewardsDown()) {
        co_return false;
    }
    co_return true;
}

// Slides each slot one place down, then lets ShowSlots reassign them. After milestone 2 is
// reached, the current slot has carried index 1 to the lower place; ShowSlots gives that place and
// index to the previous slot, so the swap doesn't show.
Tasks::Task<bool> PartnersProgressView::ScrollRewardsDown() {
    const Core::LivenessToken alive = Token();
    const int generation = generation_;
    ++scrolls_;
    const int count = collab_->milestones_size();
    const float height = _sliderTransform ? _sliderTransform->Rect().height : 0;
    const int total = PartnersUtils::TotalPointsCollected(Collab());
    // The slider drops back only if the climb will stop short of the next milestone. If the total
    // already reaches that one, it stays put and the next step moves it on from there.
    if (milestone_ < count && total < collab_->milestones(milestone_).required_points()) {
        Tween::To([this] { return slider_; }, [this](float value) { SetSlider(value); }, Rules::MinValue,
                  _progressUpdateDuration)
            .SetTarget(*this);
    }
    // With only the last milestone left nothing slides in, because that one is the main reward and
    // has no slot.
    if (_nextReward && milestone_ < count - 1) {
        _nextReward->Object().SetActive(true);
        Tween::DOAnchorPosY(_nextReward->Object().TransformAs<Engine::RectTransform>(),
                            height * Rules::MaxValue, _progressUpdateDuration)
            .SetEase(Tween::Ease::InOutSine);
    }
    if (_prevReward) {
        Tween::DOAnchorPosY(_prevReward->Object().TransformAs<Engine::RectTransform>(), 0,
                            _progressUpdateDuration)
            .SetEase(Tween::Ease::InOutSine);
    }
    // Only this move is awaited; the others were started just before with the same duration.
    if (_currentReward) {
        co_await Tasks::Try(Tween::DOAnchorPosY(_currentReward->Object().TransformAs<Engine::RectTransform>(),
                                                height * Rules::MinValue, _progressUpdateDuration)
                                .WaitForCompletion());
    }
    if (!alive || generation != generation_) {
        co_return false;
    }
    ShowSlots(milestone_);
    if (_progressText) {
        _progressText->SetText(Count(milestone_, count));
    }
    co_return true;
}

}  // namespace Tovak::Application::Views
