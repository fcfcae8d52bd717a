#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::MiniGame {
class ReelView;
}  // namespace Tovak::MiniGame

namespace Tovak::Mock {

// Fills a mini-game reel with numbered items and spins it to the chosen one, for checking the reel's
// animation by eye. A count of 0 or less is taken as 1.
class ReelViewTester final : public Engine::Component {
public:
    Engine::Ref<MiniGame::ReelView> _reelView;
    int _reelItemsCount = 10;
    int _targetReelItemIndex = 0;
    using Level = Di::Level<ReelViewTester>;
    using References = Engine::References<&ReelViewTester::_reelView>;

    // The target taken modulo the count, then a spin of 1 to 2 s; the landing is not waited for.
    void Spin();

protected:
    void OnStart() override;
};

}  // namespace Tovak::Mock
