#pragma once

#include "framework/haptics/IHapticProvider.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {

// A provider for runs without a vibrator: it only logs what would vibrate, and a continuous vibration
// logs every half second while it runs.
class EditorHapticProvider final : public IHapticProvider {
public:
    ~EditorHapticProvider() override;

    void Initialize() override;
    void StartContinuousVibration(float intensity) override;
    void UpdateContinuousVibration(float intensity) override;
    void StopContinuousVibration() override;
    void PlayCompletionVibration(float intensity) override;
    bool SupportsContinuousVibration() const override { return true; }
    bool IsHapticAvailable() const override { return true; }
    void Dispose() override;

private:
    bool isContinuousVibrationActive_ = false;
    float currentIntensity_ = 0;
    Rx::Disposable continuousVibrationSubscription_;
};

}  // namespace Tovak::Framework
