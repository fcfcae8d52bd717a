#pragma once

#include "platform/di/Declarations.h"
#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "simulators/room/AMockSlotGameContainerService.h"

namespace Tovak::SlotClient {

// The stand-alone slot-room scene's installer: binds the seven scene mocks (images, overlay, rewards, chat,
// application, collections, flying tokens), each once under all its interfaces and in that order, then
// the scene's simulator, as that instance, to the room model, the auto-spin limit and its lifetime. With no
// simulator set it binds nothing.
class MockSlotGameContainerMonoInstaller final : public Engine::Component, public Di::IInstaller {
public:
    Engine::Ref<AMockSlotGameContainerService> _slotGameContainerService;
    using Level = Di::Level<MockSlotGameContainerMonoInstaller>;
    using References = Engine::References<&MockSlotGameContainerMonoInstaller::_slotGameContainerService>;

    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::SlotClient
