/*
 * Stands in for a vibrator by writing each request to the log. A start opens a timer that repeats
 * the current intensity, an update changes the value the timer reads, and a stop ends it. The
 * active flag ties them together: without a start, update and stop do nothing and log nothing.
 */
#include "framework/haptics/EditorHapticProvider.h"

#include <fmt/format.h>

#include <cstdint>

#include "framework/logging/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {

EditorHapticProvider::~EditorHapticProvider() {
    // Ends the timer, whose callback uses this object.
    continuousVibrationSubscription_.Dispose();
}

void EditorHapticProvider::Initialize() {
    Log::Info("Haptics Editor - Initialized (simulated)");
}

void EditorHapticProvider::StartContinuousVibration(float intensity) {
    // Ends a running vibration first, so a second start leaves one timer and logs a stop before
    // the new start.
    StopContinuousVibration();
    isContinuousVibrationActive_ = true;
    currentIntensity_ = ClampIntensity(intensity);
    Log::Info(
        fmt::format("Haptics Editor - Start continuous vibration (intensity: {:.2f})", currentIntensity_));
    // The first repeat comes after half a second, as the start itself is logged above. The
    // intensity is read at each tick, so an update needs no new timer.
    continuousVibrationSubscription_ =
        Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(0.5)).Subscribe([this](std::int64_t) {
            if (isContinuousVibrationActive_) {
                Log::Info(fmt::format("Haptics Editor - Continuous vibration active (intensity: {:.2f})",
                                      currentIntensity_));
            }
        });
}

void EditorHapticProvider::UpdateContinuousVibration(float intensity) {
    if (!isContinuousVibrationActive_) {
        return;
    }
    currentIntensity_ = ClampIntensity(intensity);
    Log::Info(
        fmt::format("Haptics Editor - Update continuous vibration (intensity: {:.2f})", currentIntensity_));
}

void EditorHapticProvider::StopContinuousVibration() {
    if (!isContinuousVibrationActive_) {
        return;
    }
    isContinuousVibrationActive_ = false;
    continuousVibrationSubscription_.Dispose();
    continuousVibrationSubscription_ = Rx::Disposable();
    Log::Info("Haptics Editor - Stop continuous vibration");
}

void EditorHapticProvider::PlayCompletionVibration(float intensity) {
    // Logs the clamped value, so 1.7 appears as 1.00.
    Log::Info(
        fmt::format("Haptics Editor - Completion vibration (intensity: {:.2f})", ClampIntensity(intensity)));
}

void EditorHapticProvider::Dispose() {
    StopContinuousVibration();
    Log::Info("Haptics Editor - Disposed");
}

}  // namespace Tovak::Framework
