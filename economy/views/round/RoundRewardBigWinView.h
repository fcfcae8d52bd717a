#pragma once

#include <vector>

#include "framework/views/ADisposableView.h"
#include "framework/views/MultiplierBigWinTypeGraphicsData.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application::Views {

// The big-win banner of a round played with a configured multiplier: the graphics of its win type, the
// ribbon above a normal win, and the mega-win sound.
class RoundRewardBigWinView : public Framework::ADisposableView {
public:
    std::vector<Framework::MultiplierBigWinTypeGraphicsData> _graphicsDatas;
    Engine::Ref<Engine::SceneObject> _ribbon;

    using Level = Di::Level<RoundRewardBigWinView, Framework::ADisposableView>;
    using References = Engine::References<&RoundRewardBigWinView::_graphicsDatas, &RoundRewardBigWinView::_ribbon>;

    // Nothing for a multiplier the configuration does not list.
    void SetMultiplier(int multiplier);
};

}  // namespace Tovak::Application::Views
