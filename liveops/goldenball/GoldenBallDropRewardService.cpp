/*
 * Collects golden ball bumper and milestone rewards, one collection at a time. The three public
 * calls differ only in the Kind they pass to Collect, which waits for its turn, shows the waiting
 * activity, runs Body and then hands the turn on. Body fetches the reward list anew, picks the
 * rewards for that kind and passes them one by one to CollectOne. A failure in Body is logged by
 * Collect and not rethrown, so the awaiting caller does not learn of it from an exception.
 */
#include "liveops/goldenball/GoldenBallDropRewardService.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/ExceptionText.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "protocol/MessageText.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application {
namespace {

using Framework::Log;
using Reward = GoldenBallDropRewardService::Reward;

std::string TypeName(const Api::BonusReward& reward) {
    switch (reward.type()) {
        case Api::golden_ball_bumper:
            return "GoldenBallBumper";
        case Api::golden_ball_milestone:
            return "GoldenBallMilestone";
        default:
            return std::to_string(static_cast<int>(reward.type()));
    }
}

// Empty for a reward without a milestone payload.
std::string MilestoneText(const Api::BonusReward& reward) {
    return reward.has_golden_ball_milestone_reward_data()
               ? std::to_string(reward.golden_ball_milestone_reward_data().milestone_index())
               : std::string();
}

// A milestone reward's index; a reward without its payload fails the collection.
int MilestoneIndex(const Reward& reward) {
    // Without this check protobuf would return the default payload's index, which looks like a
    // real milestone.
    if (!reward->has_golden_ball_milestone_reward_data()) {
        throw std::invalid_argument("The golden ball milestone reward " + reward->reward_id() +
                                    " has no milestone data");
    }
    return reward->golden_ball_milestone_reward_data().milestone_index();
}

// The reward list fetched; a fetch that ends without a value (it failed and logged) fails the collection.
Tasks::Task<> Fetch(IRewardViewModel& rewards, Tasks::CancellationToken token) {
    const std::optional<Rx::Unit> fetched = co_await Tasks::ToTask<Rx::Unit>(rewards.FetchRewards(), token);
    if (!fetched) {
        throw std::runtime_error("The pending rewards could not be fetched");
    }
}

}  // namespace

GoldenBallDropRewardService::GoldenBallDropRewardService(
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreenViewModel,
    std::shared_ptr<IRewardViewModel> rewardViewModel)
    : _loadingScreenViewModel(std::move(loadingScreenViewModel)),
      _rewardViewModel(std::move(rewardViewModel)) {}

GoldenBallDropRewardService::~GoldenBallDropRewardService() {
    alive_.Kill();
}

Tasks::Task<> GoldenBallDropRewardService::CollectPendingRewards() {
    Log::Debug("[GoldenBallDrop] CollectPendingRewards()");
    // The index is read for Kind::Milestone alone, so the 0 here has no effect.
    return Collect(Kind::Pending, 0).BindTo(alive_.Token());
}

Tasks::Task<> GoldenBallDropRewardService::CollectBumpersRewards() {
    return Collect(Kind::Bumpers, 0).BindTo(alive_.Token());
}

Tasks::Task<> GoldenBallDropRewardService::CollectMilestoneReward(int milestoneIndex) {
    return Collect(Kind::Milestone, milestoneIndex).BindTo(alive_.Token());
}

// The first caller takes the turn at once; later ones queue in order of arrival. Each turn taken
// must be matched by one EndTurn, or the queued calls never run.
Tasks::Task<> GoldenBallDropRewardService::WaitForTurn() {
    if (!collecting_) {
        collecting_ = true;
        return Tasks::CompletedTask();
    }
    waiting_.emplace_back();
    return waiting_.back().GetTask();
}

// Hands the turn to the next waiting call, which then runs; with none, the collections are idle.
void GoldenBallDropRewardService::EndTurn() {
    if (waiting_.empty()) {
        collecting_ = false;
        return;
    }
    // collecting_ stays true during the hand-over, so a new call cannot slip in ahead. With A
    // running and B and C queued, A's end wakes B, and a D arriving then lines up behind C. The
    // entry leaves the queue before it is completed, because the woken call may reach EndTurn
    // itself.
    Tasks::TaskCompletionSource<> next = std::move(waiting_.front());
    waiting_.pop_front();
    next.TrySetResult();
}

Tasks::Task<> GoldenBallDropRewardService::Collect(Kind kind, int milestoneIndex) {
    Tasks::Outcome<void> turn = co_await Tasks::Try(WaitForTurn());
    // A call whose wait failed or was cancelled never held the turn, so it must not end it either.
    if (!turn.IsFaulted() && !turn.IsCanceled()) {
        _loadingScreenViewModel->SetWaitingActivityActive(true);
        // Try turns an exception into an outcome, so the lines below also run after a failed
        // collection; otherwise the waiting activity would stay on and the queue would stall.
        Tasks::Outcome<void> collected = co_await Tasks::Try(Body(kind, milestoneIndex));
        // Switched off before the turn is passed on, or it could hide the activity the next call
        // has just shown.
        _loadingScreenViewModel->SetWaitingActivityActive(false);
        if (collected.Error() != nullptr) {
            const std::string message = Core::ExceptionMessage(collected.Error());
            switch (kind) {
                case Kind::Pending:
                    Log::Error("[GoldenBallDrop] CollectPendingRewards(): " + message);
                    break;
                case Kind::Bumpers:
                    Log::Error("[GoldenBallDrop] CollectBumperReward(): " + message);
                    break;
                case Kind::Milestone:
                    Log::Error("[GoldenBallDrop] CollectMilestoneReward(): " + message);
                    break;
            }
        }
        EndTurn();
    }
}

