#pragma once

#include <vector>

#include "bingo/views/ABingoView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Canvas.h"

namespace Tovak::BingoClient {

// The round's winners as the between-round screen shows them: the winners' canvas stays hidden while a
// round is played and before the first one ends, so that the cards sit on the room's own background; when a
// round finishes it comes in front of the cards, the whole list in view, and the next round's first ball puts
// it back behind them, hidden.
class BetweenRoundsWinnersView final : public ABingoView {
public:
    // Over the cards, their hints and badges; under the purchase panel and the pop-ups.
    static constexpr int FrontSortingOrder = 45;

    Engine::Ref<Engine::Canvas> _canvas;
    using Level = Di::Level<BetweenRoundsWinnersView, ABingoView>;
    using References = Engine::References<&BetweenRoundsWinnersView::_canvas>;

    bool IsShown() const { return _shown; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Show(bool shown);

    bool _shown = false;
    int _backSortingOrder = 0;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::BingoClient
