#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "slots/room/views/FanfareView.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class ISlotViewModel;

// The fanfare of a mini, minor or major jackpot: it shows the object of the highest of them that the last
// spin won (a grand jackpot has a fanfare of its own).
class JackpotFanfareView final : public FanfareView {
public:
    // Set in the template.
    Engine::Ref<Engine::SceneObject> _miniJackpot;
    Engine::Ref<Engine::SceneObject> _minorJackpot;
    Engine::Ref<Engine::SceneObject> _majorJackpot;

    void Init(std::shared_ptr<ISlotViewModel> slotViewModel) { _slotViewModel = std::move(slotViewModel); }
    using Level = Di::Level<JackpotFanfareView, FanfareView>;
    using Injection = Di::Method<&JackpotFanfareView::Init>;
    using References =
        Engine::References<&JackpotFanfareView::_miniJackpot, &JackpotFanfareView::_minorJackpot,
                           &JackpotFanfareView::_majorJackpot>;

    void Show() override;

private:
    std::shared_ptr<ISlotViewModel> _slotViewModel;
};

}  // namespace Tovak::SlotClient
