/*
 * Declares a component that holds a free-spin counter, the animator it drives and the subscription
 * that keeps it up to date. Init has to supply both services before OnStart, which subscribes only
 * when it finds them.
 */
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
class Animator;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class ISlotGameService;
class ISlotViewModel;

// The counter of free spins left (FreeSpinCounter) over the room's game.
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

    // Answers from the counter's own state, not from the animator, so it can already differ from
    // what a running animation shows.
    bool IsHidden() const { return _counter.IsHidden(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnStateChanged();

    // Looked up in OnCreate; it may be null, and then the text still updates without animation.
    Engine::Ref<Engine::Animator> _animator;
    FreeSpinCounter _counter;
    // Lives from OnStart to OnDestroy, so disabling the component does not end it.
    Engine::NotCopied<Rx::Disposable> _slotGameStateChange;
    std::shared_ptr<ISlotViewModel> _slotGameContainerService;
    std::shared_ptr<ISlotGameService> _slotGameService;
};

}  // namespace Tovak::SlotClient
