#pragma once

#include <memory>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "slots/contracts/solo/ISymbolSettings.h"

namespace Tovak::Engine {
class AnimationCurve;
class AudioClip;
}  // namespace Tovak::Engine

namespace Tovak::Slots {

class ISlotGameService;
class SymbolView;

// A solo game's reel as its spin flow drives it; the solo reel view implements it.
class ISoloReelView {
public:
    using Strip = std::vector<ParsedSymbol>;

    virtual ~ISoloReelView() = default;

    // Takes the service, the strip and the reel's index, and shows the strip at the initial position.
    virtual void Bind(ISlotGameService& service, const Strip& strip, int reelIndex) = 0;
    virtual bool IsSpinning() const = 0;
    // Ramps to the speed over the acceleration; one unit once there. A strip given becomes the reel's strip.
    virtual Rx::Observable<Rx::Unit> Spin(float speed, float accelerationDuration, const Strip* switchTo) = 0;
    // Lands forwards with the target strip position in the top visible row; one unit once landed.
    virtual Rx::Observable<Rx::Unit> Land(int target, const Engine::AnimationCurve* curve,
                                          float duration) = 0;
    // Stops at once, without deceleration.
    virtual void StopAtOnce() = 0;
    // The loop the reel plays while it spins.
    virtual void SetSpinSound(std::shared_ptr<Engine::AudioClip> clip, float volume, float pitch) = 0;
    // Called at the end of every frame.
    virtual void LateSymbolUpdate() = 0;
    // The view in the visible row (a tall symbol's own view on each of its cells); null for a blank cell.
    virtual SymbolView* GetSymbolForVisiblePosition(int /*row*/) const { return nullptr; }
};

}  // namespace Tovak::Slots
