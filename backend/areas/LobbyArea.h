#pragma once

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;

// The lobby's system state: "authorization/system-state/" answers maintenance off until a test or the play
// program switches it on (SetMaintenance).
class LobbyArea : public BackendArea {
public:
    explicit LobbyArea(BackendState& state);
    void Install(BackendRoutes& routes) override;

    // Every later system-state answer has maintenance on (or off again).
    void SetMaintenance(bool enabled);

private:
    BackendState& state_;
    // Under the state's lock.
    bool maintenance_ = false;
};

}  // namespace Tovak::Backend
