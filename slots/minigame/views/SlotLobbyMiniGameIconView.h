#pragma once

#include "platform/di/Declarations.h"
#include "slots/minigame/views/ASlotLobbyIconView.h"

namespace Tovak::Views {

// The mini game's icon: locked only while the mini game is switched off (its unlock level is 1); a tap
// plays it.
class SlotLobbyMiniGameIconView final : public ASlotLobbyIconView {
public:
    using Level = Di::Level<SlotLobbyMiniGameIconView, ASlotLobbyIconView>;

protected:
    void OnClick() override;
    bool IsLocked() const override;
    int GetUnlockLevel() const override { return 1; }
};

}  // namespace Tovak::Views
