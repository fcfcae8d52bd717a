/*
 * Counts down the day's saves and keeps the rest in the key-value storage. Initialize restores the
 * count stored today or marks it unknown with -1, and only an unknown count is filled from the
 * configured allowance. Spending a save writes count and date together, since the count means
 * nothing without its day.
 */
#include "bingo/BadBingoPreventionService.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "net/IApplicationApiService.h"
#include "platform/core/FrameLoop.h"
#include "platform/rx/Observable.h"

namespace Tovak::BingoClient {

namespace {

// What the storage answers when no count was ever stored.
constexpr int NoStoredCount = std::numeric_limits<int>::min();

Core::DateTime LocalNow() {
    return Core::FrameLoop::Main().Clock().UtcNow().ToLocalTime();
}

}  // namespace

BadBingoPreventionService::BadBingoPreventionService(
    std::shared_ptr<Net::IApplicationApiService> applicationApi,
    std::shared_ptr<Framework::IKeyValueStorage> storage,
    std::shared_ptr<Framework::IGenericPopUpViewModel> popUps)
    : applicationApi_(std::move(applicationApi)), storage_(std::move(storage)), popUps_(std::move(popUps)) {}

// Zero-padded to a fixed form, because Initialize compares it with the stored text as a plain
// string.
std::string BadBingoPreventionService::TodayText() {
    const Core::DateTime today = LocalNow();
    return fmt::format("{:04}-{:02}-{:02}", today.Year(), today.Month(), today.Day());
}

void BadBingoPreventionService::Initialize() {
    AService::Initialize();
    allowedPreventionAttempts_ = 0;
    const std::optional<std::string> storedDate = storage_->LoadText(AttemptsDateKey);
    const int stored = storage_->GetInt(AttemptsKey, NoStoredCount);
    // All three conditions must hold. A 2 stored today is taken up as 2, and a stored 0 stays 0,
    // so a restart gives no new saves; yesterday's 2 becomes -1.
    availablePreventionAttempts_ =
        storedDate && *storedDate == TodayText() && stored != NoStoredCount ? stored : -1;
    ScheduleMidnightReset();
    configConnection_ =
        applicationApi_->BaseClientConfigUpdated().Connect([this] { OnBaseClientConfigUpdated(); });
    // The handler holds a bare this, so the connection ends with the service.
    Rx::Disposable::Create([this] { configConnection_.Disconnect(); }).AddTo(*DisposeWithService);
    // Run once by hand for a configuration that is already there. It has to follow the restoring
    // of the count, which would otherwise overwrite the allowance just filled in.
    OnBaseClientConfigUpdated();
}

void BadBingoPreventionService::ScheduleMidnightReset() {
    const Core::DateTime now = LocalNow();
    // At 22:00:00 the wait is 1:59:59.
    const Core::DateTime lastSecond(now.Year(), now.Month(), now.Day(), 23, 59, 59,
                                    Core::DateTimeKind::Local);
    Rx::Observable<>::Timer(lastSecond - now, Core::TimeKind::Wall)
        .Subscribe([this](std::int64_t) {
            // Without an allowance the count goes back to unknown, so that a later configuration
            // can still fill it.
            availablePreventionAttempts_ = allowedPreventionAttempts_ > 0 ? allowedPreventionAttempts_ : -1;
        })
        .AddTo(*DisposeWithService);
}

void BadBingoPreventionService::OnBaseClientConfigUpdated() {
    const std::shared_ptr<const Net::BaseClientConfig> config = applicationApi_->BaseClientConfig();
    SetPreventionAttempts(config ? config->BadBingoPreventionAttempts : 0);
}

void BadBingoPreventionService::SetPreventionAttempts(int attempts) {
    // Checked before either field changes, so a refused value leaves the state as it was.
    if (attempts < 0) {
        throw std::out_of_range("attempts");
    }
    allowedPreventionAttempts_ = attempts;
    // With 1 of 3 saves left, a new allowance of 5 leaves the 1 in place and counts from the next
    // refill.
    if (availablePreventionAttempts_ == -1) {
        availablePreventionAttempts_ = attempts;
    }
}

void BadBingoPreventionService::UsePreventionAttempt() {
    --availablePreventionAttempts_;
    storage_->SetInt(AttemptsKey, availablePreventionAttempts_);
    storage_->StoreText(AttemptsDateKey, TodayText());
    popUps_
        ->ShowInfoPopUp(
            "Watch Out!",
            "You nearly called a Bad Bingo. Calling Bingo too early will result in Bad Bingo and card "
            "waste.",
            "OK", nullptr)
        .Subscribe()
        .AddTo(*DisposeWithService);
}

}  // namespace Tovak::BingoClient
