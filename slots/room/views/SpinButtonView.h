#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Disposable.h"
#include "slots/room/views/ASlotGameInputView.h"

namespace Tovak::Application {
class XpRewardView;
}  // namespace Tovak::Application

namespace Tovak::Engine {
class AudioClip;
class Button;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

// The spin button, which turns into the stop button while the reels run: a tap spins once on release, a
// hold of _autoSpinPressTime starts auto-spin as the time elapses (the release then does nothing). Each
// button may be a sprite button, a UI button or both; the sprite spin button carries the experience badge
// of the last spin and the press sound.
class SpinButtonView final : public ASlotGameInputView {
public:
    // Set in the template.
    Engine::Ref<Framework::SpriteRendererButton> _spinSpriteButton;
    Engine::Ref<Engine::Button> _spinButton;
    Engine::Ref<Framework::SpriteRendererButton> _stopSpriteButton;
    Engine::Ref<Engine::Button> _stopButton;
    Engine::Ref<Application::XpRewardView> _spinXpReward;
    float _autoSpinPressTime = 1;
    std::shared_ptr<Engine::AudioClip> _spinButtonSound;

    using Level = Di::Level<SpinButtonView, ASlotGameInputView>;
    using References = Engine::References<&SpinButtonView::_spinSpriteButton, &SpinButtonView::_spinButton,
                                          &SpinButtonView::_stopSpriteButton, &SpinButtonView::_stopButton,
                                          &SpinButtonView::_spinXpReward>;

protected:
    void OnStart() override;
    void OnSlotGameStateChanged(SlotGameState state) override;

private:
    void OnPress();
    void OnRelease();
    void OnStop();
    void PlayButtonSound();
    void ShowStop(bool stop);
    void SetInteractable(bool spin, bool stop);
    void CancelAutoSpin();

    Rx::Disposable _autoSpin;
    bool _isAutoSpinTriggered = false;
};

}  // namespace Tovak::SlotClient
