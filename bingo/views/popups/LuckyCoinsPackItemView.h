#pragma once

#include "economy/contracts/store/StoreItemView.h"
#include "platform/engine/animation/Animation.h"

namespace Tovak::BingoClient {

// A lucky-coin pack of the not-enough-lucky-coins pop-up: a store item whose collect plays the pack's own
// clip in place of flying tokens.
class LuckyCoinsPackItemView final : public Application::StoreItemView {
public:
    Engine::Ref<Engine::Animation> _collectAnimation;
    using Level = Di::Level<LuckyCoinsPackItemView, Application::StoreItemView>;
    using References = Engine::References<&LuckyCoinsPackItemView::_collectAnimation>;

    // Plays the clip from its start; emits and completes one frame after the clip's length (at once
    // without a clip).
    Rx::Observable<Rx::Unit> Collect() override;
};

}  // namespace Tovak::BingoClient
