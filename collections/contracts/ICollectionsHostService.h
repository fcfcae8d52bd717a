#pragma once

#include <vector>

#include "collections/contracts/CollectionEntry.h"
#include "platform/core/Event.h"

namespace Tovak::Application {

// The hot round's animals as the host-mode round screen shows them: once per hot round (at its join or its
// first ball) the round's animals, the player's first and the buddy's after; and every round's end.
class ICollectionsHostService {
public:
    using PrizeItems = std::vector<CollectionPrizeItem>;

    virtual ~ICollectionsHostService() = default;

    virtual Core::Event<const PrizeItems&>& FirstBallCalled() = 0;
    virtual Core::Event<>& RoundFinished() = 0;
};

// Bound where no host mode runs: no round is ever announced.
class NullCollectionsHostService final : public ICollectionsHostService {
public:
    Core::Event<const PrizeItems&>& FirstBallCalled() override { return firstBallCalled_; }
    Core::Event<>& RoundFinished() override { return roundFinished_; }

private:
    Core::Event<const PrizeItems&> firstBallCalled_;
    Core::Event<> roundFinished_;
};

}  // namespace Tovak::Application
