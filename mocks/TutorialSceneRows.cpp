/*
 * Registers two mocks in the given container, each under the interfaces its class lists and as a
 * single instance that those interfaces share.
 */
#include "mocks/TutorialSceneRows.h"

#include "mocks/MockGameService.h"
#include "mocks/MockVideoBreakService.h"
#include "net/IGameApiService.h"
#include "platform/di/Container.h"

namespace Tovak::Mock::TutorialSceneRows {

void BindGameService(Di::Container& container) {
    container.BindInterfacesTo<MockGameService>().AsSingle();
}

void BindVideoBreak(Di::Container& container) {
    container.BindInterfacesTo<MockVideoBreakService>().AsSingle();
}

}  // namespace Tovak::Mock::TutorialSceneRows
