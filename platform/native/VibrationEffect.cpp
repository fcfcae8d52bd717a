/*
 * Builds vibration effects and rejects, by throwing NativeError, what a device at the given API
 * level could not play. The builders fill in a whole effect and then run Check on it, so a caller
 * receives either a checked effect or an exception. The timing and repeat rules sit in file-local
 * helpers that waveforms share with the plain on-off patterns.
 */
#include "platform/native/VibrationEffect.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "platform/native/NativeError.h"

namespace Tovak::Native {

namespace {

const char* Name(PredefinedVibration effect) {
    switch (effect) {
        case PredefinedVibration::Click:
            return "Click";
        case PredefinedVibration::DoubleClick:
            return "DoubleClick";
        case PredefinedVibration::Tick:
            return "Tick";
        case PredefinedVibration::HeavyClick:
            return "HeavyClick";
    }
    return "unknown";
}

void CheckRepeat(int repeat, std::size_t size) {
    // Negatives are sorted out before the cast, which would turn them into huge indexes. With 3
    // timings, -1 to 2 pass, and -2 and 3 throw.
    if (repeat < VibrationEffect::NoRepeat || (repeat >= 0 && static_cast<std::size_t>(repeat) >= size)) {
        throw NativeError(fmt::format("the repeat index {} is outside the {} timings", repeat, size));
    }
}

void CheckTimings(const std::vector<std::int64_t>& timings) {
    if (timings.empty()) {
        throw NativeError("a vibration needs at least one timing");
    }
    // Zero is accepted here. Check separately refuses a waveform of zeros only, while CheckPattern
    // lets such a pattern through.
    if (std::any_of(timings.begin(), timings.end(), [](std::int64_t t) { return t < 0; })) {
        throw NativeError("a vibration timing is negative");
    }
}

}  // namespace

VibrationEffect VibrationEffect::Waveform(int apiLevel, std::vector<std::int64_t> timings,
                                          std::vector<int> amplitudes, int repeat) {
    VibrationEffect effect;
    effect.kind = Kind::Waveform;
    effect.timings = std::move(timings);
    effect.amplitudes = std::move(amplitudes);
    effect.repeat = repeat;
    effect.Check(apiLevel);
    return effect;
}

VibrationEffect VibrationEffect::Predefined(int apiLevel, PredefinedVibration predefined) {
    VibrationEffect effect;
    effect.kind = Kind::Predefined;
    effect.predefined = predefined;
    effect.Check(apiLevel);
    return effect;
}

VibrationEffect VibrationEffect::Success(int apiLevel) {
    // Goes through the checked builder, so it throws below WaveformApiLevel.
    return Waveform(apiLevel, {10, 200, 10}, {150, 0, 200}, NoRepeat);
}

void VibrationEffect::Check(int apiLevel) const {
    if (kind == Kind::Predefined) {
        if (apiLevel < PredefinedApiLevel) {
            throw NativeError(fmt::format("predefined vibrations need API level {}; the device has {}",
                                          PredefinedApiLevel, apiLevel));
        }
        // The waveform rules must not run for a predefined effect: its timings are empty, which
        // CheckTimings rejects.
        return;
    }
    if (apiLevel < WaveformApiLevel) {
        throw NativeError(
            fmt::format("waveforms need API level {}; the device has {}", WaveformApiLevel, apiLevel));
    }
    // Comes first because std::all_of below is true for an empty list and would report the wrong
    // reason.
    CheckTimings(timings);
    if (amplitudes.size() != timings.size()) {
        throw NativeError(
            fmt::format("a waveform has {} timings but {} amplitudes", timings.size(), amplitudes.size()));
    }
    const bool amplitudeOutside = std::any_of(amplitudes.begin(), amplitudes.end(), [](int a) {
        // DefaultAmplitude is let through by name since it lies below zero: -1, 0 and 255 pass, -2
        // and 256 do not.
        return a != DefaultAmplitude && (a < 0 || a > MaxAmplitude);
    });
    if (amplitudeOutside) {
        throw NativeError("a waveform amplitude is outside 0 to 255");
    }
    if (std::all_of(timings.begin(), timings.end(), [](std::int64_t t) { return t == 0; })) {
        throw NativeError("a waveform needs a timing above zero");
    }
    CheckRepeat(repeat, timings.size());
}

void VibrationEffect::CheckDuration(std::int64_t milliseconds) {
    if (milliseconds <= 0) {
        throw NativeError(fmt::format("a vibration of {} ms is not positive", milliseconds));
    }
}

void VibrationEffect::CheckPattern(const std::vector<std::int64_t>& pattern, int repeat) {
    // No API level is involved, and the empty check precedes the repeat check that depends on the
    // size.
    CheckTimings(pattern);
    CheckRepeat(repeat, pattern.size());
}

std::string VibrationEffect::ToString() const {
    if (kind == Kind::Predefined) {
        return fmt::format("predefined {}", Name(predefined));
    }
    return fmt::format("waveform timings {} amplitudes {} repeat {}", timings, amplitudes, repeat);
}

}  // namespace Tovak::Native
