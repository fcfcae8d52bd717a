/*
 * Keeps the last and previous message rows out of sight from the start; either row may be absent.
 */
#include "apps/vandrel-host/views/chat/PlayerEventsChatView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::HostApplication::Views {

void PlayerEventsChatView::OnStart() {
    ADisposableView::OnStart();
    for (PlayerEventCustomItemViewsHolder* row : {_lastMessage.Get(), _previousMessage.Get()}) {
        if (row != nullptr) {
            row->Object().SetActive(false);
        }
    }
}

}  // namespace Tovak::HostApplication::Views
