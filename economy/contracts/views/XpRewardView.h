#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The small experience label ("+{0}") that rises from a daubed cell or a spin button, played by its one clip:
// a world text among the renderers, or a label on a canvas. Hidden while it shows nothing. Main thread only.
class XpRewardView final : public Engine::Component {
public:
    Engine::Ref<Engine::Animation> _animation;
    Engine::Ref<Engine::AText> _text;
    using Level = Di::Level<XpRewardView>;
    using References = Engine::References<&XpRewardView::_animation, &XpRewardView::_text>;

    // From an amount of 1 up: shows "+amount", plays the clip from its start and emits and completes one
    // frame after the clip's length, then hides. Below 1: emits and completes at once, showing nothing.
    Rx::Observable<Rx::Unit> SetData(int amount);
};

}  // namespace Tovak::Application
