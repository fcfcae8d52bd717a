#pragma once

namespace Tovak::Framework {

// Vibration for the client: a fixed short success tick, a continuous vibration whose strength follows a
// gesture, and a completion pattern that closes one. Intensities run from 0 to 1.
class IHapticService {
public:
    virtual ~IHapticService() = default;

    virtual void Vibrate() = 0;
    virtual void StartContinuousVibration(float intensity) = 0;
    virtual void UpdateContinuousVibration(float intensity) = 0;
    virtual void StopContinuousVibration() = 0;
    virtual void PlayCompletionVibration(float intensity) = 0;
    virtual bool SupportsContinuousVibration() const = 0;
    virtual bool IsHapticAvailable() const = 0;
};

}  // namespace Tovak::Framework
