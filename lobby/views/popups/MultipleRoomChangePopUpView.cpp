/*
 * Fills the room-change pop-up from the values passed to SetData and closes it on application
 * state changes.
 */
#include "lobby/views/popups/MultipleRoomChangePopUpView.h"

#include "framework/contracts/IApplicationService.h"
#include "lobby/contracts/views/HostIconView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void MultipleRoomChangePopUpView::Init(std::shared_ptr<Framework::IApplicationService> applicationService) {
    _applicationService = std::move(applicationService);
}

void MultipleRoomChangePopUpView::OnStart() {
    Application::MultipleRoomChangePopUpView::OnStart();
    // Init must have run by now: the service is used without a null check.
    DisposeOnDestroy().Add(
        Rx::Observable<>::FromEvent(_applicationService->OnStateChanged()).Subscribe([this](auto) { Close(); }));
}

void MultipleRoomChangePopUpView::SetData(bool canReturn, std::shared_ptr<IHostViewModel> host,
                                          const std::string& currentGameRoom) {
    // Taken before `host` is moved from, because the offline picture still depends on it further
    // down.
    const bool hasHost = host != nullptr;
    if (HostIconView* icon = _host.Get()) {
        icon->Object().SetActive(hasHost);
        if (hasHost) {
            icon->SetHost(std::move(host));
        }
    }
    if (Engine::SceneObject* offline = _offline.Get()) {
        offline->SetActive(!hasHost);
    }
    if (Engine::Button* back = _return.Get()) {
        back->Object().SetActive(canReturn);
    }
    // If the player can return, the title is empty and the text says the room closes soon.
    // Otherwise a room called "Gold" gives "Gold was closed and you automatically joined Main
    // Room.", with the name escaped for rich text.
    if (_title) {
        _title->SetText(canReturn ? "" : JoinMainRoomTitle);
    }
    if (_description) {
        _description->SetText(canReturn ? std::string(ClosingSoonText)
                                        : Engine::RichText::Escape(currentGameRoom) + ClosedText);
    }
}

}  // namespace Tovak::Application::Views
