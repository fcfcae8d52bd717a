#pragma once

namespace Tovak::Framework {

// How the between-round prompts switch the room's mini game on and off.
class IControlMinigame {
public:
    virtual ~IControlMinigame() = default;

    virtual void ForceEnableMiniGame() = 0;
    virtual void DisableMiniGame() = 0;
};

}  // namespace Tovak::Framework
