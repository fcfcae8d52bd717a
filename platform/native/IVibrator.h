#pragma once

#include <cstdint>
#include <vector>

#include "platform/native/VibrationEffect.h"

namespace Tovak::Native {

// The device's vibrator. Calls the device refuses (bad timings, a waveform below API level 26, a
// vibrator that fails) throw NativeError; callers catch and log, as they do on the phone.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    // The device's API level; waveforms from 26, predefined effects from 29.
    virtual int ApiLevel() const = 0;
    virtual bool HasVibrator() = 0;

    // One vibration of the given length.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // Alternating off and on times in milliseconds, starting with off; repeats from the index, or
    // plays once with VibrationEffect::NoRepeat.
    virtual void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void VibrateEffect(const VibrationEffect& effect) = 0;
    // Stops whatever vibrates.
    virtual void Cancel() = 0;

    virtual VibrationEffect CreateWaveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes,
                                           int repeat) = 0;
    virtual VibrationEffect CreatePredefined(PredefinedVibration effect) = 0;
};

}  // namespace Tovak::Native
