/*
 * Works out where the points stand among the milestones and claims the ones the view model reports
 * as pending. Open sets the points the bar starts from; each UpdateMilestoneProgress then tries to
 * start a claim and returns the segment from those points to the current ones. A claim runs as one
 * asynchronous chain: collect animation, pause, claims, next reward shown, delay, and perhaps the
 * final pop-up. claimRunning_ keeps a second chain from starting, and alive_ keeps late steps from
 * touching a destroyed track.
 */
#include "liveops/views/pulltab/PullTabMilestoneTrack.h"

#include <algorithm>
#include <utility>

#include "liveops/contracts/IPullTabPartyViewModel.h"

namespace Tovak::Views {

PullTabMilestoneTrack::PullTabMilestoneTrack(std::shared_ptr<Application::IPullTabPartyViewModel> viewModel,
                                             Hooks hooks, double milestoneRewardDelaySeconds)
    : viewModel_(std::move(viewModel)),
      hooks_(std::move(hooks)),
      milestoneRewardDelaySeconds_(milestoneRewardDelaySeconds) {}

PullTabMilestoneTrack::~PullTabMilestoneTrack() {
    // Killed before the chain is disposed, because Finally also runs on disposal and would
    // otherwise reach the view model and the hooks during destruction.
    alive_.Kill();
    chain_.Dispose();
}

std::optional<Api::PullTabMilestone> PullTabMilestoneTrack::GetNextMilestone(
    const std::vector<Api::PullTabMilestone>& milestones, int points) {
    std::optional<Api::PullTabMilestone> next;
    for (const Api::PullTabMilestone& milestone : milestones) {
        // Strictly above the points, so a milestone just reached is no longer next: with 10, 20
        // and 30 at 10 points the result is 20. The list need not be sorted, and of equal
        // thresholds the first is kept.
        if (milestone.required_points() > points &&
            (!next || milestone.required_points() < next->required_points())) {
            next = milestone;
        }
    }
    return next;
}

std::optional<Api::PullTabMilestone> PullTabMilestoneTrack::GetPreviousMilestone(
    const std::vector<Api::PullTabMilestone>& milestones, int points) {
    std::optional<Api::PullTabMilestone> previous;
    for (const Api::PullTabMilestone& milestone : milestones) {
        // Strictly below, so that passing the next milestone's own threshold finds the one before
        // it: with 10, 20 and 30, a call with 20 gives 10.
        if (milestone.required_points() < points &&
            (!previous || milestone.required_points() > previous->required_points())) {
            previous = milestone;
        }
    }
    return previous;
}

bool PullTabMilestoneTrack::AreAllMilestonesCompleted(const std::vector<Api::PullTabMilestone>& milestones,
                                                      int points) {
    // An empty list counts as not completed; it also keeps the dereference of the highest element
    // valid.
    if (milestones.empty()) {
        return false;
    }
    const auto highest = std::max_element(milestones.begin(), milestones.end(),
                                          [](const Api::PullTabMilestone& a, const Api::PullTabMilestone& b) {
                                              return a.required_points() < b.required_points();
                                          });
    return points >= highest->required_points();
}

std::vector<Api::RewardItem> PullTabMilestoneTrack::GetUncollectedMilestoneRewards(
    const std::vector<Api::PullTabMilestone>& milestones, int points) {
    std::vector<Api::RewardItem> rewards;
    for (const Api::PullTabMilestone& milestone : milestones) {
        if (milestone.required_points() > points) {
            rewards.insert(rewards.end(), milestone.payout().begin(), milestone.payout().end());
        }
    }
    return rewards;
}

std::optional<Api::Unlockable> PullTabMilestoneTrack::GetFirstUnlockableReward(
    const std::vector<Api::PullTabMilestone>& milestones, int points) {
    for (const Api::PullTabMilestone& milestone : milestones) {
        // Milestones without a usable unlockable are passed over, and the first match in list
        // order wins, whatever the thresholds of later ones.
        if (milestone.has_unlockable() && milestone.unlockable().id() != 0 &&
            milestone.required_points() > points) {
            return milestone.unlockable();
        }
    }
    return std::nullopt;
}

std::vector<Api::PullTabMilestone> PullTabMilestoneTrack::Milestones() const {
    // A view model without a list yields an empty one, so callers need no separate case for it.
    return viewModel_->Milestones().value_or(std::vector<Api::PullTabMilestone>());
}

void PullTabMilestoneTrack::Open() {
    // Without this the first refresh would animate from 0, or from the points of an earlier
    // opening.
    previousPoints_ = viewModel_->Points();
}

void PullTabMilestoneTrack::SetupMilestoneReward() {
    const std::vector<Api::PullTabMilestone> milestones = Milestones();
    const int points = viewModel_->Points();
    if (hooks_.setupMilestoneReward) {
        hooks_.setupMilestoneReward(AreAllMilestonesCompleted(milestones, points)
                                        ? std::nullopt
                                        : GetNextMilestone(milestones, points));
    }
}

std::optional<PullTabMilestoneTrack::BarValues> PullTabMilestoneTrack::UpdateMilestoneProgress() {
    // Read once, so the segment and the points remembered for the next refresh agree.
    const int points = viewModel_->Points();
    CheckForMilestoneUnlock();
    const std::vector<Api::PullTabMilestone> milestones = Milestones();
    const std::optional<Api::PullTabMilestone> next = GetNextMilestone(milestones, points);
    const bool all = AreAllMilestonesCompleted(milestones, points);
    std::optional<BarValues> values;
    if (next) {
        const std::optional<Api::PullTabMilestone> previous =
            GetPreviousMilestone(milestones, next->required_points());
        // The bar counts from the previous threshold. With milestones at 10 and 20, points going
        // from 8 to 13 give base 10, old value 0 (clamped from -2), current 3 and total 10.
        const int base = previous ? previous->required_points() : 0;
        values = BarValues{std::max(0, previousPoints_ - base), std::max(0, points - base),
                           next->required_points() - base, all};
    } else if (!milestones.empty()) {
        // No next milestone in a non-empty list means all are reached. Three equal values make a
        // full bar with no rise.
        const int last = milestones.back().required_points();
        values = BarValues{last, last, last, all};
    }
    previousPoints_ = points;
    return values;
}

void PullTabMilestoneTrack::CheckForMilestoneUnlock() {
    // One chain at a time: what a running chain claims is no longer pending when the next refresh looks.
    if (claimRunning_) {
        return;
    }
    const std::vector<Api::PullTabMilestone> pending = viewModel_->GetPendingMilestoneRewards();
    if (pending.empty()) {
        return;
    }
    const std::vector<Api::PullTabMilestone> milestones = Milestones();
    const std::optional<Api::PullTabMilestone> last =
        milestones.empty() ? std::nullopt : std::optional<Api::PullTabMilestone>(milestones.back());
    // Compared by milestone index with the list's last entry. A match skips the collect animation
    // and allows the reward pop-up at the end; it also guarantees that last holds a value there.
    const bool lastPending =
        last && std::any_of(pending.begin(), pending.end(), [&](const Api::PullTabMilestone& m) {
            return m.milestone_index() == last->milestone_index();
        });
    // A milestone named twice among the pending is claimed once.
    std::vector<int> indices;
    for (const Api::PullTabMilestone& milestone : pending) {
        if (std::find(indices.begin(), indices.end(), milestone.milestone_index()) == indices.end()) {
            indices.push_back(milestone.milestone_index());
        }
    }
    // Set before the chain is subscribed, so the end of the chain can only clear it afterwards and
    // a refresh in between starts no second one.
    claimRunning_ = true;
    // The steps capture this token by value and test it before using this, since the track may be
    // gone when a timer or claim ends.
    const Core::LivenessToken alive = alive_.Token();
    // Its end, with or without a value, moves the chain on.
    Rx::Observable<Rx::Unit> collect =
        !lastPending && hooks_.playCollect
            ? Rx::Observable<>::WhenAll(std::vector<Rx::Observable<Rx::Unit>>{hooks_.playCollect()})
            : Rx::Observable<>::ReturnUnit();
    chain_ = collect
                 .ContinueWith([](const Rx::Unit&) {
                     return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ClaimPauseSeconds))
                         .AsUnitObservable();
                 })
                 .ContinueWith([this, alive, indices](const Rx::Unit&) -> Rx::Observable<Rx::Unit> {
                     if (!alive.IsAlive()) {
                         return Rx::Observable<>::Empty<Rx::Unit>();
                     }
                     std::vector<Rx::Observable<Rx::Unit>> claims;
                     // The claims are gathered first and awaited together, so the chain moves on
                     // when all have finished. The sound plays once for each distinct index.
                     for (const int index : indices) {
                         if (hooks_.playUnlockSound) {
                             hooks_.playUnlockSound();
                         }
                         claims.push_back(viewModel_->CollectMilestoneRewardByIndex(index));
                     }
                     return Rx::Observable<>::WhenAll(std::move(claims));
                 })
                 .ContinueWith([this, alive](const Rx::Unit&) -> Rx::Observable<Rx::Unit> {
                     if (!alive.IsAlive()) {
                         return Rx::Observable<>::Empty<Rx::Unit>();
                     }
                     // Runs after the claims, so the reward view keeps the old milestone through
                     // the animation and the claiming.
                     SetupMilestoneReward();
                     return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(milestoneRewardDelaySeconds_))
                         .AsUnitObservable();
                 })
                 .Finally([this, alive, lastPending, last] {
                     // Runs on success, error or disposal alike, so a failed claim does not leave
                     // the flag set and a later refresh can try whatever is still pending.
                     if (!alive.IsAlive()) {
                         return;
                     }
                     // Cleared before the pop-up hook, so a refresh made from within it can
                     // already start a new chain.
                     claimRunning_ = false;
                     if (lastPending && viewModel_->IsCompleted() && hooks_.showRewardPopup) {
                         hooks_.showRewardPopup(*last);
                     }
                 })
                 .Subscribe([](const Rx::Unit&) {}, [](std::exception_ptr) {}, [] {});
}

}  // namespace Tovak::Views
