/*
 * Shows or hides the panel of buddy cards and its two bubbles. Changes in the card list, the game
 * state or the lucky daub lead to UpdateState, which sets the mini grid's scale and the panel's
 * visibility and closes whatever was open. Holding the pointer down on the panel opens the full
 * cards, and the first opening after an update also refits their background.
 */
#include "bingo/views/buddy/BingoBuddyCardsPanelView.h"

#include "bingo/contracts/ICardViewModel.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/CellPrize.pb.h"

namespace Tovak::BingoClient::Views::BingoBuddy {

void BingoBuddyCardsPanelView::OnStart() {
    ABingoView::OnStart();
    // The collections, the game view model and the lucky daub are optional and each is tested;
    // BingoViewModel is required.
    if (_collections) {
        connections_->push_back(_collections->ItemDaubed().Connect(
            [this](const std::string& collectionItemId) { OnItemDaubed(collectionItemId); }));
    }
    if (_gameViewModel) {
        connections_->push_back(_gameViewModel->GameStateChanged().Connect([this] { UpdateState(); }));
    }
    connections_->push_back(
        BingoViewModel->CardStateUpdated().Connect([this](const std::shared_ptr<ICardViewModel>& card) {
            if (card && card->IsBuddy() && card->CardState() == Api::bingo && _bubbleBingo) {
                _bubbleBingo->Show();
            }
        }));
    Engine::Ref<BingoBuddyCardsPanelView> self(this);
    // Accepts any arguments, so one handler serves the reset, the add and the lucky daub's bool.
    auto update = [self](auto&&...) {
        if (self) {
            self->UpdateState();
        }
    };
    IBingoViewModel::CardList cards = BingoViewModel->Cards();
    cards.ObserveReset().Subscribe(update).AddTo(DisposeOnDestroy());
    cards.ObserveAdd().Subscribe(update).AddTo(DisposeOnDestroy());
    if (_luckyDaub) {
        // Skip(1) drops the first value, the one held at subscription, so only later changes cause
        // an update.
        _luckyDaub->IsLuckyDaubRoutineInProgress().Skip(1).Subscribe(update).AddTo(DisposeOnDestroy());
    }
}

void BingoBuddyCardsPanelView::OnDestroy() {
    connections_->clear();
    ABingoView::OnDestroy();
}

bool BingoBuddyCardsPanelView::IsLuckyDaubRunning() const {
    return _luckyDaub && _luckyDaub->IsLuckyDaubRoutineInProgress().Value();
}

void BingoBuddyCardsPanelView::UpdateState() {
    const int count = static_cast<int>(BingoViewModel->GetCards(true).size());
    if (_gridMiniCards) {
        // The scale is looked up by the number of buddy cards; a count without an entry gets the
        // fallback.
        const MiniCardsEntry* entry = _mapMiniCards.TryGetEntry(count);
        _gridMiniCards->SetLocalScale(entry ? entry->Scale : Engine::Vector3(1, 1, 0));
    }
    const bool inGame = _gameViewModel && _gameViewModel->GameState() == BingoClient::GameState::InGame;
    // All three must hold: at least one buddy card, a game under way, and no lucky daub running.
    // Without a game view model the panel stays hidden.
    Object().SetActive(count > 0 && inGame && !IsLuckyDaubRunning());
    SetCardsActive(false);
    if (_bubbleBingo) {
        _bubbleBingo->Hide();
    }
    if (_bubbleYouGot) {
        _bubbleYouGot->Hide();
    }
    // Asks for a new background size at the next opening, since the number of cards may have
    // changed.
    _validateCards = count > 0;
}

// An item caught on a buddy card's cell prize shows in the catch bubble.
void BingoBuddyCardsPanelView::OnItemDaubed(const std::string& collectionItemId) {
    if (!_bubbleYouGot || collectionItemId.empty()) {
        return;
    }
    for (const std::shared_ptr<ICardViewModel>& card : BingoViewModel->GetCards(true)) {
        for (const Api::CellPrize& prize : card->CardFeatures().cell_prizes()) {
            if (prize.collection_item_id() == collectionItemId) {
                _bubbleYouGot->ShowItem(collectionItemId);
                // One matching prize is enough, so the bubble is shown once even if several cells
                // carry the item.
                return;
            }
        }
    }
}

void BingoBuddyCardsPanelView::SetCardsActive(bool active) {
    if (_panelCards) {
        _panelCards->SetActive(active);
    }
    if (!active || !_validateCards) {
        return;
    }
    // Cleared here so that the fit runs once per update, not on each press.
    _validateCards = false;
    Engine::Ref<BingoBuddyCardsPanelView> self(this);
    // The cards were only just activated; waiting a frame lets the layout give the grid its size
    // before it is read. The parts are tested again, as they may be gone by then.
    Rx::Observable<>::NextFrame()
        .Subscribe([self](Rx::Unit) {
            if (!self || !self->_backgroundCards || !self->_gridCards) {
                return;
            }
            const Engine::RectTransform& grid = *self->_gridCards;
            const Engine::Vector2 size = self->_backgroundCards->Size();
            // The width stays and the height follows the grid as it is drawn: a grid 400 high at
            // scale 0.5 gives 200 plus BackgroundMargin.
            self->_backgroundCards->SetSize(
                {size.x, grid.SizeDelta().y * grid.LocalScale().y + BackgroundMargin});
        })
        .AddTo(DisposeOnDestroy());
}

void BingoBuddyCardsPanelView::OnPointerDown(Engine::PointerEventData&) {
    SetCardsActive(true);
}

void BingoBuddyCardsPanelView::OnPointerUp(Engine::PointerEventData&) {
    SetCardsActive(false);
}

// Sliding off the panel closes the cards just like letting go, so they do not stay open when the
// release happens elsewhere.
void BingoBuddyCardsPanelView::OnPointerExit(Engine::PointerEventData&) {
    SetCardsActive(false);
}

}  // namespace Tovak::BingoClient::Views::BingoBuddy
