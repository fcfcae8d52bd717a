#pragma once

#include <memory>

#include "bingo/views/ASimpleCardView.h"
#include "bingo/views/SimpleCardCellView.h"

namespace Tovak::BingoClient {

// A card that shows its daubs (tapped or pre-daubed) and the good-bingo mark, nothing interactive. It keeps
// its last daubs while unbound.
class SimpleCardView final : public ASimpleCardView<SimpleCardCellView> {
public:
    // Set by the template.
    Engine::Ref<Engine::SceneObject> _goodBingo;
    using Level = Di::Level<SimpleCardView, ASimpleCardView<SimpleCardCellView>>;
    using References = Engine::References<&SimpleCardView::_goodBingo>;

    void Init(std::shared_ptr<ICardViewRound> round);
    using Injection = Di::Method<&SimpleCardView::Init>;

    void BindToCardModel(std::shared_ptr<ICardViewModel> cardModel) override;
    void UpdateCell(int cellIndex) override;
    void UpdateCard() override;
};

}  // namespace Tovak::BingoClient
