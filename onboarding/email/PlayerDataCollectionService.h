#pragma once

#include <memory>
#include <string>

#include "framework/AService.h"
#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "onboarding/contracts/popups/IOnboardingPopUps.h"
#include "platform/di/Declarations.h"

namespace Tovak::Engine {
class Device;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IPlayerViewModel;
class IRewardViewModel;

// The e-mail prompt: offered once per device record at the end of a round, from the 6th to the 10th round
// counted (the larger of the server's and the device's counts) while verification is on and no verified
// address is known; sends the address and then the code typed, with the device's model. A verification sets
// Config::VerifiedEmailAdded, raises EmailShared and fetches and shows the player's rewards. The address and
// the code are never written to the log.
class PlayerDataCollectionService final : public Framework::AService, public IEmailCollectionViewModel {
public:
    using Interfaces = Di::Interfaces<IEmailCollectionViewModel>;
    using Dependencies = Di::Dependencies<IOnboardingPopUps, Framework::IPlayerService, IPlayerViewModel,
                                          Net::IApplicationApiService, IRewardViewModel, Engine::Device>;

    static constexpr const char* RequestVerificationPath = "profile/request-email-verification";
    static constexpr const char* VerifyPath = "profile/verify-email-address";

    PlayerDataCollectionService(std::shared_ptr<IOnboardingPopUps> popUps,
                                std::shared_ptr<Framework::IPlayerService> player,
                                std::shared_ptr<IPlayerViewModel> playerView,
                                std::shared_ptr<Net::IApplicationApiService> api,
                                std::shared_ptr<IRewardViewModel> rewards,
                                std::shared_ptr<Engine::Device> device);

    bool EmailCollectionActive() const override;
    Core::Event<>& EmailShared() override { return emailShared_; }
    Tasks::Task<> TryShowEmailSharePopUp() override;
    Tasks::Task<> ShareEmail(std::string email) override;
    Tasks::Task<> SendConfirmationCode(std::string email, int code) override;

private:
    std::string DeviceModel() const;

    std::shared_ptr<IOnboardingPopUps> popUps_;
    std::shared_ptr<Framework::IPlayerService> player_;
    std::shared_ptr<IPlayerViewModel> playerView_;
    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<IRewardViewModel> rewards_;
    std::shared_ptr<Engine::Device> device_;
    Core::Event<> emailShared_;
};

}  // namespace Tovak::Application
