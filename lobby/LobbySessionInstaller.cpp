/*
 * Binds the room-code interface to a single TokenLobbyService, so code that sets the token and
 * code that reads the result share one state.
 */
#include "lobby/LobbySessionInstaller.h"

#include "lobby/TokenLobbyService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

void LobbySessionInstaller::InstallBindings(Di::Container& container) {
    container.Bind<ITokenLobbyService>().To<TokenLobbyService>().AsSingle();
}

}  // namespace Tovak::Application
