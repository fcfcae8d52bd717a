#pragma once

#include "platform/di/Declarations.h"
#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "simulators/solo/AMockSlotGameContainerService.h"

namespace Tovak::Slots {

// The stand-alone solo slot scene's installer: binds the scene's simulator, as that instance, to the host
// contract, the auto-spin limit and its lifetime; with no simulator set it binds nothing.
class MockSlotGameContainerMonoInstaller final : public Engine::Component, public Di::IInstaller {
public:
    Engine::Ref<AMockSlotGameContainerService> _slotGameContainerService;
    using Level = Di::Level<MockSlotGameContainerMonoInstaller>;
    using References = Engine::References<&MockSlotGameContainerMonoInstaller::_slotGameContainerService>;

    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Slots
