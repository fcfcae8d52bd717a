#pragma once

#include "apps/vandrel-host/views/chat/PlayerEventChatItemViewsHolder.h"
#include "room/views/chat/AGameChatListView.h"

namespace Tovak::HostApplication::Views {

// The player-events list: player-events rows, each filled as the room chat fills its rows, a row whose item
// is a RecognizeItemModel first taking the item's colour for its badge and name tag. Nothing feeds it yet.
class PlayerEventChatListView final
    : public Application::Views::AGameChatListView<PlayerEventChatItemViewsHolder> {
public:
    using AGameChatListView::AGameChatListView;

protected:
    void UpdateViewsHolder(Application::Views::ChatItemViewsHolder& holder) override;
};

}  // namespace Tovak::HostApplication::Views
