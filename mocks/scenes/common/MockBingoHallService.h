#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "economy/contracts/IRewardViewModel.h"
#include "framework/AService.h"
#include "framework/images/IImageService.h"
#include "liveops/contracts/IBingoHallViewModel.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The bingo hall of the test scenes: switched off, so its lobby icon stays hidden and its fetches complete
// without data, while its pop-up operations still open the overlay's bingo-hall pop-ups and chain the
// reward refresh the real service chains. A test may build it switched on to reach its canned track and
// code. Its pictures are the game's own, drawn, never fetched. One per scene; main thread only.
class MockBingoHallService final : public Framework::AService, public Application::IBingoHallViewModel {
public:
    static constexpr const char* HallName = "Millbrook Bingo Hall";
    static constexpr const char* LogoAddress = "resources:///Mocks/BingoHallLogo.png";
    static constexpr const char* IconAddress = "resources:///Mocks/BingoHallIcon.png";
    static constexpr const char* CannedCode = "730518";
    static constexpr int CannedUnclaimedRewards = 3;

    using Interfaces = Di::Interfaces<Application::IBingoHallViewModel>;
    using Dependencies = Di::Dependencies<Application::ILiveOpsPopUps, Application::IRewardViewModel,
                                          Framework::IImageService>;

    MockBingoHallService(std::shared_ptr<Application::ILiveOpsPopUps> overlayPopUpViewModel,
                         std::shared_ptr<Application::IRewardViewModel> rewardViewModel,
                         std::shared_ptr<Framework::IImageService> imageService, bool switchedOn = false);
    ~MockBingoHallService() override;

    void Initialize() override;

    Core::Event<>& UnclaimedRewardsUpdated() override { return unclaimedRewardsUpdated_; }
    Rx::ReadOnlyReactiveProperty<bool> Enabled() const override { return enabled_; }
    bool IsAgent() const override { return false; }
    std::string Name() const override { return HallName; }
    std::optional<std::string> LogoUrl() const override { return std::string(LogoAddress); }
    std::optional<std::string> IconUrl() const override { return std::string(IconAddress); }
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

    // Outside the interface, called by nothing in the scenes: the install milestone's reward pop-up.
    Rx::Observable<Rx::Unit> ShowRewardPopUp();

private:
    void Count(std::int32_t unclaimedRewards);
    // The claim pop-up's close: the pending rewards again, then the claimed ones shown; the chain ends with
    // the service.
    void RefreshRewards();

    std::shared_ptr<Application::ILiveOpsPopUps> overlayPopUpViewModel_;
    std::shared_ptr<Application::IRewardViewModel> rewardViewModel_;
    // Kept, never called: the pictures are the game's own.
    std::shared_ptr<Framework::IImageService> imageService_;
    const bool switchedOn_;
    Core::Event<> unclaimedRewardsUpdated_;
    Rx::ReactiveProperty<bool> enabled_{false};
    std::int32_t milestoneIndex_ = 0;
    std::int32_t unclaimedRewards_ = CannedUnclaimedRewards;
    std::shared_ptr<const Api::BingoHallProgressResponse> progress_;
    std::shared_ptr<const Api::BingoHallCodeResponse> code_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Mock
