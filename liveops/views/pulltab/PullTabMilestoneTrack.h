#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "protocol/common/PullTabMilestone.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Application {
class IPullTabPartyViewModel;
}  // namespace Tovak::Application

namespace Tovak::Views {

// The pull-tab pop-up's milestone logic: the next and previous milestones around the points, the bar's
// segment between them, the rewards still to win, and the claim of reached milestones. One claim chain runs
// at a time and a milestone is claimed once: a refresh while a chain runs starts none (the purchase's two
// refreshes give one chain). Main thread only.
class PullTabMilestoneTrack {
public:
    // What the bar shows: progress inside the current segment, animated from the points last drawn.
    struct BarValues {
        int oldValue = 0;
        int currentValue = 0;
        int total = 0;
        bool allCompleted = false;
    };
    struct Hooks {
        // The next-milestone reward's collect animation; its stream ends when it has played.
        std::function<Rx::Observable<Rx::Unit>()> playCollect;
        // The unlock sound of one claimed milestone.
        std::function<void()> playUnlockSound;
        // The next-milestone reward view shows this milestone (none when all are completed).
        std::function<void(const std::optional<Api::PullTabMilestone>&)> setupMilestoneReward;
        // The big reward pop-up for the final milestone.
        std::function<void(const Api::PullTabMilestone&)> showRewardPopup;
    };

    static constexpr double ClaimPauseSeconds = 0.2;

    PullTabMilestoneTrack(std::shared_ptr<Application::IPullTabPartyViewModel> viewModel, Hooks hooks,
                          double milestoneRewardDelaySeconds = 1);
    ~PullTabMilestoneTrack();
    PullTabMilestoneTrack(const PullTabMilestoneTrack&) = delete;
    PullTabMilestoneTrack& operator=(const PullTabMilestoneTrack&) = delete;

    static std::optional<Api::PullTabMilestone> GetNextMilestone(
        const std::vector<Api::PullTabMilestone>& milestones, int points);
    static std::optional<Api::PullTabMilestone> GetPreviousMilestone(
        const std::vector<Api::PullTabMilestone>& milestones, int points);
    static bool AreAllMilestonesCompleted(const std::vector<Api::PullTabMilestone>& milestones, int points);
    // The payouts of the milestones not reached yet, in list order.
    static std::vector<Api::RewardItem> GetUncollectedMilestoneRewards(
        const std::vector<Api::PullTabMilestone>& milestones, int points);
    // The unlockable (an id other than 0) of the first milestone not reached yet: the bubble shows what is
    // still to win.
    static std::optional<Api::Unlockable> GetFirstUnlockableReward(
        const std::vector<Api::PullTabMilestone>& milestones, int points);

    // The pop-up opened: the bar's last drawn points are the current ones.
    void Open();
    // The refresh's milestone step: the claims checked, then the bar's values (none without milestones).
    std::optional<BarValues> UpdateMilestoneProgress();
    void SetupMilestoneReward();
    bool ClaimRunning() const { return claimRunning_; }

private:
    void CheckForMilestoneUnlock();
    std::vector<Api::PullTabMilestone> Milestones() const;

    std::shared_ptr<Application::IPullTabPartyViewModel> viewModel_;
    Hooks hooks_;
    double milestoneRewardDelaySeconds_;
    int previousPoints_ = 0;
    bool claimRunning_ = false;
    Rx::Disposable chain_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Views
