#pragma once

#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "slots/contracts/solo/ISymbolSettings.h"

namespace Tovak::Engine {
class AnimationCurve;
}  // namespace Tovak::Engine

namespace Tovak::Slots {

class ISlotGameService;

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
    // Called at the end of every frame.
    virtual void LateSymbolUpdate() = 0;
};

}  // namespace Tovak::Slots
