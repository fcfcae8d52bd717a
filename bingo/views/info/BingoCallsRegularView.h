#pragma once

#include <memory>
#include <vector>

#include "bingo/views/info/BingoCallRegularView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Api {
class BingoCall;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// The stream of the round's later bingos: each floats up as a name and place at a random spot between
// the markers. Other players' items are recycled, ten at most; the player's own items have a look of their
// own and go when their float ends or the panel is cleared.
class BingoCallsRegularView : public Engine::Component {
public:
    static constexpr int PanelWinnersCount = 10;
    // How long an item floats at speed 1, seconds.
    static constexpr float FloatLength = 1.6f;

    std::shared_ptr<Engine::SceneTemplate> _otherTemplate;
    std::shared_ptr<Engine::SceneTemplate> _playerTemplate;
    Engine::Ref<Engine::Transform> _leftMarker;
    Engine::Ref<Engine::Transform> _rightMarker;
    float _dispersion = 0.3f;
    using Level = Di::Level<BingoCallsRegularView>;
    using References =
        Engine::References<&BingoCallsRegularView::_leftMarker, &BingoCallsRegularView::_rightMarker>;

    void AddBingoCall(const Api::BingoCall& call, bool isPlayer, float speed);
    // Hides the recycled items and removes the player's own.
    void ClearPanel();

    // Oldest first.
    const std::vector<Engine::Ref<BingoCallRegularView>>& Pool() const { return _winnerItemsPool; }
    const std::vector<Engine::Ref<BingoCallRegularView>>& PlayerItems() const { return _playerItems; }

protected:
    void OnDestroy() override;

private:
    BingoCallRegularView* Make(const std::shared_ptr<Engine::SceneTemplate>& source);
    void RemoveAfterFloat(BingoCallRegularView& item, float speed);

    std::vector<Engine::Ref<BingoCallRegularView>> _winnerItemsPool;
    std::vector<Engine::Ref<BingoCallRegularView>> _playerItems;
    Engine::NotCopied<Rx::CompositeDisposable> removals_;
};

}  // namespace Tovak::BingoClient
