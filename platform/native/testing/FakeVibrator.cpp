/*
 * Logs calls to a vibrator and applies the effect checks to them. Operations build a VibratorCall
 * and pass it to Record, which stores it and then throws if that operation is scripted to fail.
 * Argument checks come after Record, so a rejected call still shows in the list and a scripted
 * failure wins over a bad argument.
 */
#include "platform/native/testing/FakeVibrator.h"

#include "platform/native/NativeError.h"

namespace Tovak::Native {

namespace {

VibratorCall Call(VibratorOperation operation) {
    VibratorCall call;
    call.operation = operation;
    return call;
}

}  // namespace

void FakeVibrator::SetFailing(VibratorOperation operation, bool fails) {
    if (fails) {
        failing_.insert(operation);
    } else {
        failing_.erase(operation);
    }
}

std::vector<VibratorCall> FakeVibrator::Calls(VibratorOperation operation) const {
    std::vector<VibratorCall> calls;
    for (const auto& call : calls_) {
        if (call.operation == operation) {
            calls.push_back(call);
        }
    }
    return calls;
}

std::vector<VibrationEffect> FakeVibrator::PlayedEffects() const {
    std::vector<VibrationEffect> effects;
    for (const auto& call : Calls(VibratorOperation::VibrateEffect)) {
        // The optional holds a value here because VibrateEffect fills it before recording.
        effects.push_back(*call.effect);
    }
    return effects;
}

void FakeVibrator::Record(VibratorCall call) {
    // Taken out first, since the call is moved into the list before the failure test.
    const VibratorOperation operation = call.operation;
    calls_.push_back(std::move(call));
    if (failing_.count(operation) != 0) {
        throw NativeError("the vibrator failed (scripted)");
    }
}

bool FakeVibrator::HasVibrator() {
    Record(Call(VibratorOperation::HasVibrator));
    return hasVibrator_;
}

void FakeVibrator::Vibrate(std::int64_t milliseconds) {
    VibratorCall call = Call(VibratorOperation::Vibrate);
    call.milliseconds = milliseconds;
    Record(std::move(call));
    VibrationEffect::CheckDuration(milliseconds);
}

void FakeVibrator::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) {
    VibratorCall call = Call(VibratorOperation::VibratePattern);
    call.pattern = pattern;
    call.repeat = repeat;
    Record(std::move(call));
    VibrationEffect::CheckPattern(pattern, repeat);
}

void FakeVibrator::VibrateEffect(const VibrationEffect& effect) {
    VibratorCall call = Call(VibratorOperation::VibrateEffect);
    call.effect = effect;
    Record(std::move(call));
    // Checked again at the current level: a predefined effect created at level 30 throws here once
    // SetApiLevel has lowered it to 28.
    effect.Check(apiLevel_);
}

void FakeVibrator::Cancel() {
    Record(Call(VibratorOperation::Cancel));
}

VibrationEffect FakeVibrator::CreateWaveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes,
                                             int repeat) {
    // The arguments are not stored in the call. If the build below throws, the recorded call keeps
    // an empty effect.
    Record(Call(VibratorOperation::CreateWaveform));
    VibrationEffect effect =
        VibrationEffect::Waveform(apiLevel_, std::move(timings), std::move(amplitudes), repeat);
    // The last entry is still the one recorded above, as building an effect adds no call.
    calls_.back().effect = effect;
    return effect;
}

VibrationEffect FakeVibrator::CreatePredefined(PredefinedVibration predefined) {
    Record(Call(VibratorOperation::CreatePredefined));
    VibrationEffect effect = VibrationEffect::Predefined(apiLevel_, predefined);
    // Reached only when the level allows predefined effects; otherwise the entry stays without
    // one.
    calls_.back().effect = effect;
    return effect;
}

}  // namespace Tovak::Native
