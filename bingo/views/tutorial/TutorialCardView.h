#pragma once

#include <memory>
#include <vector>

#include "bingo/contracts/ICardsView.h"
#include "bingo/contracts/views/TutorialRound.h"
#include "bingo/views/ABingoView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"

namespace Tovak::Api {
class Card;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Animator;
class SceneObject;
class WorldText;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

class CardCellView;
class CardViewModel;
class IAutoDaubViewModel;

// The tutorial's one card: its 25 cells drawn from the bound card model, the bingo button and the win
// presentation with the bingo's place. It answers the round's card panel for card 0, so that the flying
// power-up hovers over it and lands on its cells. Tapping a cell daubs it in the model without a round.
class TutorialCardView : public ABingoView, public ICardsView, public ITutorialCardView {
public:
    using ITutorialCardView::CellCount;
    using ITutorialCardView::FreeCell;

    std::vector<Engine::Ref<CardCellView>> _cardCells;
    Engine::Ref<Engine::Animator> _goodBingoAnimation;
    Engine::Ref<Engine::WorldText> _bingoPlace;
    Engine::Ref<Framework::SpriteRendererButton> _bingoButton;
    Engine::Ref<Engine::Animator> _bingoButtonAnimation;
    using Level = Di::Level<TutorialCardView, ABingoView>;
    using References =
        Engine::References<&TutorialCardView::_cardCells, &TutorialCardView::_goodBingoAnimation,
                           &TutorialCardView::_bingoPlace, &TutorialCardView::_bingoButton,
                           &TutorialCardView::_bingoButtonAnimation>;

    void Init(Di::Optional<IAutoDaubViewModel> autoDaubViewModel) {
        _autoDaubViewModel = std::move(autoDaubViewModel);
    }
    using Injection = Di::Method<&TutorialCardView::Init>;

    void BindToCardModel(std::shared_ptr<CardViewModel> cardModel);
    // Binds a model sharing the card.
    void BindToCard(std::shared_ptr<Api::Card> card) override;
    ICardCellView* CellView(int cellIndex) const override;
    void SetShown(bool shown) override { Object().SetActive(shown); }
    void DisposeCardModelBinding();
    void UpdateCard();
    void UpdateCardState();
    void UpdateCardPlace(int place);
    void UpdateAllCells();
    void UpdateCell(int cellIndex);
    void OnCellClick(int cellIndex);
    void OnBingoClick();
    Rx::Observable<Rx::Unit> AnimateItemClaim(int cellIndex);
    Rx::Observable<Rx::Unit> AnimateItemOnCell(int cellIndex, Api::ItemId item) override;
    Engine::Vector3 GetCardCellWorldPosition(int cellIndex) const;
    void PlayWinAnimation() override;
    void ChangeBingoButton() override;
    // Only that cell's daub button responds; none, no cell does.
    void SetCellInteractable(const Framework::SpriteRendererButton* button) override;

    // The round's card panel, for card 0 only.
    void UpdateCards() override { UpdateCard(); }
    Engine::Vector3 GetCardCellWorldPosition(int cardIndex, int cellIndex) override;
    Engine::Transform* GetCardCellTransform(int cardIndex, int cellIndex) override;
    void SetCellSpritesOrder(int cardIndex, const std::vector<int>& cells) override;
    void ResetCellsSpritesOrder(int cardIndex) override;

    const std::shared_ptr<CardViewModel>& CardModel() const { return _cardViewModel; }

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    CardCellView* Cell(int cardIndex, int cellIndex) const;
    // The place text a frame after the presentation's trigger.
    void StartPlacePresentation(int place);

    std::shared_ptr<CardViewModel> _cardViewModel;
    std::shared_ptr<IAutoDaubViewModel> _autoDaubViewModel;
    Engine::NotCopied<std::shared_ptr<Rx::CompositeDisposable>> _disposeWithCardModelBinding;
};

}  // namespace Tovak::BingoClient
