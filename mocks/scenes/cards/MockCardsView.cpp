/*
 * Answers cell positions from a single cell view and moves one pooled token through its flight and
 * landing. FlyToCard takes a token from the pool and LandOnCard gives it back when the landing
 * reports in, so the pool has to be injected before either runs.
 */
#include "mocks/scenes/cards/MockCardsView.h"

#include "bingo/contracts/views/BoosterMeterViewState.h"
#include "bingo/views/boosters/BoosterMeterView.h"
#include "bingo/views/cells/CardCellView.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {

Engine::Vector3 MockCardsView::GetCardCellWorldPosition(int, int cellIndex) {
    if (!_cellView) {
        return {};
    }
    Engine::Vector3 position = _cellView->Object().Transform().Position();
    // The index wraps at five rows and the card index is ignored: index 3 is raised by 3 * range,
    // and index 7 by 2 * range.
    if (cellIndex != 0) {
        position.y += range * static_cast<float>(cellIndex % 5);
    }
    return position;
}

Engine::Transform* MockCardsView::GetCardCellTransform(int, int) {
    // Unlike the position, the transform is not raised for the row: whatever the index, it is the
    // one cell's own.
    return _cellView ? &_cellView->Object().Transform() : nullptr;
}

void MockCardsView::FlyToCard() {
    if (_boosterMeterView) {
        _boosterMeterView->SetState(BingoClient::BoosterMeterViewState::BoosterApplied);
    }
    // The old token goes back before a new one is spawned, which keeps at most one out however
    // often the button is pressed.
    if (token_ != nullptr) {
        tokenPool_->Despawn(token_);
        token_.reset();
    }
    token_ = tokenPool_->Spawn();
    token_->FlyToCard(0, false);
}

void MockCardsView::LandOnCard() {
    if (token_ == nullptr) {
        Framework::Log::Warn("MockCardsView.LandOnCard: no token is out");
        return;
    }
    // Held weakly, so a landing still under way does not keep the token alive by itself.
    std::weak_ptr<BingoClient::BoosterFlyingTokenView> landing = token_;
    Engine::Ref<MockCardsView> self(this);
    landing_.Dispose();
    landing_ = token_->LandToCardCell(0, 0, Api::CoinBooster, false).Subscribe([self, landing](const Rx::Unit&) {
        const auto token = landing.lock();
        // The landing may report late: nothing is given back if the panel or the token is gone, or
        // if another token is out by then.
        if (!self || token == nullptr || self->token_ != token) {
            return;
        }
        self->tokenPool_->Despawn(token);
        self->token_.reset();
    });
}

}  // namespace Tovak::Mock
