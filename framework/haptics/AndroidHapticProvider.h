#pragma once

#include <memory>

#include "framework/haptics/IHapticProvider.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Native {
class IVibrator;
}  // namespace Tovak::Native

namespace Tovak::Framework {

// Drives the phone's vibrator. From API level 26 a continuous vibration is a repeating waveform of 50 ms on
// at the intensity's amplitude and 50 ms off; below it a repeating timer plays short vibrations whose length
// follows the intensity. Every vibrator call that throws is caught and logged.
class AndroidHapticProvider final : public IHapticProvider {
public:
    static constexpr int WaveformApiLevel = 26;
    static constexpr int MinCompletionAmplitude = 50;

    explicit AndroidHapticProvider(std::shared_ptr<Native::IVibrator> vibrator);
    ~AndroidHapticProvider() override;

    void Initialize() override;
    void StartContinuousVibration(float intensity) override;
    void UpdateContinuousVibration(float intensity) override;
    void StopContinuousVibration() override;
    void PlayCompletionVibration(float intensity) override;
    bool SupportsContinuousVibration() const override;
    bool IsHapticAvailable() const override;
    void Dispose() override;

private:
    bool IsWaveformMode() const { return androidApiLevel_ >= WaveformApiLevel; }
    void PlayContinuousWaveform();
    void StartTickMode();

    std::shared_ptr<Native::IVibrator> source_;
    std::shared_ptr<Native::IVibrator> vibrator_;
    int androidApiLevel_ = 0;
    bool isInitialized_ = false;
    bool isContinuousVibrationActive_ = false;
    Rx::Disposable continuousVibrationSubscription_;
    float currentIntensity_ = 0;
};

}  // namespace Tovak::Framework
