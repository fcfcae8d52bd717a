#pragma once

#include "platform/di/Declarations.h"
#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::SlotClient {

class ABaseSlotGameService;

// The slot game scene's installer: the room model SlotService, once, under the room model, the auto-spin
// limit and its lifetime (unless the scene is a simulated game, whose simulator binds the model itself), and
// the scene's game service as that instance, under the game service's contracts and its lifetime. The scene's
// context must hold the slot room's API (ISlotApiService) and the live room's services.
class SlotGameMonoInstaller final : public Engine::Component, public Di::IInstaller {
public:
    bool _isMockSlotGame = false;
    Engine::Ref<ABaseSlotGameService> _slotGameService;
    using Level = Di::Level<SlotGameMonoInstaller>;
    using References = Engine::References<&SlotGameMonoInstaller::_slotGameService>;

    void InstallBindings(Di::Container& container) override;

    // The room model alone, for a context that composes the room itself.
    static void BindSlotService(Di::Container& container);
    // The slot room's API over the session, once, under the live room's API contracts, ISlotApiService and
    // its lifetime: the room scene's API row of a slot room.
    static void BindSlotApi(Di::Container& container);
};

}  // namespace Tovak::SlotClient
