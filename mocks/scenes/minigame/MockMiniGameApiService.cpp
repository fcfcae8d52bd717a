/*
 * Stands in for the mini game's round and spin source, driven by a tester. One canned
 * configuration, built in the constructor and never changed, is shared by the published event, the
 * getter and the spin draw. Initialize schedules its first publication, and Dispose cancels that
 * if it is still pending.
 */
#include "mocks/scenes/minigame/MockMiniGameApiService.h"

#include "framework/logging/Log.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/rx/Observable.h"
#include "protocol/api/MiniGameResponse.pb.h"
#include "slots/minigame/MiniGameReelData.h"

namespace Tovak::Mock {

MockMiniGameApiService::MockMiniGameApiService()
    : configuration_(std::make_shared<const Net::MiniGameConfiguration>(MiniGame::CannedConfiguration())) {}

void MockMiniGameApiService::Initialize() {
    ADisposableService::Initialize();
    // Waiting a frame lets listeners that connect later in the starting frame still receive the
    // configuration.
    steps_.Add(Rx::Observable<>::NextFrame().Subscribe(
        [this](Rx::Unit) { miniGameConfigReceived_.Raise(configuration_); }));
}

void MockMiniGameApiService::Dispose() {
    // The pending step captures this service, so it is dropped before the base is disposed.
    steps_.Dispose();
    ADisposableService::Dispose();
}

Core::DateTime MockMiniGameApiService::RoundStartTime() const {
    // Counted from now at each call, so a countdown that asks again never gets nearer to zero.
    return Core::FrameLoop::Main().Clock().UtcNow().AddSeconds(120);
}

void MockMiniGameApiService::SendSpinAnalytics() {
    Framework::Log::Debug("MockMiniGameApiService.SendSpinAnalytics");
}

void MockMiniGameApiService::SetRoundTimerActive(bool /*active*/) {
    Framework::Log::Debug("MockMiniGameApiService.SetRoundTimerActive");
}

void MockMiniGameApiService::SetMiniGameBrokenActive(bool broken) {
    // A null pointer stands for the broken game; the stored configuration stays, so passing false
    // publishes it again.
    miniGameConfigReceived_.Raise(broken ? nullptr : configuration_);
}

std::shared_ptr<Api::MiniGameResponse> MockMiniGameApiService::SpinMiniGame() const {
    Core::Random& random = Core::Random::Shared();
    auto response = std::make_shared<Api::MiniGameResponse>();
    const auto& multipliers = configuration_->MultiplierReelDatas;
    const auto& rewards = configuration_->RewardReelDatas;
    // The draw is scaled by the total weight, so the weights need not sum to 1: a total of 40 and
    // a draw of 0.25 give 10.
    response->set_multiplier_win_slot(
        MiniGame::WeightedSlot(multipliers, random.NextDouble() * MiniGame::TotalWeight(multipliers)));
    response->set_reward_winning_slot(
        MiniGame::WeightedSlot(rewards, random.NextDouble() * MiniGame::TotalWeight(rewards)));
    return response;
}

}  // namespace Tovak::Mock
