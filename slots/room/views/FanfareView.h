#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "slots/engine/views/ISlotFanfareView.h"

namespace Tovak::Engine {
class Animator;
class AudioClip;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

class PayoutView;

// The big-win overlay: shown by the game service (its animator's "state" 1), it stays until the player
// collects, sends the win to the HUD, then hides and raises AnimationFinished once (its handlers are dropped
// at every hide, so each show needs a fresh subscription).
class FanfareView : public Framework::ADisposableView, public ISlotFanfareView {
public:
    // Set in the template.
    std::shared_ptr<Engine::AudioClip> _fanfareSound;
    float _fanfareSoundVolume = 1;
    float _fanfareSoundDelay = 1;
    Engine::Ref<PayoutView> _payoutView;
    Engine::Ref<Framework::SpriteRendererButton> _collectButton;

    using Level = Di::Level<FanfareView, Framework::ADisposableView>;
    using References = Engine::References<&FanfareView::_payoutView, &FanfareView::_collectButton>;

    // ISlotFanfareView
    void Show() override;
    std::shared_ptr<Engine::AudioClip> SoundClip() const override { return _fanfareSound; }
    float SoundDelay() const override { return _fanfareSoundDelay; }
    float SoundVolume() const override { return _fanfareSoundVolume; }
    Core::Event<>& AnimationFinished() override { return *_animationFinished; }

    void OnAnimationFinished() {}

protected:
    void OnCreate() override;
    void OnStart() override;
    // A tap collects once: the button stays non-interactable until the next show.
    virtual void OnCollectButtonClick();
    virtual void Hide();

    Engine::Ref<Engine::Animator> _animator;

private:
    Engine::NotCopied<Core::Event<>> _animationFinished;
};

}  // namespace Tovak::SlotClient
