#pragma once

#include "platform/di/Declarations.h"
#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Slots {

class ABaseSlotGameService;

// A solo game object's installer: the pools' factory of the game's symbol views, and the scene's game
// service as that one instance, under the service's contracts and its lifetime, for the game's views. The
// host contract and the auto-spin limit come from the host's enclosing context.
class SlotGameMonoInstaller final : public Engine::Component, public Di::IInstaller {
public:
    Engine::Ref<ABaseSlotGameService> _slotGameService;
    using Level = Di::Level<SlotGameMonoInstaller>;
    using References = Engine::References<&SlotGameMonoInstaller::_slotGameService>;

    // Binds no service when the scene's one is missing.
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Slots
