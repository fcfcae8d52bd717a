/*
 * Keeps one flag for the chat area: a pointer release that lands on this object or a child sets
 * it, and the touch service's swipe-begin event clears it. Without the optional service no
 * connection is made, and the flag stays set until OnSwipeBegin is called.
 */
#include "room/views/chat/ChatAreaSelect.h"

#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void ChatAreaSelect::OnStart() {
    ADisposableView::OnStart();
    if (_touchInputService != nullptr) {
        // The service is the scene's; the connection ends with this view.
        auto connection = std::make_shared<Core::EventConnection>(
            _touchInputService->SwipeBegin().Connect([this] { OnSwipeBegin(); }));
        DisposeOnDestroy().Add(Rx::Disposable::Create([connection] { connection->Disconnect(); }));
    }
}

void ChatAreaSelect::OnPointerUp(Engine::PointerEventData& eventData) {
    Engine::SceneObject* over = eventData.pointerCurrentRaycast.gameObject.Get();
    // A release elsewhere leaves the flag as it was.
    if (over != nullptr && (over == &Object() || over->IsChildOf(Object()))) {
        _isPointerInside = true;
    }
}

}  // namespace Tovak::Application::Views
