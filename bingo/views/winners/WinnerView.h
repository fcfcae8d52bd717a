#pragma once

#include <vector>

#include "bingo/views/ABingoView.h"
#include "bingo/views/winners/TopWinners.h"
#include "bingo/views/winners/WinnerListView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::BingoClient {

// The round's winners on the round screen, newest place first. On a 4:3 screen the first ones fill the
// grid of larger entries, the rest go to the list; elsewhere the grid is hidden and all go to the list.
// A round's winners stay until the first ball of the next round.
class WinnerView : public ABingoView {
public:
    Engine::Ref<TopWinners> _topWinners;
    Engine::Ref<WinnerListView> _lastWinnerList;
    using Level = Di::Level<WinnerView, ABingoView>;
    using References = Engine::References<&WinnerView::_topWinners, &WinnerView::_lastWinnerList>;

    // The grid while the screen is 4:3 and it has space, else the list.
    IWinnerList* WinnersList() const;
    bool IsIpad() const { return _isIpad; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void AddItem(const Api::BingoCall& call);

    bool _isIpad = false;
    bool _newRound = false;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::BingoClient
