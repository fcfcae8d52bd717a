/*
 * Stands in for the lobby's model: opening the store is forwarded to the store's view model, while
 * entering a room or showing a toast throws, so an unexpected call shows up at once.
 */
#include "mocks/scenes/lobby/MockLobbyService.h"

#include "mocks/NotSupportedException.h"

namespace Tovak::Mock {

void MockLobbyService::PlayGame(int) {
    throw NotSupportedException("MockLobbyService.PlayGame");
}

void MockLobbyService::PlayGame(const std::string&) {
    throw NotSupportedException("MockLobbyService.PlayGame");
}

void MockLobbyService::OpenStore() {
    store_->OpenPopup(Framework::StoreType::Offers, false, nullptr);
}

void MockLobbyService::ShowToastMessage(const std::string&) {
    throw NotSupportedException("MockLobbyService.ShowToastMessage");
}

}  // namespace Tovak::Mock
