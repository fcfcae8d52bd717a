#pragma once

#include "bingo/views/winners/AHostWinnersView.h"
#include "bingo/views/winners/HostWinnerItemView.h"

namespace Tovak::BingoClient::Views::HostWinner {

// The host winners list of the round screen: names coloured with the low level 5.
class HostWinnersView : public AHostWinnersView<HostWinnerItemView> {
public:
    static constexpr int LowLevelPlayer = 5;
    using Level = Di::Level<HostWinnersView, AHostWinnersView<HostWinnerItemView>>;

protected:
    void SetItemData(HostWinnerItemView& item, const Api::BingoCall& call) override {
        item.SetData(call, LowLevelPlayer);
    }
};

}  // namespace Tovak::BingoClient::Views::HostWinner
