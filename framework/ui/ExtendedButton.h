#pragma once

#include <memory>
#include <vector>

#include "framework/contracts/IAudioService.h"
#include "framework/ui/ISelectable.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {

// The engine's button with a click sound, further graphics that follow its state transitions, a material
// per state, and a long press: held 1 s of game time, once per press, after which the release does not
// click. A button that is not interactable has no long press.
class ExtendedButton : public Engine::Button, public ISelectable {
public:
    static constexpr double LongPressSeconds = 1.0;

    std::vector<Engine::Ref<Engine::Graphic>> _targetGraphics;
    TintMaterials _tintMaterials;
    std::shared_ptr<Engine::AudioClip> _sfxClick;

    void Init(std::shared_ptr<IAudioService> audioService) { _audioService = std::move(audioService); }
    using Level = Di::Level<ExtendedButton, Engine::Selectable>;
    using Injection = Di::Method<&ExtendedButton::Init>;

    Core::Event<>& OnLongPress() { return *_onLongPress; }

    Engine::Graphic* targetGraphic() const override { return TargetGraphic(); }
    const Engine::ColorBlock& colors() const override { return Colors(); }
    Engine::Image* image() const override { return Image(); }
    Engine::Animator* animator() const override { return Animator(); }
    const Engine::AnimationTriggers& animationTriggers() const override { return AnimationTriggers(); }
    const std::vector<Engine::Ref<Engine::Graphic>>& targetGraphics() const override {
        return _targetGraphics;
    }
    const TintMaterials& tintMaterials() const override { return _tintMaterials; }

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    void DoStateTransition(Engine::SelectionState state, bool instant) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CancelLongPress();
    void LongPress();

    std::shared_ptr<IAudioService> _audioService;
    Engine::NotCopied<Core::Event<>> _onLongPress;
    Engine::NotCopied<std::shared_ptr<Engine::PointerEventData>> _eventData;
    Engine::NotCopied<Rx::Disposable> longPress_;

public:
    using References = Engine::References<&ExtendedButton::_targetGraphics>;
};

// The click sound of the extended controls: when the control is active, enabled and interactable, has a
// clip and an audio service.
void PlayClickSound(const Engine::Selectable& control, const std::shared_ptr<Engine::AudioClip>& clip,
                    const std::shared_ptr<IAudioService>& audioService);

}  // namespace Tovak::Framework
