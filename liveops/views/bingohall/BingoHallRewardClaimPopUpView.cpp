/*
 * Keeps a claim code current through three serial subscriptions: an interval that refreshes, the
 * fetch it starts and a one-second countdown. SetData clears the display, shows the code the
 * service holds and starts the interval. A completed fetch either closes the pop-up or shows the
 * held code again, which may restart the countdown with a new end time. SetData's argument
 * supplies only the milestone index; the text and the end time are read from the service.
 */
#include "liveops/views/bingohall/BingoHallRewardClaimPopUpView.h"

#include <fmt/format.h>

#include <string>

#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "framework/utils/NumericUtils.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/FrameLoop.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"

namespace Tovak::Views {
namespace {

Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

}  // namespace

void BingoHallRewardClaimPopUpView::SetData(const Api::BingoHallCodeResponse& code) {
    if (_header && bingoHallViewModel_) {
        _header->SetData(bingoHallViewModel_->LogoUrl());
    }
    // Clearing has to come before ShowCode, which writes only what the service holds: the reverse
    // order would wipe the new code and stop its countdown.
    StopTimer();
    ShowCode();
    // Copied out because the interval's callback runs long after this call, when the response may
    // be gone.
    const std::int32_t milestoneIndex = code.milestone_index();
    refresh_->Set(
        Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(RefreshSeconds))
            .Subscribe([this, milestoneIndex](std::int64_t) { FetchBingoHallCode(milestoneIndex); }));
}

void BingoHallRewardClaimPopUpView::ShowCode() {
    const std::shared_ptr<const Api::BingoHallCodeResponse> held =
        bingoHallViewModel_ ? bingoHallViewModel_->Code() : nullptr;
    // The local pointer keeps the response alive during the call; when it is null, StartTimer
    // returns and the label stays as it is.
    StartTimer(held.get());
    if (_codeText && held != nullptr) {
        _codeText->SetText(held->code());
    }
}

void BingoHallRewardClaimPopUpView::FetchBingoHallCode(std::int32_t milestoneIndex) {
    if (!bingoHallViewModel_) {
        return;
    }
    fetch_->Set(bingoHallViewModel_->FetchBingoHallCode(milestoneIndex)
                    .Subscribe([](const Rx::Unit&) {},
                               [this](std::exception_ptr error) {
                                   Framework::Log::Error(
                                       fmt::format("EX: {0}", Core::ExceptionMessage(error)));
                                   Close();
                               },
                               [this] {
                                   // The fetch emits only units, so its result is read from the
                                   // service on completion. A missing code does not count as
                                   // validated and leaves the pop-up open.
                                   const auto held = bingoHallViewModel_->Code();
                                   if (held != nullptr && held->is_validated()) {
                                       Close();
                                   } else {
                                       ShowCode();
                                   }
                               }));
}

void BingoHallRewardClaimPopUpView::StartTimer(const Api::BingoHallCodeResponse* code) {
    // Without an end time a running countdown keeps going.
    if (code == nullptr || code->end_time().empty()) {
        return;
    }
    const std::optional<Core::DateTime> end = Framework::DateTimeUtils::TryParseFromIso(code->end_time());
    // An end time that cannot be parsed is logged and, like an empty one, leaves a running
    // countdown and its end time untouched.
    if (!end) {
        Framework::Log::Error("BingoHallRewardClaimPopUpView: the code's end time is not a time: " +
                              code->end_time());
        return;
    }
    endTime_ = end;
    countdown_->Set(Rx::Disposable());
    // The interval's first tick comes a second later, so the bar and label are filled once now.
    UpdateTimer();
    countdown_->Set(
        Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1)).Subscribe([this](std::int64_t) {
            UpdateTimer();
        }));
}

void BingoHallRewardClaimPopUpView::UpdateTimer() {
    if (!endTime_) {
        return;
    }
    const Core::DateTime now = UtcNow();
    const Core::TimeSpan remaining = *endTime_ - now;
    if (remaining.TotalSeconds() <= 0) {
        return;
    }
    if (_countdownImage) {
        // With 60 s left the fill is 60 / 120 = 0.5, with 30 s left 0.25.
        _countdownImage->SetFillAmount(
            static_cast<float>(remaining.TotalSeconds() / CodeUpdateIntervalSeconds));
    }
    if (_countdownText) {
        _countdownText->SetText(Framework::NumericUtils::GetRemainingShortTime(now, *endTime_));
    }
}

void BingoHallRewardClaimPopUpView::StopTimer() {
    if (_codeText) {
        _codeText->SetText("");
    }
    if (_countdownText) {
        _countdownText->SetText("");
    }
    if (_countdownImage) {
        _countdownImage->SetFillAmount(0);
    }
    countdown_->Set(Rx::Disposable());
    // Without an end time UpdateTimer returns at once, so the cleared label and bar stay empty
    // until StartTimer accepts a new one.
    endTime_.reset();
}

void BingoHallRewardClaimPopUpView::OnDestroy() {
    refresh_->Dispose();
    countdown_->Dispose();
    fetch_->Dispose();
    Application::BingoHallRewardClaimPopUpView::OnDestroy();
}

}  // namespace Tovak::Views
