/*
 * Gives a player-events row its item's colour before the room chat's filling runs.
 */
#include "apps/vandrel-host/views/chat/PlayerEventChatListView.h"

#include "apps/vandrel-host/views/chat/RecognizeItemModel.h"

namespace Tovak::HostApplication::Views {

void PlayerEventChatListView::UpdateViewsHolder(Application::Views::ChatItemViewsHolder& holder) {
    if (Data && holder.ItemIndex >= 0 && holder.ItemIndex < Data->Count()) {
        if (const auto* recognized =
                dynamic_cast<const RecognizeItemModel*>((*Data)[holder.ItemIndex].get())) {
            // The colour goes first because the base call below fills the row, and the name's
            // markup takes the colour stored at that moment.
            static_cast<PlayerEventChatItemViewsHolder&>(holder).SetBackgroundColor(recognized->color);
        }
    }
    AGameChatListView::UpdateViewsHolder(holder);
}

}  // namespace Tovak::HostApplication::Views
