#pragma once

#include <memory>
#include <vector>

#include "bingo/contracts/ICardsView.h"
#include "bingo/views/boosters/BoosterFlyingTokenView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {
class BoosterMeterView;
class CardCellView;
}  // namespace Tovak::BingoClient

namespace Tovak::Mock {

// A one-cell stand-in for the cards panel, for a scene that flies booster tokens: every cell is the one
// cell view the scene sets, raised by `range` for each row step of its index; at most one token is out.
class MockCardsView final : public Engine::Component, public BingoClient::ICardsView {
public:
    void Init(std::shared_ptr<BingoClient::BoosterFlyingTokenView::Pool> tokenPool) { tokenPool_ = std::move(tokenPool); }
    using Level = Di::Level<MockCardsView>;
    using Injection = Di::Method<&MockCardsView::Init>;

    void UpdateCards() override {}
    Engine::Vector3 GetCardCellWorldPosition(int cardIndex, int cellIndex) override;
    Engine::Transform* GetCardCellTransform(int cardIndex, int cellIndex) override;
    void SetCellSpritesOrder(int, const std::vector<int>&) override {}
    void ResetCellsSpritesOrder(int) override {}

    // Shows the booster applied, gives back the token that is out, and sends a new one over card 0.
    void FlyToCard();
    // Lands the token that is out on cell 0 of card 0 as a coin booster and gives it back once it has
    // landed; with no token out it only logs.
    void LandOnCard();
    const std::shared_ptr<BingoClient::BoosterFlyingTokenView>& TokenOut() const { return token_; }

    float range = 0;
    Engine::Ref<BingoClient::CardCellView> _cellView;
    Engine::Ref<BingoClient::BoosterMeterView> _boosterMeterView;

protected:
    // The tokens hold this panel as their cards view: letting go of them ends the circle.
    void OnDestroy() override {
        landing_.Dispose();
        token_.reset();
        tokenPool_.reset();
    }

private:
    std::shared_ptr<BingoClient::BoosterFlyingTokenView::Pool> tokenPool_;
    Rx::Disposable landing_;
    std::shared_ptr<BingoClient::BoosterFlyingTokenView> token_;
};

}  // namespace Tovak::Mock
