#pragma once

#include <functional>
#include <memory>

#include "framework/AService.h"
#include "framework/haptics/IHapticProvider.h"
#include "framework/haptics/IHapticService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Native {
class IVibrator;
}  // namespace Tovak::Native

namespace Tovak::Framework {

// Makes the provider when the service starts; the installer chooses it (the editor provider on the desktop,
// the Android one over the vibrator on a phone and in tests).
using HapticProviderFactory = std::function<std::unique_ptr<IHapticProvider>()>;

// The client's vibrations. `Vibrate` plays the vibrator's success pattern on its own, whatever the provider;
// the continuous and completion vibrations go to the provider. A provider that fails to start is dropped,
// and then every operation does nothing and both flags read false.
class HapticService final : public AService, public IHapticService {
public:
    using Interfaces = Di::Interfaces<IHapticService>;

    // On the desktop the provider only logs; an installer for a phone (and the tests) passes the Android one.
    explicit HapticService(HapticProviderFactory makeProvider = EditorProviderFactory());

    static HapticProviderFactory EditorProviderFactory();
    ~HapticService() override;

    void Init(std::shared_ptr<Native::IVibrator> vibrator);
    using Level = Di::Level<HapticService, AService>;
    using Injection = Di::Method<&HapticService::Init>;

    void Initialize() override;
    void Dispose() override;

    void Vibrate() override;
    void StartContinuousVibration(float intensity) override;
    void UpdateContinuousVibration(float intensity) override;
    void StopContinuousVibration() override;
    void PlayCompletionVibration(float intensity) override;
    bool SupportsContinuousVibration() const override;
    bool IsHapticAvailable() const override;

private:
    void InitializeVibration();
    void InitializeProvider();
    void DisposeProvider();

    HapticProviderFactory makeProvider_;
    std::shared_ptr<Native::IVibrator> vibrator_;
    bool vibrationReady_ = false;
    std::unique_ptr<IHapticProvider> provider_;
    bool isContinuousVibrationActive_ = false;
};

}  // namespace Tovak::Framework
