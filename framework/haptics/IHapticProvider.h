#pragma once

namespace Tovak::Framework {

// What drives a device's vibration for HapticService. Initialize may throw; the service then keeps no
// provider. Dispose stops whatever runs.
class IHapticProvider {
public:
    virtual ~IHapticProvider() = default;

    virtual void Initialize() = 0;
    virtual void StartContinuousVibration(float intensity) = 0;
    virtual void UpdateContinuousVibration(float intensity) = 0;
    virtual void StopContinuousVibration() = 0;
    virtual void PlayCompletionVibration(float intensity) = 0;
    virtual bool SupportsContinuousVibration() const = 0;
    virtual bool IsHapticAvailable() const = 0;
    virtual void Dispose() = 0;
};

// Intensity kept to 0..1; NaN counts as 0.
float ClampIntensity(float intensity);

}  // namespace Tovak::Framework
