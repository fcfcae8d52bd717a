#pragma once

#include "framework/contracts/MiniGameState.h"

namespace Tovak::Mock {

// What a test scene's tester drives the mini game with: a broken (unconfigured) or configured mini game, a
// state of the round, and the get-ready panel.
class IMiniGameTester {
public:
    virtual ~IMiniGameTester() = default;

    virtual void SetMiniGameBrokenActive(bool broken) = 0;
    virtual void SetMiniGameState(Framework::MiniGameState state) = 0;
    virtual void ShowGetReadyPanel() = 0;
};

}  // namespace Tovak::Mock
