#pragma once

#include <memory>

#include "framework/contracts/IAudioService.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Engine {
class AudioClip;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// A win's fanfare on the wheel: hidden when made, shown by Play with its sound after its delay.
class WheelGameFanfareView : public Engine::Component {
public:
    std::shared_ptr<Engine::AudioClip> _fanfareSound;
    float _fanfareSoundVolume = 1;
    float _fanfareSoundDelay = 0;
    using Level = Di::Level<WheelGameFanfareView>;

    void Init(Di::Optional<Framework::IAudioService> audioService) { _audioService = std::move(audioService); }
    using Injection = Di::Method<&WheelGameFanfareView::Init>;

    void Play();

protected:
    void OnCreate() override;

private:
    std::shared_ptr<Framework::IAudioService> _audioService;
};

}  // namespace Tovak::Application::Views
