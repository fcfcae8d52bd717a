/*
 * Binds the message service under its own type and its interfaces as one instance, with NonLazy
 * creating it without waiting for a first resolve.
 */
#include "social/SocialSceneRows.h"

#include "framework/contracts/IApplicationService.h"
#include "net/IPlayerMessageApiService.h"
#include "platform/di/Container.h"
#include "social/contracts/IInboxService.h"
#include "social/inbox/PlayerMessageGameService.h"

namespace Tovak::Application::SocialSceneRows {

void BindPlayerMessageGame(Di::Container& container) {
    container.BindInterfacesAndSelfTo<PlayerMessageGameService>().AsSingle().NonLazy();
}

}  // namespace Tovak::Application::SocialSceneRows
