#pragma once

#include <memory>
#include <utility>

#include "platform/tween/TweenOptions.h"

namespace Tovak::Tween {

// A tween of one thing: a value, a position, a rotation, a scale, a path, a punch or a shake. Made by
// the functions of Tweens.h and TransformTweens.h.
class Tweener final : public TweenOptions<Tweener> {
public:
    Tweener() = default;
    explicit Tweener(std::shared_ptr<Detail::TweenCore> core) : TweenOptions(std::move(core)) {}

    // Rounds the values it sets to whole units (tweens of floats and vectors, paths).
    Tweener& SetSnapping(bool snapping = true) {
        return Do([&] { ApplySnapping(snapping); });
    }
    // A path tween turns its object to face along the path, looking `lookAhead` of the way ahead, as its
    // PathMode says.
    Tweener& SetOrientToPath(float lookAhead = 0.01f) {
        return Do([&] { ApplyOrientToPath(lookAhead); });
    }
};

}  // namespace Tovak::Tween
