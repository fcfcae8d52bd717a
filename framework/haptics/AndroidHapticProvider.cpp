/*
 * Turns an intensity into vibrator calls in one of two modes, chosen by the API level read in
 * Initialize. Waveform mode hands the vibrator one looping effect and replaces it on each update;
 * tick mode keeps a timer that reads the current intensity at each tick. Tick mode also takes over
 * when starting the waveform throws, so a timer can run on a newer level too. The active flag, the
 * intensity and the timer subscription are shared by start, update and stop, and Initialize must
 * have succeeded before a start has an effect.
 */
#include "framework/haptics/AndroidHapticProvider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/logging/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/native/IVibrator.h"
#include "platform/native/VibrationEffect.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {
namespace {

constexpr int MaxAmplitude = Native::VibrationEffect::MaxAmplitude;

// The intensity's amplitude, truncated, 1 to 255.
int ContinuousAmplitude(float intensity) {
    // An intensity of 0.5 gives 127.5, cut to 127; 0 gives 1, so the waveform's on phase is never
    // silent.
    return std::clamp(static_cast<int>(intensity * MaxAmplitude), 1, MaxAmplitude);
}

}  // namespace

AndroidHapticProvider::AndroidHapticProvider(std::shared_ptr<Native::IVibrator> vibrator)
    : source_(std::move(vibrator)) {}

AndroidHapticProvider::~AndroidHapticProvider() {
    // The timer's callback holds a raw this, so it must end before the object does.
    continuousVibrationSubscription_.Dispose();
}

void AndroidHapticProvider::Initialize() {
    if (isInitialized_) {
        return;
    }
    try {
        if (!source_) {
            throw std::runtime_error("no vibrator service");
        }
        // The working pointer is a copy of the source: Dispose clears the copy, and a later
        // Initialize can take it again.
        vibrator_ = source_;
        androidApiLevel_ = vibrator_->ApiLevel();
        isInitialized_ = true;
        Log::Debug("Enhanced Haptics Android - Initialized. API Level: " + std::to_string(androidApiLevel_));
    } catch (const std::exception& error) {
        // The failure is logged and not passed on. The initialized flag is still false here, so
        // haptics read as unavailable and another Initialize call tries again.
        vibrator_ = nullptr;
        Log::Error("Enhanced Haptics Android - Failed to initialize: " + std::string(error.what()));
    }
}

bool AndroidHapticProvider::IsHapticAvailable() const {
    if (!isInitialized_ || !vibrator_) {
        return false;
    }
    try {
        return vibrator_->HasVibrator();
    } catch (const std::exception&) {
        return false;
    }
}

bool AndroidHapticProvider::SupportsContinuousVibration() const {
    return IsHapticAvailable() && IsWaveformMode();
}

void AndroidHapticProvider::StartContinuousVibration(float intensity) {
    if (!IsHapticAvailable()) {
        return;
    }
    // Must come before the active flag is set: it ends an earlier run, and does nothing when none
    // is active.
    StopContinuousVibration();
    isContinuousVibrationActive_ = true;
    currentIntensity_ = ClampIntensity(intensity);
    if (!IsWaveformMode()) {
        StartTickMode();
        return;
    }
    try {
        PlayContinuousWaveform();
    } catch (const std::exception& error) {
        Log::Error("Enhanced Haptics Android - Failed to start continuous vibration: " +
                   std::string(error.what()));
        StartTickMode();
    }
}

void AndroidHapticProvider::PlayContinuousWaveform() {
    const int amplitude = ContinuousAmplitude(currentIntensity_);
    // Index 1 is the repeat point, so the loop covers the 50 ms on and 50 ms off, and the leading
    // zero entry is played once. It runs until it is cancelled or another vibration replaces it.
    vibrator_->VibrateEffect(vibrator_->CreateWaveform({0, 50, 50}, {0, amplitude, 0}, 1));
}

