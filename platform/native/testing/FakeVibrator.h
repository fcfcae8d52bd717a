#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/native/IVibrator.h"

namespace Tovak::Native {

enum class VibratorOperation {
    HasVibrator,
    Vibrate,
    VibratePattern,
    VibrateEffect,
    Cancel,
    CreateWaveform,
    CreatePredefined
};

// One call to the fake vibrator, with what it was given (or, for the Create calls, what it built).
struct VibratorCall {
    VibratorOperation operation = VibratorOperation::Cancel;
    std::int64_t milliseconds = 0;           // Vibrate
    std::vector<std::int64_t> pattern;       // VibratePattern
    int repeat = VibrationEffect::NoRepeat;  // VibratePattern
    std::optional<VibrationEffect> effect;   // VibrateEffect, CreateWaveform, CreatePredefined

    bool operator==(const VibratorCall&) const = default;
};

// Records every call in order and checks it as the phone does. The API level, the vibrator's
// presence and failing operations (which throw NativeError after being recorded) are scripted.
class FakeVibrator final : public IVibrator {
public:
    explicit FakeVibrator(int apiLevel = 30, bool hasVibrator = true)
        : apiLevel_(apiLevel), hasVibrator_(hasVibrator) {}

    void SetApiLevel(int apiLevel) { apiLevel_ = apiLevel; }
    void SetHasVibrator(bool hasVibrator) { hasVibrator_ = hasVibrator; }
    void SetFailing(VibratorOperation operation, bool fails);

    const std::vector<VibratorCall>& Calls() const { return calls_; }
    std::vector<VibratorCall> Calls(VibratorOperation operation) const;
    // The effects played through VibrateEffect, in order.
    std::vector<VibrationEffect> PlayedEffects() const;
    void ClearCalls() { calls_.clear(); }

    int ApiLevel() const override { return apiLevel_; }
    bool HasVibrator() override;
    void Vibrate(std::int64_t milliseconds) override;
    void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) override;
    void VibrateEffect(const VibrationEffect& effect) override;
    void Cancel() override;
    VibrationEffect CreateWaveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes,
                                   int repeat) override;
    VibrationEffect CreatePredefined(PredefinedVibration effect) override;

private:
    void Record(VibratorCall call);

    int apiLevel_;
    bool hasVibrator_;
    std::set<VibratorOperation> failing_;
    std::vector<VibratorCall> calls_;
};

}  // namespace Tovak::Native
