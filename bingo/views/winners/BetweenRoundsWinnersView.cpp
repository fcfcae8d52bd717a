/*
 * Shows a canvas in front when a round finishes and hides it at the next ball, switching both its
 * sorting order and its enabled state through Show.
 */
#include "bingo/views/winners/BetweenRoundsWinnersView.h"

#include "platform/rx/Observable.h"

namespace Tovak::BingoClient {

void BetweenRoundsWinnersView::OnStart() {
    ABingoView::OnStart();
    // The layout's order must be read before the first Show, which overwrites it with
    // _backSortingOrder.
    if (Engine::Canvas* canvas = _canvas.Get()) {
        _backSortingOrder = canvas->SortingOrder();
    }
    Show(false);
    connections_->push_back(BingoViewModel->RoundFinished().Connect([this] { Show(true); }));
    Engine::Ref<BetweenRoundsWinnersView> self(this);
    BingoViewModel->BallCalls()
        .ObserveAdd()
        .Subscribe([self](const Rx::CollectionAddEvent<int>&) {
            // Every ball arrives here, but only the first after a round finds the canvas shown.
            if (self && self->_shown) {
                self->Show(false);
            }
        })
        .AddTo(DisposeOnDestroy());
}

void BetweenRoundsWinnersView::Show(bool shown) {
    _shown = shown;
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetSortingOrder(shown ? FrontSortingOrder : _backSortingOrder);
        canvas->SetEnabled(shown);
    }
}

void BetweenRoundsWinnersView::OnDestroy() {
    connections_->clear();
    ABingoView::OnDestroy();
}

}  // namespace Tovak::BingoClient
