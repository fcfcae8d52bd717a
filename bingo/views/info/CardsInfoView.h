#pragma once

#include <vector>

#include "bingo/contracts/IGameViewModel.h"
#include "bingo/views/ABingoView.h"
#include "platform/core/Event.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

// The badge with the number of cards the player holds: the current round's before its first ball, or the
// next round's during a round in which the player has no cards. Re-evaluated at each game state change and
// 1.3 s after the cards change.
class CardsInfoView : public ABingoView {
public:
    // Used when there is no animator: object i is shown for a count above i.
    std::vector<Engine::Ref<Engine::SceneObject>> _cards;
    using Level = Di::Level<CardsInfoView, ABingoView>;
    using References = Engine::References<&CardsInfoView::_cards>;

    void Init(Di::Optional<IGameViewModel> gameViewModel) { _gameViewModel = std::move(gameViewModel); }
    using Injection = Di::Method<&CardsInfoView::Init>;

    // The animator's parameter with the count.
    static constexpr const char* StateParameter = "state";

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Evaluate();

    Engine::Ref<Engine::Animator> _animator;
    std::shared_ptr<IGameViewModel> _gameViewModel;
    Engine::NotCopied<Core::EventConnection> gameStateChanged_;
};

}  // namespace Tovak::BingoClient
