#include "mocks/scenes/common/MockBingoHallService.h"

#include <utility>

#include "economy/contracts/IRewardViewModel.h"
#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "platform/core/FrameLoop.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Exceptions.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/BingoHallMilestone.pb.h"
#include "protocol/common/BingoHallUnclaimedRewardData.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {
namespace {

Api::BingoHallProgressResponse CannedProgress() {
    struct Row {
        int rounds;
        const char* rewards;
        bool claimed;
    };
    const Row rows[] = {{0, "1$", true},   {20, "2$", false},  {40, "3$", false},
                        {80, "6$", false}, {120, "8$", false}, {240, "9$", false}};
    Api::BingoHallProgressResponse progress;
    progress.set_rounds_played(20);
    progress.set_unclaimed_rewards(MockBingoHallService::CannedUnclaimedRewards);
    progress.set_address(std::string(MockBingoHallService::HallName) + "\n4 Station Road, Millbrook");
    for (const Row& row : rows) {
        Api::BingoHallMilestone& milestone = *progress.add_milestones();
        milestone.set_rounds(row.rounds);
        milestone.set_rewards(row.rewards);
        milestone.set_claimed(row.claimed);
    }
    return progress;
}

// The canned code runs two minutes from now, written in UTC (the time the code ends is the same wherever the
// device is).
Api::BingoHallCodeResponse CannedCodeReply() {
    Api::BingoHallCodeResponse code;
    code.set_code(MockBingoHallService::CannedCode);
    code.set_end_time(Core::FrameLoop::Main().Clock().UtcNow().AddMinutes(2).ToIsoString());
    code.set_unclaimed_rewards(1);
    code.set_milestone_index(0);
    return code;
}

}  // namespace

MockBingoHallService::MockBingoHallService(std::shared_ptr<Application::ILiveOpsPopUps> overlayPopUpViewModel,
                                           std::shared_ptr<Application::IRewardViewModel> rewardViewModel,
                                           std::shared_ptr<Framework::IImageService> imageService,
                                           bool switchedOn)
    : overlayPopUpViewModel_(std::move(overlayPopUpViewModel)),
      rewardViewModel_(std::move(rewardViewModel)),
      imageService_(std::move(imageService)),
      switchedOn_(switchedOn) {}

MockBingoHallService::~MockBingoHallService() {
    alive_.Kill();
}

void MockBingoHallService::Initialize() {
    AService::Initialize();
    enabled_.SetValue(switchedOn_);
    DisposeWithService->Add(enabled_.AsDisposable());
}

void MockBingoHallService::Count(std::int32_t unclaimedRewards) {
    if (unclaimedRewards != unclaimedRewards_) {
        unclaimedRewards_ = unclaimedRewards;
        unclaimedRewardsUpdated_.RaiseSafe();
    }
}

Rx::Observable<bool> MockBingoHallService::ActiveBingoHallCode(const std::string&) {
    return Rx::Observable<>::Return(false);
}

Rx::Observable<Rx::Unit> MockBingoHallService::LinkBingoHall() {
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> MockBingoHallService::FetchBingoHallProgress() {
    if (enabled_.Value()) {
        progress_ = std::make_shared<const Api::BingoHallProgressResponse>(CannedProgress());
        Count(progress_->unclaimed_rewards());
    }
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> MockBingoHallService::FetchBingoHallCode(std::int32_t) {
    if (enabled_.Value()) {
        code_ = std::make_shared<const Api::BingoHallCodeResponse>(CannedCodeReply());
        Count(code_->unclaimed_rewards());
    }
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> MockBingoHallService::ShowPopUp() {
    const Api::BingoHallProgressResponse progress = progress_ ? *progress_ : Api::BingoHallProgressResponse();
    const Core::LivenessToken alive = alive_.Token();
    return overlayPopUpViewModel_->ShowBingoHallPopUp(progress, [this, alive] {
        if (!alive.IsAlive() || DisposeWithService == nullptr || DisposeWithService->IsDisposed()) {
            return;
        }
        DisposeWithService->Add(ShowRewardClaimPopUp(milestoneIndex_).Subscribe());
    });
}

Rx::Observable<Rx::Unit> MockBingoHallService::ShowRewardClaimPopUp(std::int32_t) {
    const Api::BingoHallCodeResponse code = code_ ? *code_ : Api::BingoHallCodeResponse();
    const Core::LivenessToken alive = alive_.Token();
    return overlayPopUpViewModel_->ShowBingoHallRewardClaimPopUp(code, [this, alive] {
        if (alive.IsAlive()) {
            RefreshRewards();
        }
    });
}

void MockBingoHallService::RefreshRewards() {
    if (DisposeWithService == nullptr || DisposeWithService->IsDisposed()) {
        return;
    }
    // Tied to the service rather than left running past it: the rewards it shows belong to the scene.
    DisposeWithService->Add(rewardViewModel_->FetchRewards()
                                .SelectMany([rewards = rewardViewModel_](const Rx::Unit&) {
                                    return rewards->ShowPendingBingoHallPullTabRewards();
                                })
                                .Subscribe([](const Rx::Unit&) {},
                                           [](std::exception_ptr error) {
                                               Framework::Log::Error("MockBingoHallService: " +
                                                                     Rx::ErrorMessage(error));
                                           }));
}

Rx::Observable<Rx::Unit> MockBingoHallService::ShowRewardPopUp() {
    Api::BonusReward reward;
    reward.set_type(Api::bingo_hall_unclaimed_reward);
    reward.mutable_bingo_hall_unclaimed_reward_data()->set_milestone_type(Api::install);
    Api::RewardItem& item = *reward.add_payout();
    item.set_item_id(Api::PullTabUnclaimed);
    item.set_amount(3);
    return overlayPopUpViewModel_->ShowBingoHallRewardPopUp(reward, nullptr);
}

}  // namespace Tovak::Mock
