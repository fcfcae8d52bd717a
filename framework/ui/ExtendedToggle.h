#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/IAudioService.h"
#include "framework/ui/ISelectable.h"
#include "platform/di/Declarations.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Toggle.h"

namespace Tovak::Framework {

// The engine's toggle with a click sound, further graphics, a material per state and an on-state look
// (colour, sprite or trigger) that replaces the normal, highlighted and selected looks while on; a change
// of the flag switches the look at once.
class ExtendedToggle : public Engine::Toggle, public ISelectable {
public:
    Engine::Color _onColor = Engine::Color::White();
    std::shared_ptr<Engine::Sprite> _onSprite;
    std::string _onTrigger = "On";
    std::vector<Engine::Ref<Engine::Graphic>> _targetGraphics;
    TintMaterials _tintMaterials;
    std::shared_ptr<Engine::AudioClip> _sfxClick;

    void Init(std::shared_ptr<IAudioService> audioService) { _audioService = std::move(audioService); }
    using Level = Di::Level<ExtendedToggle, Engine::Toggle>;
    using Injection = Di::Method<&ExtendedToggle::Init>;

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

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void DoStateTransition(Engine::SelectionState state, bool instant) override;

private:
    std::shared_ptr<IAudioService> _audioService;
    Engine::NotCopied<Core::EventHandlerId> valueListener_;

public:
    using References = Engine::References<&ExtendedToggle::_targetGraphics>;
};

}  // namespace Tovak::Framework