Tasks::Task<> GoldenBallDropRewardService::Body(Kind kind, int milestoneIndex) {
    // Throws once the service has ended: a collection does not start after it.
    const Tasks::CancellationToken token = CancelWithService();
    co_await Fetch(*_rewardViewModel, token);
    // Bumper rewards are collected for every kind, ahead of any milestone.
    std::vector<Reward> rewards = _rewardViewModel->GetBonusRewardsByType(Api::golden_ball_bumper);
    if (kind == Kind::Bumpers) {
        Log::Debug(
            fmt::format("[GoldenBallDrop] CollectBumpersRewards(): rewards.Count = {0}", rewards.size()));
        // The rewards are awaited one after another, and the first failure ends the loop: those
        // before it stay collected, the rest are left for a later call. The loop walks this call's
        // own vector, so a fetch inside CollectOne does not disturb it.
        for (const Reward& reward : rewards) {
            Log::Debug("[GoldenBallDrop] - CollectBumperReward(" + reward->reward_id() + ")");
            co_await CollectOne(reward);
        }
        co_return;
    }
    std::vector<Reward> milestones = _rewardViewModel->GetBonusRewardsByType(Api::golden_ball_milestone);
    if (kind == Kind::Pending) {
        // Called only for its throw: a milestone without payload fails the collection before any
        // reward is taken, even when it is the only one and the sort would compare nothing.
        for (const Reward& reward : milestones) {
            MilestoneIndex(reward);
        }
        // Lowest index first, with equal indexes kept in the order received. Two bumpers and
        // milestones 3 and 1 are thus collected as bumper, bumper, 1, 3.
        std::stable_sort(milestones.begin(), milestones.end(), [](const Reward& a, const Reward& b) {
            return MilestoneIndex(a) < MilestoneIndex(b);
        });
        rewards.insert(rewards.end(), milestones.begin(), milestones.end());
        Log::Debug(
            fmt::format("[GoldenBallDrop] CollectPendingRewards(): rewards.Count = {0}", rewards.size()));
        for (const Reward& reward : rewards) {
            Log::Debug(fmt::format("[GoldenBallDrop] - CollectPendingReward([{0}]: {1} / {2})",
                                   TypeName(*reward), reward->reward_id(), MilestoneText(*reward)));
            co_await CollectOne(reward);
        }
        co_return;
    }
    Reward milestoneReward;
    // The search stops at the first match, so a milestone without payload fails the call only if
    // it comes before that match.
    for (const Reward& reward : milestones) {
        if (MilestoneIndex(reward) == milestoneIndex) {
            milestoneReward = reward;
            break;
        }
    }
    Log::Debug(fmt::format("[GoldenBallDrop] CollectMilestoneReward({0}): milestoneReward = {1}",
                           milestoneIndex,
                           milestoneReward != nullptr ? Api::ToJson(*milestoneReward) : std::string()));
    // No milestone with the asked index is not an error; the bumpers are still collected.
    if (milestoneReward != nullptr) {
        rewards.push_back(milestoneReward);
    }
    Log::Debug(fmt::format("[GoldenBallDrop] CollectMilestoneReward(): rewards.Count = {0}", rewards.size()));
    for (const Reward& reward : rewards) {
        Log::Debug(fmt::format("[GoldenBallDrop] - CollectMilestoneReward({0} - {1} : {2})",
                               TypeName(*reward), reward->reward_id(), MilestoneText(*reward)));
        co_await CollectOne(reward);
    }
}

// The reward is taken by value so that the coroutine keeps its own handle across the awaits.
Tasks::Task<> GoldenBallDropRewardService::CollectOne(Reward reward) {
    // Asked for again with each reward, so that a service ended between two rewards stops the loop
    // before the next one is collected.
    const Tasks::CancellationToken token = CancelWithService();
    co_await Tasks::ToTask(_rewardViewModel->CollectBonusReward(reward, nullptr), token);
    if (Api::RewardItemListExtensions::HasAnyPrehatchedEgg(reward->payout())) {
        // The list is fetched again before the opened egg is shown. If this fetch fails, the egg
        // is not shown and the remaining rewards are skipped, although this reward has already
        // been collected.
        co_await Fetch(*_rewardViewModel, token);
        co_await Tasks::ToTask(_rewardViewModel->ShowPendingEggOpenedReward(), token);
    }
}

}  // namespace Tovak::Application
