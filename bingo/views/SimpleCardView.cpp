/*
 * Shows one card's daubs and its good-bingo mark from the bound card model. Binding repaints the
 * whole card, while UpdateCell repaints a single cell and needs a model bound first.
 */
#include "bingo/views/SimpleCardView.h"

#include "bingo/views/CardDaubs.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

void SimpleCardView::Init(std::shared_ptr<ICardViewRound> round) {
    round_ = std::move(round);
}

void SimpleCardView::BindToCardModel(std::shared_ptr<ICardViewModel> cardModel) {
    ASimpleCardView::BindToCardModel(std::move(cardModel));
    UpdateCard();
}

void SimpleCardView::UpdateCell(int cellIndex) {
    // The range test must come before the lookup: with 25 cells, -1 and 25 are both ignored, as is
    // an empty cell slot.
    if (!_cardViewModel || cellIndex < 0 || static_cast<std::size_t>(cellIndex) >= _cardCells.size() ||
        !_cardCells[static_cast<std::size_t>(cellIndex)]) {
        return;
    }
    _cardCells[static_cast<std::size_t>(cellIndex)]->SetDaub(
        CardDaubs::Bit(_cardViewModel->Daubs(), cellIndex) ||
        CardDaubs::PreDaubed(_cardViewModel->CardFeatures(), cellIndex));
}

void SimpleCardView::UpdateCard() {
    if (!_cardViewModel) {
        return;
    }
    UpdateAllCells();
    if (_goodBingo) {
        _goodBingo->SetActive(_cardViewModel->CardState() == Api::bingo);
    }
}

}  // namespace Tovak::BingoClient
