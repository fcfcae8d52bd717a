#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::SlotClient {

// A symbol's view on a reel as the engine drives it; the reels' symbol view implements it.
class ISlotSymbolView {
public:
    virtual ~ISlotSymbolView() = default;

    // The symbol's index in the game's symbol settings, set by its pool.
    virtual int Index() const = 0;
    virtual Engine::Vector3 GetWorldPosition() const = 0;
    // The win sound (unless muted), then the win clip; emits once when the clip has played.
    virtual Rx::Observable<Rx::Unit> PlayWinAnim(bool muteSound) = 0;
    // Emits once when played; never when looped.
    virtual Rx::Observable<Rx::Unit> PlayAppearAnim(bool looped) = 0;
    virtual Rx::Observable<Rx::Unit> StopAppearAnim() = 0;
    // Whether a collection item's badge is attached.
    virtual bool HasCollectionItem() const = 0;
    virtual void PlayCollectionCollectAnim() = 0;
    virtual void PlayCollectionSkipAnim() = 0;
};

}  // namespace Tovak::SlotClient
