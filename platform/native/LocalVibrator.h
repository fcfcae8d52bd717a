#pragma once

#include "platform/native/IVibrator.h"

namespace Tovak::Native {

// The desktop has no vibrator: a simulated one that reports a vibrator, checks each call as the
// phone does and writes what would vibrate to the console ("Vibration (simulated): ...").
class LocalVibrator final : public IVibrator {
public:
    static constexpr int DefaultApiLevel = 34;

    explicit LocalVibrator(int apiLevel = DefaultApiLevel) : apiLevel_(apiLevel) {}

    int ApiLevel() const override { return apiLevel_; }
    bool HasVibrator() override { return true; }
    void Vibrate(std::int64_t milliseconds) override;
    void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) override;
    void VibrateEffect(const VibrationEffect& effect) override;
    void Cancel() override;
    VibrationEffect CreateWaveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes,
                                   int repeat) override;
    VibrationEffect CreatePredefined(PredefinedVibration effect) override;

private:
    int apiLevel_;
};

}  // namespace Tovak::Native
