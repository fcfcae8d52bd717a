#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Subject.h"
#include "slots/solo/ISoloFreeSpinFanfareView.h"

namespace Tovak::Engine {
class AText;
class Button;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Slots {

class ISlotGameContainerService;

// A solo game's free-spin pop-up over its reels: won (or a restored series), won again, or finished with its
// winnings, read from the host. Shown from Show to a tap on its button, which raises AnimationFinished and
// hides it, or to the game's Hide.
class FreeSpinFanfareView final : public Framework::ADisposableView, public ISoloFreeSpinFanfareView {
public:
    // Set in the template.
    Engine::Ref<Engine::SceneObject> _triggerState;
    Engine::Ref<Engine::SceneObject> _retriggerState;
    Engine::Ref<Engine::SceneObject> _completeState;
    Engine::Ref<Engine::AText> _triggerText;
    Engine::Ref<Engine::AText> _retriggerText;
    Engine::Ref<Engine::AText> _completeWinText;
    Engine::Ref<Engine::AText> _completeText;
    Engine::Ref<Engine::Button> _triggerButton;
    Engine::Ref<Engine::Button> _retriggerButton;
    Engine::Ref<Engine::Button> _completeButton;

    void Init(Di::Optional<ISlotGameContainerService> slotGameContainerService) {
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

    // ISoloFreeSpinFanfareView
    void Show(bool isRestoreState) override;
    void Hide() override;
    Rx::Observable<Rx::Unit> AnimationFinished() override { return _animationFinished->AsObservable(); }

    // A tap on the shown form's button.
    void OnButtonClick();

protected:
    void OnStart() override;

private:
    std::shared_ptr<ISlotGameContainerService> _slotGameContainerService;
    Engine::NotCopied<Rx::Subject<Rx::Unit>> _animationFinished;
};

}  // namespace Tovak::Slots
