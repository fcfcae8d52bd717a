/*
 * Supplies do-nothing lobby services as fallbacks. Real bindings must already be in the container
 * when this runs, or the null ones are added.
 */
#include "lobby/contracts/LobbyNulls.h"

#include "lobby/contracts/NullLobbyServices.h"
#include "lobby/contracts/popups/NullLobbyPopUps.h"
#include "platform/di/BindUnlessBound.h"

namespace Tovak::Application {

void BindLobbyNulls(Di::Container& container) {
    Di::BindUnlessBound<NullTokenLobbyService, ITokenLobbyService>(container);
    Di::BindUnlessBound<NullLobbyPopUps, ILobbyPopUps>(container);
}

}  // namespace Tovak::Application
