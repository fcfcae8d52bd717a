#include "bingo/views/SimpleCardView.h"

#include "protocol/common.pb.h"

namespace Tovak::BingoClient {

namespace {

bool Bit(const Api::BitArray& bits, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < bits.size() &&
           bits[static_cast<std::size_t>(index)];
}

}  // namespace

void SimpleCardView::Init(std::shared_ptr<ICardViewRound> round) {
    round_ = std::move(round);
}

void SimpleCardView::BindToCardModel(std::shared_ptr<ICardViewModel> cardModel) {
    ASimpleCardView::BindToCardModel(std::move(cardModel));
    UpdateCard();
}

void SimpleCardView::UpdateCell(int cellIndex) {
    if (!_cardViewModel || cellIndex < 0 || static_cast<std::size_t>(cellIndex) >= _cardCells.size() ||
        !_cardCells[static_cast<std::size_t>(cellIndex)]) {
        return;
    }
    const auto& extraDaubs = _cardViewModel->CardFeatures().extra_daubs();
    const bool preDaubed = cellIndex < extraDaubs.size() && extraDaubs[cellIndex];
    _cardCells[static_cast<std::size_t>(cellIndex)]->SetDaub(Bit(_cardViewModel->Daubs(), cellIndex) ||
                                                             preDaubed);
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
