#pragma once

namespace Tovak::Application {

// The tutorial scene's own operations: the way out of the scene and the chat's level lock.
class ITutorialSceneService {
public:
    virtual ~ITutorialSceneService() = default;

    // Leaves the tutorial scene for the lobby or the first show game's room.
    virtual void PlayGame() = 0;
    // Skips or finishes the tutorial, then goes back to the lobby.
    virtual void FinishTutorial(bool isSkipped) = 0;
    // The level from which the chat opens.
    virtual int ChatUnlockLvl() const = 0;
    // True while the player's level is below ChatUnlockLvl.
    virtual bool IsChatLevelLocked() const = 0;
};

}  // namespace Tovak::Application
