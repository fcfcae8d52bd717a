#pragma once

#include <memory>

#include "framework/AService.h"
#include "framework/contracts/IAudioService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

// The switch of a loading screen: sound effects are locked while the screen is up, and the view follows
// LoadingScreenSetActive. Calls are not counted: the last one wins.
class BaseLoadingScreenService : public Framework::AService {
public:
    void Init(Di::Optional<Framework::IAudioService> audioService) {
        _audioService = std::move(audioService);
    }
    using Level = Di::Level<BaseLoadingScreenService, Framework::AService>;
    using Injection = Di::Method<&BaseLoadingScreenService::Init>;

protected:
    BaseLoadingScreenService() = default;

    void SwitchLoadingScreen(bool active) {
        if (_audioService != nullptr) {
            _audioService->LockSounds(active);
        }
        loadingScreenSetActive_.Raise(active);
    }

    std::shared_ptr<Framework::IAudioService> _audioService;
    // Raised by SwitchLoadingScreen; the subclasses give it out as their view model's event.
    Core::Event<bool> loadingScreenSetActive_;
};

}  // namespace Tovak::Application
