/*
 * Turns each bingo call into a floating item. The player's calls get a new item that a timer
 * destroys; other players' calls fill a pool that is recycled from its oldest entry once full.
 * Both kinds then take the same path in AddBingoCall: random spot, texts and speed, and only then
 * switched on.
 */
#include "bingo/views/info/BingoCallsRegularView.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Random.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/common/BingoCall.pb.h"

namespace Tovak::BingoClient {

BingoCallRegularView* BingoCallsRegularView::Make(const std::shared_ptr<Engine::SceneTemplate>& source) {
    if (!source) {
        return nullptr;
    }
    Engine::SceneObject& made = Engine::Instantiate(source->Root(), Object());
    made.Transform().SetLocalPosition(Engine::Vector3::Zero());
    return made.GetComponent<BingoCallRegularView>();
}

void BingoCallsRegularView::AddBingoCall(const Api::BingoCall& call, bool isPlayer, float speed) {
    BingoCallRegularView* item = nullptr;
    if (isPlayer) {
        item = Make(_playerTemplate);
        if (item) {
            _playerItems.emplace_back(item);
            RemoveAfterFloat(*item, speed);
        }
    } else if (static_cast<int>(_winnerItemsPool.size()) < PanelWinnersCount) {
        item = Make(_otherTemplate);
        if (item) {
            _winnerItemsPool.emplace_back(item);
        }
    } else {
        // The pool holds ten here, so front is valid. Moving the entry to the back keeps the order
        // oldest first, and the eleventh call reuses the item of the first.
        Engine::Ref<BingoCallRegularView> oldest = _winnerItemsPool.front();
        _winnerItemsPool.erase(_winnerItemsPool.begin());
        _winnerItemsPool.push_back(oldest);
        item = oldest.Get();
        if (item) {
            // Switched off while it is moved and refilled; the common end of the method switches
            // it on again.
            item->Object().SetActive(false);
        }
    }
    if (!item) {
        return;
    }
    Core::Random& random = Core::Random::Shared();
    // An unset marker counts as x = 0.
    const float left = _leftMarker ? _leftMarker->LocalPosition().x : 0;
    const float right = _rightMarker ? _rightMarker->LocalPosition().x : 0;
    const float x = random.Range(left, right);
    const float y = random.Range(-_dispersion, _dispersion);
    item->GetTransform().SetLocalPosition({x, y, 0});
    item->SetData(call.display_name(), call.place(), speed);
    item->Object().SetActive(true);
}

void BingoCallsRegularView::RemoveAfterFloat(BingoCallRegularView& item, float speed) {
    // Speed 2 halves the 1.6 seconds to 0.8. The lower limit avoids a division by zero; speed 0
    // gives 160 seconds.
    const double seconds = FloatLength / std::max(speed, 0.01f);
    Engine::Ref<BingoCallsRegularView> self(this);
    Engine::Ref<BingoCallRegularView> target(&item);
    removals_->Add(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds)).Subscribe([self, target](std::int64_t) {
            // Either may be gone when the timer fires: ClearPanel destroys the player's items
            // without cancelling their timers.
            if (!self || !target) {
                return;
            }
            std::erase(self->_playerItems, target);
            target->Object().Destroy();
        }));
}

void BingoCallsRegularView::ClearPanel() {
    // Hidden items stay in the pool, so a full pool goes on recycling after a clear.
    for (const Engine::Ref<BingoCallRegularView>& item : _winnerItemsPool) {
        if (item) {
            item->Object().SetActive(false);
        }
    }
    for (const Engine::Ref<BingoCallRegularView>& item : _playerItems) {
        if (item) {
            item->Object().Destroy();
        }
    }
    _playerItems.clear();
}

void BingoCallsRegularView::OnDestroy() {
    // Cancels the removals still waiting, so that none fires for a destroyed view.
    removals_->Dispose();
}

}  // namespace Tovak::BingoClient
