#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class AText;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

class ISlotViewModel;

// The free spins' announcement: won (or a restored game), won again, or finished with their winnings. Active
// from Show to a tap on its panel's button, which raises AnimationFinished (whose handlers stay) and hides
// it, or to the game's Hide.
class FreeSpinFanfareView final : public Framework::ADisposableView {
public:
    // Set in the template.
    Engine::Ref<Engine::SceneObject> _triggerState;
    Engine::Ref<Engine::SceneObject> _retriggerState;
    Engine::Ref<Engine::SceneObject> _completeState;
    Engine::Ref<Engine::AText> _triggerText;
    Engine::Ref<Engine::AText> _retriggerText;
    Engine::Ref<Engine::AText> _completeWinText;
    Engine::Ref<Engine::AText> _completeText;
    Engine::Ref<Framework::SpriteRendererButton> _triggerButton;
    Engine::Ref<Framework::SpriteRendererButton> _retriggerButton;
    Engine::Ref<Framework::SpriteRendererButton> _completeButton;

    void Init(std::shared_ptr<ISlotViewModel> slotGameContainerService) {
        _slotGameContainerService = std::move(slotGameContainerService);
    }
    using Level = Di::Level<FreeSpinFanfareView, Framework::ADisposableView>;
    using Injection = Di::Method<&FreeSpinFanfareView::Init>;
    using References =
        Engine::References<&FreeSpinFanfareView::_triggerState, &FreeSpinFanfareView::_retriggerState,
                           &FreeSpinFanfareView::_completeState, &FreeSpinFanfareView::_triggerText,
                           &FreeSpinFanfareView::_retriggerText, &FreeSpinFanfareView::_completeWinText,
                           &FreeSpinFanfareView::_completeText, &FreeSpinFanfareView::_triggerButton,
                           &FreeSpinFanfareView::_retriggerButton, &FreeSpinFanfareView::_completeButton>;

    void Show(bool isRestoreState);
    void Hide();
    Core::Event<>& AnimationFinished() { return *_animationFinished; }
    // A tap on the shown form's button.
    void OnButtonClick();

protected:
    void OnStart() override;

private:
    std::shared_ptr<ISlotViewModel> _slotGameContainerService;
    Engine::NotCopied<Core::Event<>> _animationFinished;
};

}  // namespace Tovak::SlotClient
