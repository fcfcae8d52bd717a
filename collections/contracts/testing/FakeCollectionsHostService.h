/*
 * Hands out its two public events by reference, so a handler added through the interface runs when
 * a test raises the member itself; nothing here raises them.
 */
#pragma once

#include "collections/contracts/ICollectionsHostService.h"

namespace Tovak::Application {

// A test raises the events itself.
class FakeCollectionsHostService final : public ICollectionsHostService {
public:
    Core::Event<const PrizeItems&>& FirstBallCalled() override { return firstBallCalled; }
    Core::Event<>& RoundFinished() override { return roundFinished; }

    Core::Event<const PrizeItems&> firstBallCalled;
    Core::Event<> roundFinished;
};

}  // namespace Tovak::Application
