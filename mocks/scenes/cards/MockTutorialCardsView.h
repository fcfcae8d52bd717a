#pragma once

#include <string_view>
#include <vector>

#include "bingo/contracts/ICardsView.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::BingoClient {
class CardView;
}  // namespace Tovak::BingoClient

namespace Tovak::Mock {

// The cards panel over a fixed set of card views, as a scene sets them: a card's cell is that card view's
// cell; the sprite orders stay as they are. A card index outside the set is logged and answers nothing.
class MockTutorialCardsView final : public Engine::Component, public BingoClient::ICardsView {
public:
    void UpdateCards() override {}
    Engine::Vector3 GetCardCellWorldPosition(int cardIndex, int cellIndex) override;
    Engine::Transform* GetCardCellTransform(int cardIndex, int cellIndex) override;
    void SetCellSpritesOrder(int, const std::vector<int>&) override {}
    void ResetCellsSpritesOrder(int) override {}

    std::vector<Engine::Ref<BingoClient::CardView>> _cardViews;

private:
    BingoClient::CardView* CardAt(int cardIndex, std::string_view caller) const;
};

}  // namespace Tovak::Mock
