#pragma once

#include "apps/vandrel-host/views/chat/HostPlayerInfoView.h"
#include "apps/vandrel-host/views/winners/HostAppWinnerItemView.h"
#include "bingo/views/winners/AHostWinnersView.h"

namespace Tovak::HostApplication::Views {

// The host's winners list: a player's row opens the player panel with the winner's name, level, id and
// picture and no message, so the panel offers no moderation.
class HostAppWinnersView final : public BingoClient::AHostWinnersView<HostAppWinnerItemView> {
public:
    HostAppWinnersView() = default;
    HostAppWinnersView(const HostAppWinnersView& other)
        : AHostWinnersView(other), _playerInfoView(other._playerInfoView) {}

    Engine::Ref<HostPlayerInfoView> _playerInfoView;
    using Level = Di::Level<HostAppWinnersView, BingoClient::AHostWinnersView<HostAppWinnerItemView>>;
    using References = Engine::References<&HostAppWinnersView::_playerInfoView>;

protected:
    void SetItemData(HostAppWinnerItemView& item, const Api::BingoCall& call) override;
};

}  // namespace Tovak::HostApplication::Views
