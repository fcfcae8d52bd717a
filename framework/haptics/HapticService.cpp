/*
 * Passes vibration requests to a provider built by a factory, and keeps a separate path for the
 * success effect, which goes straight to the vibrator. Init must supply the vibrator before
 * Initialize, which checks it for the success effect and then builds and starts the provider. The
 * service's own active flag decides whether a continuous request starts, updates or stops
 * something, and it is reset whenever a provider is disposed.
 */
#include "framework/haptics/HapticService.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/haptics/EditorHapticProvider.h"
#include "framework/logging/Log.h"
#include "platform/native/IVibrator.h"
#include "platform/native/VibrationEffect.h"

namespace Tovak::Framework {

HapticProviderFactory HapticService::EditorProviderFactory() {
    return [] { return std::make_unique<EditorHapticProvider>(); };
}

HapticService::HapticService(HapticProviderFactory makeProvider) : makeProvider_(std::move(makeProvider)) {}

HapticService::~HapticService() {
    DisposeProvider();
}

void HapticService::Init(std::shared_ptr<Native::IVibrator> vibrator) {
    vibrator_ = std::move(vibrator);
}

void HapticService::Initialize() {
    AService::Initialize();
    InitializeProvider();
}

void HapticService::InitializeVibration() {
    vibrationReady_ = false;
    try {
        // The order matters: the null test guards the calls after it. The ready flag is set only
        // past these tests, and Vibrate relies on it before using the pointer.
        if (!vibrator_ || vibrator_->ApiLevel() < Native::VibrationEffect::WaveformApiLevel ||
            !vibrator_->HasVibrator()) {
            Log::Warn("Vibration - No vibrator with waveforms, vibration is off");
            return;
        }
        vibrationReady_ = true;
    } catch (const std::exception& error) {
        Log::Warn("Vibration - Failed to initialize: " + std::string(error.what()));
    }
}

void HapticService::InitializeProvider() {
    // A repeated Initialize must end the old provider before a new one takes its place.
    DisposeProvider();
    InitializeVibration();
    try {
        provider_ = makeProvider_ ? makeProvider_() : nullptr;
        if (provider_) {
            provider_->Initialize();
        }
    } catch (const std::exception& error) {
        Log::Error("HapticService - Failed to initialize provider: " + std::string(error.what()));
        // A provider whose Initialize threw is still disposed and then dropped; if the factory
        // itself threw, there is nothing to dispose.
        DisposeProvider();
    }
}

void HapticService::DisposeProvider() {
    if (!provider_) {
        return;
    }
    // Moved out first, so the member is already empty if Dispose throws; the provider is destroyed
    // when this method returns.
    std::unique_ptr<IHapticProvider> provider = std::move(provider_);
    try {
        provider->Dispose();
    } catch (const std::exception& error) {
        Log::Error("HapticService - Failed to dispose provider: " + std::string(error.what()));
    }
    isContinuousVibrationActive_ = false;
}

void HapticService::Vibrate() {
    if (!vibrationReady_) {
        return;
    }
    try {
        vibrator_->VibrateEffect(Native::VibrationEffect::Success(vibrator_->ApiLevel()));
    } catch (const std::exception& error) {
        Log::Warn("Vibration - Failed to vibrate: " + std::string(error.what()));
    }
}

void HapticService::StartContinuousVibration(float intensity) {
    if (isContinuousVibrationActive_) {
        // A start during a running vibration only changes its strength, so the provider does not
        // restart it.
        UpdateContinuousVibration(intensity);
        return;
    }
    // Leaves the flag unset without a provider, so a later start is not mistaken for an update.
    if (!provider_) {
        return;
    }
    isContinuousVibrationActive_ = true;
    provider_->StartContinuousVibration(intensity);
}

void HapticService::UpdateContinuousVibration(float intensity) {
    if (isContinuousVibrationActive_ && provider_) {
        provider_->UpdateContinuousVibration(intensity);
    }
}

void HapticService::StopContinuousVibration() {
    if (!isContinuousVibrationActive_) {
        return;
    }
    isContinuousVibrationActive_ = false;
    if (provider_) {
        provider_->StopContinuousVibration();
    }
}

void HapticService::PlayCompletionVibration(float intensity) {
    if (provider_) {
        provider_->PlayCompletionVibration(intensity);
    }
}

bool HapticService::SupportsContinuousVibration() const {
    return provider_ && provider_->SupportsContinuousVibration();
}

bool HapticService::IsHapticAvailable() const {
    return provider_ && provider_->IsHapticAvailable();
}

void HapticService::Dispose() {
    // The factory is kept, so a later Initialize can build a new provider.
    DisposeProvider();
    AService::Dispose();
}

}  // namespace Tovak::Framework
