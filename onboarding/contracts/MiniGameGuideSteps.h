#pragma once

#include <memory>

#include "framework/contracts/MiniGameState.h"

namespace Tovak::Application {

class ICollectionsService;
class IPostTutorialService;

// What a room's mini game tells the guided first round when the round moves it: forced on while the player
// waits, the guide's step 3 (its graphics cleared, the mini game's funnel event sent); switched off while it
// was open, the round under way, step 4 (unless a collection prize is still to come).
class MiniGameGuideSteps {
public:
    MiniGameGuideSteps(std::shared_ptr<IPostTutorialService> guide, std::shared_ptr<ICollectionsService> collections);

    // `open`: the mini game was open when the state came.
    void OnMiniGameStateChanged(Framework::MiniGameState state, bool open) const;

private:
    std::shared_ptr<IPostTutorialService> guide_;
    std::shared_ptr<ICollectionsService> collections_;
};

}  // namespace Tovak::Application
