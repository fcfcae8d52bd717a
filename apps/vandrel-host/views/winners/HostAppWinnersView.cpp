/*
 * Gives each row a click handler that opens the player panel. The handler checks the view and the
 * panel when the tap comes, not when the row is filled, and does nothing without either.
 */
#include "apps/vandrel-host/views/winners/HostAppWinnersView.h"

#include "protocol/common/BingoCall.pb.h"

namespace Tovak::HostApplication::Views {

void HostAppWinnersView::SetItemData(HostAppWinnerItemView& item, const Api::BingoCall& call) {
    Engine::Ref<HostAppWinnersView> self(this);
    item.SetData(call, [self](const Api::BingoCall& winner) {
        if (!self || !self->_playerInfoView) {
            return;
        }
        HostPlayerInfoView& panel = *self->_playerInfoView;
        panel.Open(winner.display_name(), winner.player_level(), winner.player_id(), "");
        panel.SetIcon(winner.profile_picture());
    });
}

}  // namespace Tovak::HostApplication::Views
