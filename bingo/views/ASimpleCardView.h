#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/ICardViewModel.h"
#include "bingo/contracts/ICardViewRound.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::BingoClient {

// A card view bound to one card model of the round, chosen by its index and buddy flag, and redrawn from the
// model's cell and state events. From its start it binds every matching card added to the round (cards
// already in the list are not bound) and resets when the list is cleared.
template <class TCell>
class ASimpleCardView : public Framework::ADisposableView {
public:
    // Set by the template.
    bool _isBuddy = false;
    int _cardIndex = 0;
    std::vector<Engine::Ref<TCell>> _cardCells;
    using Level = Di::Level<ASimpleCardView, Framework::ADisposableView>;
    using References = Engine::References<&ASimpleCardView::_cardCells>;

    int CardIndex() const { return _cardIndex; }
    // The bound card's id; empty while unbound.
    std::string CardId() const { return _cardViewModel ? _cardViewModel->CardId() : std::string(); }

    virtual void BindToCardModel(std::shared_ptr<ICardViewModel> cardModel) {
        DisposeCardModelBinding();
        if (!cardModel) {
            return;
        }
        _cardViewModel = std::move(cardModel);
        bindingConnections_->push_back(
            _cardViewModel->CellUpdated().Connect([this](int cellIndex) { UpdateCell(cellIndex); }));
        bindingConnections_->push_back(_cardViewModel->CardStateUpdated().Connect([this] { UpdateCard(); }));
    }
    virtual void DisposeCardModelBinding() {
        for (Core::EventConnection& connection : *bindingConnections_) {
            connection.Disconnect();
        }
        bindingConnections_->clear();
        _cardViewModel.reset();
    }
    virtual void UpdateCell(int cellIndex) = 0;
    virtual void UpdateCard() = 0;
    virtual void ResetCard() {
        DisposeCardModelBinding();
        UpdateCard();
    }
    void UpdateAllCells() {
        for (int index = 0; index < static_cast<int>(_cardCells.size()); ++index) {
            UpdateCell(index);
        }
    }

protected:
    void OnStart() override {
        ADisposableView::OnStart();
        if (!round_) {
            return;
        }
        Engine::Ref<ASimpleCardView> self(this);
        round_->CardAdded()
            .Subscribe([self](const std::shared_ptr<ICardViewModel>& card) {
                if (self && card && card->IsBuddy() == self->_isBuddy && card->Index() == self->_cardIndex) {
                    self->BindToCardModel(card);
                }
            })
            .AddTo(DisposeOnDestroy());
        round_->CardsReset()
            .Subscribe([self](Rx::Unit) {
                if (self) {
                    self->ResetCard();
                }
            })
            .AddTo(DisposeOnDestroy());
    }
    void OnDestroy() override {
        DisposeCardModelBinding();
        ADisposableView::OnDestroy();
    }

    std::shared_ptr<ICardViewRound> round_;
    std::shared_ptr<ICardViewModel> _cardViewModel;

private:
    Engine::NotCopied<std::vector<Core::EventConnection>> bindingConnections_;
};

}  // namespace Tovak::BingoClient
