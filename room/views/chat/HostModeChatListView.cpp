/*
 * Turns gestures on rows into list events. A long press sets a flag before raising its event, and
 * the next click clears the flag and returns without raising ItemClicked.
 */
#include "room/views/chat/HostModeChatListView.h"

namespace Tovak::Application::Views {

void HostModeChatListView::OnViewsHolderCreated(ChatItemViewsHolder& holder) {
    auto& row = static_cast<HostModeChatItemViewsHolder&>(holder);
    row.OnClicked([this](const ChatMessagePtr& message) {
        if (_longPress) {
            _longPress = false;
            return;
        }
        ItemClicked().Raise(message);
    });
    if (Framework::ButtonLongPressListener* press = row.LongPressButton.Get()) {
        // Kept by the row because the handler refers to that row.
        row.KeepConnection(press->onLongPress().Connect([this, &row] {
            if (const ChatMessagePtr& message = row.Message()) {
                _longPress = true;
                itemLongPressed_->Raise(message);
            }
        }));
    }
}

}  // namespace Tovak::Application::Views
