/*
 * Decides whether the card count badge is visible and what number it shows. Game state changes and
 * delayed card changes all lead to Evaluate, which counts afresh each time and keeps no count
 * between calls.
 */
#include "bingo/views/info/CardsInfoView.h"

#include "framework/logging/Log.h"
#include "platform/rx/Observable.h"

namespace Tovak::BingoClient {

namespace {

// The wait after a change of the cards, so that a bought package shows as a whole.
const Core::TimeSpan CardsSettle = Core::TimeSpan::FromSeconds(1.3);

}  // namespace

void CardsInfoView::OnStart() {
    ABingoView::OnStart();
    _animator = Object().GetComponent<Engine::Animator>();
    Object().SetActive(false);
    // Without the game view model nothing is connected, so the badge stays hidden and Evaluate,
    // which uses the model unchecked, is never reached.
    if (!_gameViewModel) {
        return;
    }
    *gameStateChanged_ = _gameViewModel->GameStateChanged().Connect([this] {
        Framework::Log::Info("GameStateChanged");
        Evaluate();
    });
    // A delayed callback can outlive the view, hence the checked reference instead of a plain
    // this.
    Engine::Ref<CardsInfoView> self(this);
    const IBingoViewModel::CardList cards = BingoViewModel->Cards();
    cards.ObserveAdd()
        .Delay(CardsSettle)
        .Subscribe([self](const Rx::CollectionAddEvent<std::shared_ptr<ICardViewModel>>&) {
            if (self) {
                self->Evaluate();
            }
        })
        .AddTo(DisposeOnDestroy());
    cards.ObserveReset()
        .Delay(CardsSettle)
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->Evaluate();
            }
        })
        .AddTo(DisposeOnDestroy());
}

void CardsInfoView::Evaluate() {
    int count = 0;
    for (const std::shared_ptr<ICardViewModel>& card : BingoViewModel->Cards()) {
        // A card without cells is not counted.
        if (card && !card->Cells().empty()) {
            ++count;
        }
    }
    // Two cards show 2 while waiting and nothing in game; no cards with three scheduled show 3 in
    // game and nothing while waiting.
    const BingoClient::GameState state = _gameViewModel->GameState();
    bool shown = false;
    if (count >= 1) {
        shown = state == BingoClient::GameState::WaitingToStart;
    } else {
        count = BingoViewModel->ScheduledRoundCardsCount();
        shown = count >= 1 && state == BingoClient::GameState::InGame;
    }
    Object().SetActive(shown);
    if (!shown) {
        return;
    }
    if (_animator) {
        _animator->SetInteger(StateParameter, count);
        return;
    }
    for (std::size_t index = 0; index < _cards.size(); ++index) {
        if (_cards[index]) {
            _cards[index]->SetActive(static_cast<int>(index) < count);
        }
    }
}

void CardsInfoView::OnDestroy() {
    // The state callback holds a plain this, so it is cut off before the base class is torn down.
    gameStateChanged_->Disconnect();
    ABingoView::OnDestroy();
}

}  // namespace Tovak::BingoClient
