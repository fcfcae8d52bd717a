/*
 * Limits the mask's alpha cut-off before handing it to ChangeLook.
 */
#include "platform/engine/graphics/SpriteMask.h"

#include "platform/engine/math/Mathf.h"

namespace Tovak::Engine {

void SpriteMask::SetAlphaCutoff(float cutoff) {
    ChangeLook(alphaCutoff_, Mathf::Clamp01(cutoff));
}

}  // namespace Tovak::Engine
