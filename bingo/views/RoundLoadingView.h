#pragma once

#include "bingo/views/ABingoView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::BingoClient {

// The round screen's loading indicator: shown from the screen's start until the round first rebuilds the
// player's card list.
class RoundLoadingView : public ABingoView {
public:
    Engine::Ref<Engine::SceneObject> _loading;
    using Level = Di::Level<RoundLoadingView, ABingoView>;
    using References = Engine::References<&RoundLoadingView::_loading>;

protected:
    void OnStart() override;
};

}  // namespace Tovak::BingoClient
