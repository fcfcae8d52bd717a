/*
 * Simulates vibration by logging it. The vibrate calls run their VibrationEffect check before they
 * log, so a call whose check throws writes nothing.
 */
#include "platform/native/LocalVibrator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/core/Console.h"

namespace Tovak::Native {

namespace {

void Log(const std::string& what) {
    Core::Console::Log("Vibration (simulated): " + what);
}

}  // namespace

void LocalVibrator::Vibrate(std::int64_t milliseconds) {
    VibrationEffect::CheckDuration(milliseconds);
    Log(fmt::format("{} ms", milliseconds));
}

void LocalVibrator::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) {
    VibrationEffect::CheckPattern(pattern, repeat);
    // A pattern of 0 and 100 with repeat -1, once past the check, is logged as "pattern [0, 100]
    // repeat -1".
    Log(fmt::format("pattern {} repeat {}", pattern, repeat));
}

void LocalVibrator::VibrateEffect(const VibrationEffect& effect) {
    // The effect may not come from this object's Create methods, so it is checked against this
    // object's API level.
    effect.Check(apiLevel_);
    Log(effect.ToString());
}

void LocalVibrator::Cancel() {
    Log("cancel");
}

VibrationEffect LocalVibrator::CreateWaveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes,
                                              int repeat) {
    return VibrationEffect::Waveform(apiLevel_, std::move(timings), std::move(amplitudes), repeat);
}

VibrationEffect LocalVibrator::CreatePredefined(PredefinedVibration effect) {
    return VibrationEffect::Predefined(apiLevel_, effect);
}

}  // namespace Tovak::Native
