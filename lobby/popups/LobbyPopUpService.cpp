/*
 * Opens the lobby's pop-ups through the base class's Show, which takes the view type, the address
 * of its template and, where the view needs data, a function that fills it. Those functions
 * capture their arguments by value, so they don't depend on the caller's variables once the method
 * has returned.
 */
#include "lobby/popups/LobbyPopUpService.h"

#include "lobby/contracts/popups/LobbyPopUpAddresses.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"

namespace Tovak::Application {
namespace {

namespace Addresses = LobbyPopUpAddresses;

}  // namespace

Rx::Observable<Rx::Unit> LobbyPopUpService::ShowLobbyTokenPopup(
    std::function<void(const std::string&)> validateToken) {
    return Show<LobbyTokenPopUpView>(Addresses::LobbyTokenPopup,
                                     [validateToken](auto& view) { view.ValidateToken = validateToken; });
}

Rx::Observable<Rx::Unit> LobbyPopUpService::ShowChangeRoomPopup(bool canReturn,
                                                                std::shared_ptr<IHostViewModel> host,
                                                                const std::string& currentGameRoom,
                                                                Action doOnConfirm) {
    // Action and data go in through the same setup function, so the view has both before it opens;
    // the captured shared pointer keeps the host alive until then.
    return Show<MultipleRoomChangePopUpView>(Addresses::MultipleRoomChangePopUp,
                                             [canReturn, host, currentGameRoom, doOnConfirm](auto& view) {
                                                 view.SetDoOnConfirm(doOnConfirm);
                                                 view.SetData(canReturn, host, currentGameRoom);
                                             });
}

Rx::Observable<Rx::Unit> LobbyPopUpService::ShowHostSchedulePopup() {
    return Show<HostSchedulePopUpView>(Addresses::HostSchedulePopUp);
}

}  // namespace Tovak::Application
