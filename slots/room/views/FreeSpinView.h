#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Engine {
class AText;
class Animator;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class ISlotGameService;
class ISlotViewModel;

// The counter of free spins left: its animator's "Show" fires at the first spin start with free spins left,
// "Hide" at the first Idle or landing with none; nothing is shown before the first change of state.
class FreeSpinView final : public Engine::Component {
public:
    // Set in the template.
    Engine::Ref<Engine::AText> _freeSpinText;

    void Init(std::shared_ptr<ISlotViewModel> slotGameContainerService,
              std::shared_ptr<ISlotGameService> slotGameService) {
        _slotGameContainerService = std::move(slotGameContainerService);
        _slotGameService = std::move(slotGameService);
    }
    using Level = Di::Level<FreeSpinView>;
    using Injection = Di::Method<&FreeSpinView::Init>;
    using References = Engine::References<&FreeSpinView::_freeSpinText>;

    bool IsHidden() const { return _isHidden; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnStateChanged();

    Engine::Ref<Engine::Animator> _animator;
    bool _isHidden = true;
    Engine::NotCopied<Rx::Disposable> _slotGameStateChange;
    std::shared_ptr<ISlotViewModel> _slotGameContainerService;
    std::shared_ptr<ISlotGameService> _slotGameService;
};

}  // namespace Tovak::SlotClient
