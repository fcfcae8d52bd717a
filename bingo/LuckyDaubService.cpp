/*
 * Runs the countdown of the lucky-daub offer and answers whether the player may have it and at
 * what price. Show ticks once a second and reports through timerUpdated_; Hide and Dispose stop it
 * by cancelling the source in countdownCts_. The settings are read from Config on each call, so a
 * change shows up at the next question.
 */
#include "bingo/LuckyDaubService.h"

#include "bingo/contracts/IMultiplierCardsService.h"
#include "framework/Config.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Try.h"
#include "protocol/common/LuckyRocketConfig.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::BingoClient {

namespace {

const Core::TimeSpan CountdownStep = Core::TimeSpan::FromMilliseconds(1000);

}  // namespace

LuckyDaubService::~LuckyDaubService() = default;

void LuckyDaubService::Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                            Di::Optional<IMultiplierCardsService> multiplierCardsService) {
    inventoryViewModel_ = std::move(inventoryViewModel);
    multiplierCardsService_ = std::move(multiplierCardsService);
}

void LuckyDaubService::Dispose() {
    Hide();
    ADisposableService::Dispose();
}

bool LuckyDaubService::IsLuckyDaubEnabled() const {
    const Api::LuckyRocketConfig* config = Framework::Config::LuckyRocketConfig();
    return config != nullptr && config->enabled();
}

bool LuckyDaubService::IsLuckyDaubAvailableForPlayer() const {
    // The inventory is asked only when the feature is on; Init must have supplied it by then. A
    // level equal to the required one is enough.
    return IsLuckyDaubEnabled() && inventoryViewModel_->Level().Value() >= LevelRequired();
}

int LuckyDaubService::LevelRequired() const {
    const Api::LuckyRocketConfig* config = Framework::Config::LuckyRocketConfig();
    return config != nullptr ? config->level_unlock() : DefaultLevelRequired;
}

int LuckyDaubService::LuckyDaubDurationSec() const {
    const Api::LuckyRocketConfig* config = Framework::Config::LuckyRocketConfig();
    return config != nullptr ? config->countdown_duration() : DefaultDurationSeconds;
}

int LuckyDaubService::LuckyDaubPrice() const {
    // A multiplier of 0 counts as having none, so its configured price is not used.
    if (!multiplierCardsService_ || multiplierCardsService_->CurrentMultiplier().multiplier() == 0) {
        return 1;
    }
    return multiplierCardsService_->CurrentMultiplier().lucky_rocket_price();
}

Tasks::Task<> LuckyDaubService::Show() {
    isLuckyDaubRoutineInProgress_.SetValueAndForceNotify(true);
    int seconds = LuckyDaubDurationSec();
    // Stops a countdown still running, so that two never count side by side.
    Hide();
    countdownCts_.emplace(Tasks::CancellationTokenSource::CreateLinkedTokenSource({CancelWithService()}));
    const Tasks::CancellationToken token = countdownCts_->Token();
    isPaused_ = false;
    std::exception_ptr failure;
    // A duration of 3 raises 3, 2 and 1, a second apart, and ends a second after the 1; 0 is never
    // raised.
    while (seconds >= 1) {
        timerUpdated_.Raise(seconds);
        const Tasks::Outcome<void> waited = co_await Tasks::Try(Tasks::Delay(CountdownStep, token));
        if (!waited.Succeeded()) {
            // Only a real fault is kept for the caller; a cancelled wait leaves failure null and
            // ends quietly.
            failure = waited.IsFaulted() ? waited.Error() : nullptr;
            break;
        }
        // While paused, the same number is raised again each second. Hide ends that, and the next
        // Show clears the flag.
        if (!isPaused_) {
            --seconds;
        }
    }
    // Lowered before the rethrow below, so a failed countdown does not stay marked as running.
    isLuckyDaubRoutineInProgress_.SetValueAndForceNotify(false);
    // A later Show may have replaced the source meanwhile; only this countdown's own goes.
    if (countdownCts_ && !countdownCts_->IsCancellationRequested() && countdownCts_->Token() == token) {
        countdownCts_->Dispose();
        countdownCts_.reset();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void LuckyDaubService::Hide() {
    if (countdownCts_) {
        countdownCts_->Cancel();
        countdownCts_->Dispose();
        // With the source gone, a second Hide does nothing.
        countdownCts_.reset();
    }
}

}  // namespace Tovak::BingoClient