void AndroidHapticProvider::StartTickMode() {
    continuousVibrationSubscription_.Dispose();
    // Stronger means faster: 0.15 s between ticks at intensity 0, 0.115 s at 0.5 and 0.08 s at 1.
    // The period is fixed at the start; later updates change only the length of each tick.
    const double period = 0.15 - 0.07 * currentIntensity_;
    continuousVibrationSubscription_ =
        Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(period)).Subscribe([this](std::int64_t) {
            // A near-zero intensity skips the tick but keeps the timer, so a later update can
            // bring the vibration back.
            if (!isContinuousVibrationActive_ || currentIntensity_ <= 0.01f || !vibrator_) {
                return;
            }
            try {
                // The length runs from 20 ms to 100 ms; 0.5 gives 60 ms. At 1 it exceeds the 80 ms
                // period, so the ticks leave no gap.
                vibrator_->Vibrate(static_cast<std::int64_t>(currentIntensity_ * 80 + 20));
            } catch (const std::exception& error) {
                Log::Error("Enhanced Haptics Android - Failed to start continuous vibration: " +
                           std::string(error.what()));
            }
        });
}

void AndroidHapticProvider::UpdateContinuousVibration(float intensity) {
    if (!isContinuousVibrationActive_) {
        return;
    }
    currentIntensity_ = ClampIntensity(intensity);
    // A running timer picks up the new intensity by itself, and a waveform on top would mix the
    // two modes.
    if (!IsWaveformMode() || !continuousVibrationSubscription_.IsEmpty()) {
        return;
    }
    try {
        PlayContinuousWaveform();
    } catch (const std::exception& error) {
        Log::Error("Enhanced Haptics Android - Failed to start continuous vibration: " +
                   std::string(error.what()));
    }
}

void AndroidHapticProvider::StopContinuousVibration() {
    if (!isContinuousVibrationActive_) {
        return;
    }
    // Cleared first, so a tick does nothing from here on, even if Cancel throws.
    isContinuousVibrationActive_ = false;
    try {
        if (vibrator_) {
            vibrator_->Cancel();
        }
    } catch (const std::exception& error) {
        Log::Error("Enhanced Haptics Android - Failed to stop vibration: " + std::string(error.what()));
    }
    continuousVibrationSubscription_.Dispose();
    // An empty subscription is how an update tells that no timer is running.
    continuousVibrationSubscription_ = Rx::Disposable();
}

void AndroidHapticProvider::PlayCompletionVibration(float intensity) {
    if (!IsHapticAvailable()) {
        return;
    }
    if (!IsWaveformMode()) {
        try {
            // Waits 0, vibrates 100 ms, pauses 50 and vibrates 150; the intensity has no effect in
            // this mode.
            vibrator_->VibratePattern({0, 100, 50, 150}, Native::VibrationEffect::NoRepeat);
        } catch (const std::exception& error) {
            Log::Error("Enhanced Haptics Android - Failed to play completion vibration: " +
                       std::string(error.what()));
        }
        return;
    }
    // The floor keeps weak completions noticeable: 0.1 gives 25 and is raised to 50, while 0.5
    // stays at 127.
    const int amplitude =
        std::max(MinCompletionAmplitude,
                 std::min(MaxAmplitude, static_cast<int>(ClampIntensity(intensity) * MaxAmplitude)));
    try {
        vibrator_->VibrateEffect(vibrator_->CreateWaveform({0, 100, 50, 150}, {0, amplitude, 0, amplitude},
                                                           Native::VibrationEffect::NoRepeat));
    } catch (const std::exception& error) {
        Log::Error("Enhanced Haptics Android - Failed to play completion vibration: " +
                   std::string(error.what()));
        try {
            // If the waveform fails, one plain 200 ms vibration stands in for the pattern.
            vibrator_->Vibrate(200);
        } catch (const std::exception& fallbackError) {
            Log::Error("Enhanced Haptics Android - Failed to play completion vibration: " +
                       std::string(fallbackError.what()));
        }
    }
}

void AndroidHapticProvider::Dispose() {
    // Comes before the pointer is cleared, since stopping needs it to cancel a running waveform.
    StopContinuousVibration();
    isInitialized_ = false;
    vibrator_ = nullptr;
}

}  // namespace Tovak::Framework
