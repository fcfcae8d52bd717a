#pragma once

#include <memory>
#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Subject.h"
#include "slots/solo/ISoloFanfareView.h"

namespace Tovak::Engine {
class Animator;
class AudioClip;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IAudioService;
}  // namespace Tovak::Framework

namespace Tovak::Slots {

// A solo game's win fanfare: hidden when it wakes, shown by the spin flow, and over when its animation has
// played _animationDuration seconds (OnAnimationFinished), when FinishAnimation is called, or when it is
// deactivated before that. Each ending raises AnimationFinished once and drops its handlers, so every showing
// needs a fresh subscription. Its sound plays _fanfareSoundDelay after it shows.
class FanfareView : public Engine::Component, public ISoloFanfareView {
public:
    static constexpr const char* SkipTrigger = "state";

    // Set in the template.
    std::shared_ptr<Engine::AudioClip> _fanfareSound;
    float _fanfareSoundVolume = 1;
    float _fanfareSoundDelay = 1;
    float _animationDuration = 2.5F;

    void Init(Di::Optional<Framework::IAudioService> audioService);
    using Level = Di::Level<FanfareView>;
    using Injection = Di::Method<&FanfareView::Init>;

    // ISoloFanfareView
    std::string Name() const override;
    void Activate() override;
    void Deactivate() override;
    Rx::Observable<Rx::Unit> AnimationFinished() override;

    const std::shared_ptr<Engine::AudioClip>& FanfareSound() const { return _fanfareSound; }
    float FanfareSoundVolume() const { return _fanfareSoundVolume; }
    float FanfareSoundDelay() const { return _fanfareSoundDelay; }
    bool IsFinished() const { return _isFinished; }

    // The end of the fanfare's animation: it ends and hides.
    void OnAnimationFinished();
    // It ends and stays shown.
    void FinishAnimation();
    // Fires the animator's skip trigger; the animation then plays its short end.
    void Skip();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void End();

    Engine::Ref<Engine::Animator> _animator;
    bool _isFinished = true;
    double _shown = 0;
    std::shared_ptr<Framework::IAudioService> _audioService;
    Engine::NotCopied<std::shared_ptr<Rx::Subject<Rx::Unit>>> _animationFinished;
};

}  // namespace Tovak::Slots
