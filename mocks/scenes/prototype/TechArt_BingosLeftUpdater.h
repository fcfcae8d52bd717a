#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Mock {

// The prototype round screen's bingos-left counter, driven by its scene's buttons with random data.
class TechArt_BingosLeftUpdater : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Label> _text;
    using Level = Di::Level<TechArt_BingosLeftUpdater>;
    using References =
        Engine::References<&TechArt_BingosLeftUpdater::_animator, &TechArt_BingosLeftUpdater::_text>;

    int _bingosLeft = 19;
    int _yellowThreshold = 3;
    int _redThreshold = 2;

    // A random count of 7 to 12, and "appear".
    void Show();
    // One less: "update" above the yellow threshold, "state_yellow" at it, "state_red" at the red one or
    // below, and "disappear" as well at 0.
    void DecreaseBingos();
    // For an animation event: the count into the text.
    void UpdateLabels();

private:
    void Fire(const char* trigger);
};

}  // namespace Tovak::Mock
