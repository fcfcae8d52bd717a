#pragma once

#include <memory>
#include <vector>

#include "bingo/contracts/ICardViewModel.h"
#include "bingo/contracts/ICardViewRound.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

// A set of card views, each shown only while the player (or the buddy) holds a card of its index whose
// numbers are known. Every card added to the round redraws the set; a reset of the list leaves it alone.
template <class TCardView>
class ASimpleCardsView : public Framework::ADisposableView {
public:
    // Set by the template.
    bool _isBuddy = false;
    std::vector<Engine::Ref<TCardView>> _cardViews;
    using Level = Di::Level<ASimpleCardsView, Framework::ADisposableView>;
    using References = Engine::References<&ASimpleCardsView::_cardViews>;

    virtual void UpdateCards() {
        const std::vector<std::shared_ptr<ICardViewModel>> cards = round_->GetCards(_isBuddy);
        for (const Engine::Ref<TCardView>& view : _cardViews) {
            if (!view) {
                continue;
            }
            bool shown = false;
            for (const std::shared_ptr<ICardViewModel>& card : cards) {
                shown = shown || (card->Index() == view->CardIndex() && !card->Cells().empty());
            }
            view->Object().SetActive(shown);
        }
    }

protected:
    void OnStart() override {
        ADisposableView::OnStart();
        if (!round_) {
            return;
        }
        Engine::Ref<ASimpleCardsView> self(this);
        round_->CardAdded()
            .Subscribe([self](const std::shared_ptr<ICardViewModel>&) {
                if (self) {
                    self->UpdateCards();
                }
            })
            .AddTo(DisposeOnDestroy());
    }

    std::shared_ptr<ICardViewRound> round_;
};

}  // namespace Tovak::BingoClient
