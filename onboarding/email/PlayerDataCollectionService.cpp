/*
 * Gates the e-mail prompt, carries out the two requests behind it and then starts the rewards.
 * Config::VerifiedEmailAdded links the steps: SendConfirmationCode sets it, EmailCollectionActive
 * then answers false, and TryShowEmailSharePopUp stops offering. The pop-up and both requests are
 * awaited with the service's cancellation, whereas the rewards run as a subscription that the
 * returned task does not wait for.
 */
#include "onboarding/email/PlayerDataCollectionService.h"

#include <google/protobuf/empty.pb.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/Config.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "onboarding/contracts/popups/IOnboardingPopUps.h"
#include "platform/engine/device/Device.h"
#include "platform/tasks/ToTask.h"
#include "protocol/api/AddEmailRequest.pb.h"
#include "protocol/api/VerifyEmailRequest.pb.h"
#include "protocol/common/PlayerState.pb.h"

namespace Tovak::Application {

namespace {

// Both ends count: rounds 6 and 10 are offered, 5 and 11 are not.
constexpr int FirstOfferedRound = 6;
constexpr int LastOfferedRound = 10;

}  // namespace

PlayerDataCollectionService::PlayerDataCollectionService(std::shared_ptr<IOnboardingPopUps> popUps,
                                                         std::shared_ptr<Framework::IPlayerService> player,
                                                         std::shared_ptr<IPlayerViewModel> playerView,
                                                         std::shared_ptr<Net::IApplicationApiService> api,
                                                         std::shared_ptr<IRewardViewModel> rewards,
                                                         std::shared_ptr<Engine::Device> device)
    : popUps_(std::move(popUps)),
      player_(std::move(player)),
      playerView_(std::move(playerView)),
      api_(std::move(api)),
      rewards_(std::move(rewards)),
      device_(std::move(device)) {}

bool PlayerDataCollectionService::EmailCollectionActive() const {
    return Framework::Config::EmailVerificationEnabled() && !Framework::Config::VerifiedEmailAdded;
}

std::string PlayerDataCollectionService::DeviceModel() const { return device_ ? device_->DeviceModel() : ""; }

Tasks::Task<> PlayerDataCollectionService::TryShowEmailSharePopUp() {
    Framework::ClientPlayerData* record = player_->ClientPlayerData();
    if (record == nullptr || record->IsEmailSharePopupShown) {
        co_return;
    }
    const Api::PlayerState* state = playerView_->PlayerState();
    // A missing player state counts as 0, so the device's count then decides alone. With 4 from
    // the server and 7 on the device the result is 7, which is within the range.
    const int rounds = std::max(state != nullptr ? state->round_played() : 0, record->BingoRoundsPlayed);
    if (rounds < FirstOfferedRound || rounds > LastOfferedRound || !EmailCollectionActive()) {
        co_return;
    }
    // Set before the wait, so a second call while the pop-up is open returns at the first check.
    // The early returns leave it unset, so a later round can still qualify.
    record->IsEmailSharePopupShown = true;
    co_await Tasks::ToTask(popUps_->ShowEmailSharePopUp(), CancelWithService());
}

Tasks::Task<> PlayerDataCollectionService::ShareEmail(std::string email) {
    Api::AddEmailRequest request;
    request.set_email(std::move(email));
    request.set_device_model(DeviceModel());
    auto reply = api_->SendApiRequest<google::protobuf::Empty>(RequestVerificationPath, request,
                                                               Framework::HttpApiMethod::POST);
    co_await Tasks::ToTask(reply, CancelWithService());
}

Tasks::Task<> PlayerDataCollectionService::SendConfirmationCode(std::string email, int code) {
    Api::VerifyEmailRequest request;
    request.set_verification_code(code);
    request.set_email(std::move(email));
    request.set_device_model(DeviceModel());
    auto reply =
        api_->SendApiRequest<google::protobuf::Empty>(VerifyPath, request, Framework::HttpApiMethod::POST);
    co_await Tasks::ToTask(reply, CancelWithService());
    // Set before the event, so a handler that asks EmailCollectionActive already gets false. If
    // the await above throws, neither happens.
    Framework::Config::VerifiedEmailAdded = true;
    emailShared_.Raise();
    std::shared_ptr<IRewardViewModel> rewards = rewards_;
    // Defer puts off the call to ShowPendingGenericRewards until the fetch has completed; called
    // directly, it would run while the chain is being built.
    DisposeWithService->Add(
        rewards->FetchRewards()
            .ContinueWith(Rx::Observable<>::Defer([rewards] { return rewards->ShowPendingGenericRewards(); }))
            .Subscribe([](Rx::Unit) {},
                       [](std::exception_ptr error) {
                           // A failure here is only logged: the address stays verified.
                           Framework::Log::Error("The rewards after the e-mail's verification failed", error);
                       }));
}

}  // namespace Tovak::Application
