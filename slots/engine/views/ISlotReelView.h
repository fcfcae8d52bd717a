#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "slots/contracts/ParsedSymbol.h"

namespace Tovak::Api {
class SlotRoomCollectionItem;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class AnimationCurve;
class AudioClip;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class ISlotReelService;
class ISlotSymbolView;

// One reel column as the spin flow drives it; the reels' view implements it. Each operation that returns a
// stream emits once when that ramp or landing of this reel ends.
class ISlotReelView {
public:
    using Strip = std::vector<ParsedSymbol>;

    virtual ~ISlotReelView() = default;

    // Takes the reel service, the strip and the reel's column, and shows the strip at the service's initial
    // position.
    virtual void Initialize(ISlotReelService& service, const Strip& strip, int reelIndex) = 0;
    virtual int ReelIndex() const = 0;
    virtual bool IsSpinning() const = 0;
    // The number of symbol slots in the window (the visible rows and one hidden slot above and below).
    virtual int Count() const = 0;
    // Ramps to the speed over the acceleration; a replacement strip becomes the reel's strip.
    virtual Rx::Observable<Rx::Unit> Spin(float speed, float accelerationDuration,
                                          const std::optional<Strip>& replacement) = 0;
    // Ramps to 0, or stops at once for a duration of 0 or less.
    virtual Rx::Observable<Rx::Unit> Stop(float stopDuration) = 0;
    // Lands with the target strip position in the top visible row, marking the item on its cell.
    virtual Rx::Observable<Rx::Unit> LandToTarget(int target,
                                                  std::shared_ptr<const Api::SlotRoomCollectionItem> item,
                                                  const Engine::AnimationCurve* curve, float duration,
                                                  int direction, float blankShift,
                                                  const std::optional<Strip>& replacement) = 0;
    // Called at the end of every frame: respawns the slot views when flagged.
    virtual void LateSymbolUpdate() = 0;
    virtual Engine::Vector3 GetSymbolWorldPosition(int row) const = 0;
    // The view covering the visible row, or none.
    virtual std::shared_ptr<ISlotSymbolView> GetSymbolForVisiblePosition(int row) const = 0;
    virtual std::shared_ptr<ISlotSymbolView> SpawnSymbol(
        int row, int symbolIndex, bool hasItem, std::shared_ptr<const Api::SlotRoomCollectionItem> item) = 0;
    virtual void DespawnSymbol(int row) = 0;
    // The loop played while spinning.
    virtual void SetSpinSound(std::shared_ptr<Engine::AudioClip> clip, float volume, float pitch) = 0;
};

}  // namespace Tovak::SlotClient
