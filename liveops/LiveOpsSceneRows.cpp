/*
 * Binds EventGameService once per container, reachable by its interfaces and its own type, and
 * created without waiting for a request.
 */
#include "liveops/LiveOpsSceneRows.h"

#include "liveops/contracts/IEventService.h"
#include "liveops/events/EventGameService.h"
#include "net/IEventApiService.h"
#include "platform/di/Container.h"

namespace Tovak::Application::LiveOpsSceneRows {

void BindEventGame(Di::Container& container) {
    container.BindInterfacesAndSelfTo<EventGameService>().AsSingle().NonLazy();
}

}  // namespace Tovak::Application::LiveOpsSceneRows
