#pragma once

#include <memory>

#include "platform/tween/Tweener.h"

namespace Tovak::Tween::Detail {

class TweenCore;

// Sets the tween's duration, hands it to the installed loop's manager and returns its handle.
Tweener Launch(std::shared_ptr<TweenCore> core, float duration);

}  // namespace Tovak::Tween::Detail
