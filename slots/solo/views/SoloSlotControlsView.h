#pragma once

#include <memory>
#include <string>

#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Application {
class XpRewardView;
}  // namespace Tovak::Application

namespace Tovak::Engine {
class AText;
class Button;
}  // namespace Tovak::Engine

namespace Tovak::Slots {

class ABaseSlotGameService;
class ISlotGameContainerService;

// A solo game's controls under its reels: SPIN (STOP while a spin runs), the bet stepper with the total bet
// and the win as it rolls up. A tap on SPIN spins once on its release; a hold of _autoSpinPressTime starts
// auto-spin as the time elapses (the release then does nothing). Spin is usable only in Idle; the bet only in
// Idle outside free spins; STOP while the spin can be stopped, or an auto-spin runs outside free spins and
// was not stopped yet. During free spins the win counts the series' winnings: the rolling payout plus the
// host's FreeSpinsWinnings less the spin's Payout, when that is not negative. The badge on SPIN shows the
// experience of each spin the host reports (XpReward), outside Loading.
class SoloSlotControlsView final : public Framework::ADisposableView {
public:
    // Set in the template.
    Engine::Ref<ABaseSlotGameService> _slotGameService;
    Engine::Ref<Engine::Button> _spinButton;
    Engine::Ref<Engine::Button> _stopButton;
    Engine::Ref<Engine::Button> _betUpButton;
    Engine::Ref<Engine::Button> _betDownButton;
    Engine::Ref<Engine::AText> _betText;
    Engine::Ref<Engine::AText> _winText;
    Engine::Ref<Application::XpRewardView> _spinXpReward;
    float _autoSpinPressTime = 1;
    void Init(Di::Optional<ISlotGameContainerService> slotGameContainerService) {
        _slotGameContainerService = std::move(slotGameContainerService);
    }
    using Level = Di::Level<SoloSlotControlsView, Framework::ADisposableView>;
    using Injection = Di::Method<&SoloSlotControlsView::Init>;

    // The win's text for that rolling payout.
    std::string WinText(int rollingPayout) const;
    using References =
        Engine::References<&SoloSlotControlsView::_slotGameService, &SoloSlotControlsView::_spinButton,
                           &SoloSlotControlsView::_stopButton, &SoloSlotControlsView::_betUpButton,
                           &SoloSlotControlsView::_betDownButton, &SoloSlotControlsView::_betText,
                           &SoloSlotControlsView::_winText, &SoloSlotControlsView::_spinXpReward>;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnStateChanged();
    void ShowBet();
    void OnPress();
    void OnRelease();
    void PlayButtonSound();

    std::shared_ptr<ISlotGameContainerService> _slotGameContainerService;
    Engine::NotCopied<Rx::Disposable> _whenInitialized;
    Rx::Disposable _autoSpin;
    bool _isAutoSpinTriggered = false;
};

}  // namespace Tovak::Slots
