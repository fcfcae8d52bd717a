#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace Tovak::Api {
enum SlotGameId : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// A running download of a slot game's content: its fraction complete, whether it is done, and the event
// raised once when it completes.
struct SlotDownloadHandle {
    // From 0 to 1.
    float progress = 0;
    bool isDone = false;
    Core::Event<> completed;

    // Done at full progress; raises completed the first time only.
    void Complete() {
        if (isDone) {
            return;
        }
        isDone = true;
        progress = 1;
        completed.Raise();
    }
};

// The bingo room's host of the solo slot games and the mini game between rounds.
class ISlotContainerViewModel {
public:
    virtual ~ISlotContainerViewModel() = default;

    // Raised with true when the container opens a game, false when it closes one.
    virtual Core::Event<bool>& OnStateChanged() = 0;
    // Whether the game's configuration enables it.
    virtual bool IsSlotGameActive(Api::SlotGameId id) const = 0;
    // Its unlock level; 1 when not configured.
    virtual int GetSlotGameUnlockLevel(Api::SlotGameId id) const = 0;
    virtual void PlaySlotGame(Api::SlotGameId id) = 0;
    // Whether its content must be downloaded on request.
    virtual bool IsSlotNeedManualDownload(Api::SlotGameId id) const = 0;
    // Whether the mini game is enabled.
    virtual bool IsMiniGameActive() const = 0;
    virtual void PlayMiniGame() = 0;
    virtual void PreloadSlot(Api::SlotGameId id) = 0;
    // The handle of the game's running download, when one runs.
    virtual bool TryGetDownloadHandle(Api::SlotGameId id, std::shared_ptr<SlotDownloadHandle>& handle) = 0;
};

}  // namespace Tovak::Application
