#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Disposable.h"
#include "slots/contracts/views/FreeSpinCounter.h"

namespace Tovak::Engine {
class AText;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Slots {

class ABaseSlotGameService;
class ISlotGameContainerService;

// A solo game's counter of free spins left (FreeSpinCounter), read from its host, over the game's states:
// _panel shows and hides with it.
class FreeSpinView final : public Engine::Component {
public:
    // Set in the template.
    Engine::Ref<Engine::AText> _freeSpinText;
    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<ABaseSlotGameService> _slotGameService;

    void Init(Di::Optional<ISlotGameContainerService> slotGameContainerService) {
        _slotGameContainerService = std::move(slotGameContainerService);
    }
    using Level = Di::Level<FreeSpinView>;
    using Injection = Di::Method<&FreeSpinView::Init>;
    using References = Engine::References<&FreeSpinView::_freeSpinText, &FreeSpinView::_panel,
                                          &FreeSpinView::_slotGameService>;

    bool IsHidden() const { return _counter.IsHidden(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    SlotClient::FreeSpinCounter _counter;
    Engine::NotCopied<Rx::Disposable> _slotGameStateChange;
    std::shared_ptr<ISlotGameContainerService> _slotGameContainerService;
};

}  // namespace Tovak::Slots
