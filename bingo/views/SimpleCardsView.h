#pragma once

#include <memory>

#include "bingo/views/ASimpleCardsView.h"
#include "bingo/views/SimpleCardView.h"

namespace Tovak::BingoClient {

// A set of simple cards, shown by the cards held.
class SimpleCardsView final : public ASimpleCardsView<SimpleCardView> {
public:
    using Level = Di::Level<SimpleCardsView, ASimpleCardsView<SimpleCardView>>;

    void Init(std::shared_ptr<ICardViewRound> round) { round_ = std::move(round); }
    using Injection = Di::Method<&SimpleCardsView::Init>;
};

}  // namespace Tovak::BingoClient
