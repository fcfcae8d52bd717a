#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "framework/AService.h"
#include "liveops/contracts/IBingoHallViewModel.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"

namespace Tovak::Api {
class BingoHallConfig;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IAppsFlyerService;
class IImageService;
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IBingoHallApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class ILiveOpsPopUps;
class IRewardViewModel;

// The bingo-hall promotion: the flag that switches it on (from the log-in's configuration, each link reply,
// and off when the server refuses the track or a code with 85 or 86 in its error body), the hall's
// configuration as Config holds it, the last track and code replies, the count of unclaimed rewards, and the
// chain of the hall's pop-ups. Agent rights are the server's: IsAgent only picks the screen. Main thread
// only.
class BingoHallService final : public Framework::AService, public IBingoHallViewModel {
public:
    using Interfaces = Di::Interfaces<IBingoHallViewModel>;
    using Dependencies =
        Di::Dependencies<Net::IBingoHallApiService, ILiveOpsPopUps, Framework::IAppsFlyerService,
                         IRewardViewModel, Framework::IImageService,
                         Framework::ITransparentLoadingScreenViewModel>;

    BingoHallService(std::shared_ptr<Net::IBingoHallApiService> bingoHallApiService,
                     std::shared_ptr<ILiveOpsPopUps> overlayPopUpViewModel,
                     std::shared_ptr<Framework::IAppsFlyerService> appsFlyerService,
                     std::shared_ptr<IRewardViewModel> rewardViewModel,
                     std::shared_ptr<Framework::IImageService> imageService,
                     std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen);
    ~BingoHallService() override;

    void Initialize() override;

    Core::Event<>& UnclaimedRewardsUpdated() override { return unclaimedRewardsUpdated_; }
    Rx::ReadOnlyReactiveProperty<bool> Enabled() const override { return enabled_; }
    bool IsAgent() const override;
    std::string Name() const override;
    std::optional<std::string> LogoUrl() const override;
    std::optional<std::string> IconUrl() const override;
    std::int32_t MilestoneIndex() const override { return milestoneIndex_; }
    void SetMilestoneIndex(std::int32_t milestoneIndex) override { milestoneIndex_ = milestoneIndex; }
    std::int32_t UnclaimedRewards() const override { return unclaimedRewards_; }
    std::shared_ptr<const Api::BingoHallProgressResponse> Progress() const override { return progress_; }
    std::shared_ptr<const Api::BingoHallCodeResponse> Code() const override { return code_; }
    Rx::Observable<bool> ActiveBingoHallCode(const std::string& code) override;
    Rx::Observable<Rx::Unit> FetchBingoHallProgress() override;
    Rx::Observable<Rx::Unit> FetchBingoHallCode(std::int32_t milestoneIndex) override;
    Rx::Observable<Rx::Unit> LinkBingoHall() override;
    Rx::Observable<Rx::Unit> ShowPopUp() override;
    Rx::Observable<Rx::Unit> ShowRewardClaimPopUp(std::int32_t milestoneIndex) override;

    // Whether a failed track or code request switches the feature off: a refusal whose server error body
    // carries 85 or 86; never a network failure or a reply without a body.
    static bool SwitchesOff(const std::exception_ptr& error);

private:
    // A reply's count: when it differs, the count takes it and the event is raised.
    void CountUnclaimedRewards(std::int32_t unclaimedRewards);
    // The hall's icon becomes the item icon of PullTabUnclaimed.
    void RegisterIcon();
    // The claim pop-up's close: the pending rewards again, the claimed ones shown, then the track.
    void AfterClaimClosed();
    // Runs a chain of the service's own; it ends with the service.
    void Run(Rx::Observable<Rx::Unit> chain);
    void SetLoadingScreenActive(bool active) const;

    std::shared_ptr<Net::IBingoHallApiService> bingoHallApiService_;
    std::shared_ptr<ILiveOpsPopUps> overlayPopUpViewModel_;
    std::shared_ptr<Framework::IAppsFlyerService> appsFlyerService_;
    std::shared_ptr<IRewardViewModel> rewardViewModel_;
    std::shared_ptr<Framework::IImageService> imageService_;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen_;

    Core::Event<> unclaimedRewardsUpdated_;
    Rx::ReactiveProperty<bool> enabled_{false};
    std::int32_t milestoneIndex_ = 0;
    std::int32_t unclaimedRewards_ = 0;
    std::shared_ptr<const Api::BingoHallProgressResponse> progress_;
    std::shared_ptr<const Api::BingoHallCodeResponse> code_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
