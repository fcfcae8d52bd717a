#pragma once

#include <vector>

#include "collections/eggs/views/SingleFlyingTokenTargetView.h"

namespace Tovak::Application::Views {

// The top bar's place that the tokens of every egg reward land on: it shows the picture of the most valuable
// egg among those flying to it, pre-hatched over wild over ordinary eggs and, within a kind, gold over
// silver over plain.
class EggsFlyingTokenTargetView : public SingleFlyingTokenTargetView {
public:
    // Three pictures each, indexed plain 0, silver 1, gold 2.
    std::vector<Engine::Ref<Engine::SceneObject>> _eggs;
    std::vector<Engine::Ref<Engine::SceneObject>> _prehatchedEggs;
    std::vector<Engine::Ref<Engine::SceneObject>> _wildEggs;

    using Level = Di::Level<EggsFlyingTokenTargetView, SingleFlyingTokenTargetView>;
    using References =
        Engine::References<&EggsFlyingTokenTargetView::_eggs, &EggsFlyingTokenTargetView::_prehatchedEggs,
                           &EggsFlyingTokenTargetView::_wildEggs>;

    void Retain(Api::ItemId item) override;
    // Shows the most valuable egg's picture alone.
    Rx::Observable<Rx::Unit> Highlight(bool playSound) override;
    void Clear() override;
    Engine::SceneObject* Target() const override;

private:
    Api::ItemId _highestCachedItemId = static_cast<Api::ItemId>(1300);
};

}  // namespace Tovak::Application::Views
