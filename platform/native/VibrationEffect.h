#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tovak::Native {

enum class PredefinedVibration { Click, DoubleClick, Tick, HeavyClick };

// A vibration that IVibrator plays: a waveform, or one of the device's predefined effects. A
// waveform is a list of timings in milliseconds, each played at its amplitude (0 is off, 1 to 255,
// or DefaultAmplitude), repeating from the index `repeat` or played once (NoRepeat). IVibrator's
// Create calls build effects and check them as the phone does, throwing NativeError.
struct VibrationEffect {
    static constexpr int DefaultAmplitude = -1;
    static constexpr int MaxAmplitude = 255;
    static constexpr int NoRepeat = -1;
    // The API levels that brought waveforms and the predefined effects.
    static constexpr int WaveformApiLevel = 26;
    static constexpr int PredefinedApiLevel = 29;

    enum class Kind { Waveform, Predefined };

    Kind kind = Kind::Waveform;
    std::vector<std::int64_t> timings;
    std::vector<int> amplitudes;
    int repeat = NoRepeat;
    PredefinedVibration predefined = PredefinedVibration::Click;

    // Checked builders for a device at the API level.
    static VibrationEffect Waveform(int apiLevel, std::vector<std::int64_t> timings,
                                    std::vector<int> amplitudes, int repeat);
    static VibrationEffect Predefined(int apiLevel, PredefinedVibration effect);
    // The success tick: 10 ms at amplitude 150, 200 ms off, 10 ms at amplitude 200, once.
    static VibrationEffect Success(int apiLevel);

    // Throws NativeError when a device at the API level cannot play the effect.
    void Check(int apiLevel) const;
    // Checks of the vibrator's direct calls: a positive duration; an on-off pattern (starting with
    // an off time) of non-negative timings with a repeat index inside it or NoRepeat.
    static void CheckDuration(std::int64_t milliseconds);
    static void CheckPattern(const std::vector<std::int64_t>& pattern, int repeat);

    std::string ToString() const;

    bool operator==(const VibrationEffect&) const = default;
};

}  // namespace Tovak::Native
