/*
 * Numbers a reel's items from their indices at start, then spins the reel to a chosen index on
 * request; without a reel both steps leave it at adjusting the fields.
 */
#include "mocks/scenes/minigame/ReelViewTester.h"

#include <algorithm>
#include <string>

#include "platform/core/Random.h"
#include "slots/minigame/ReelItemView.h"
#include "slots/minigame/ReelView.h"

namespace Tovak::Mock {

void ReelViewTester::OnStart() {
    _reelItemsCount = std::max(_reelItemsCount, 1);
    if (MiniGame::ReelView* reel = _reelView.Get()) {
        reel->SetReelItems(_reelItemsCount, [](MiniGame::ReelItemView& cell, int index) {
            cell.SetMultiplier(std::to_string(index), MiniGame::ReelItemVisualType::Small);
        });
    }
}

void ReelViewTester::Spin() {
    // The count is a public field and may have changed since the start, so it is clamped again to
    // avoid a zero divisor. A target of 12 with 10 items becomes 2, and the field keeps that
    // value.
    _targetReelItemIndex %= std::max(_reelItemsCount, 1);
    if (MiniGame::ReelView* reel = _reelView.Get()) {
        auto landing = reel->Spin(_targetReelItemIndex, Core::Random::Shared().Range(1.0f, 2.0f)).Subscribe();
        (void)landing;
    }
}

}  // namespace Tovak::Mock
