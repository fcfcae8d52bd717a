/*
 * Registers fallbacks for three view interfaces, and belongs after the bindings that should take
 * precedence over them.
 */
#include "framework/contracts/FrameworkNulls.h"

#include "framework/contracts/ICollectionTopHudView.h"
#include "framework/contracts/IFlyingTokenLeaderboardIconView.h"
#include "framework/contracts/IPlayerLevelView.h"
#include "platform/di/BindUnlessBound.h"

namespace Tovak::Framework {

void BindFrameworkSessionNulls(Di::Container& container) {
    // The test for an existing binding is made now, so a view bound later is not noticed here.
    Di::BindUnlessBound<NullCollectionTopHudView, ICollectionTopHudView>(container);
    Di::BindUnlessBound<NullFlyingTokenLeaderboardIconView, IFlyingTokenLeaderboardIconView>(container);
    Di::BindUnlessBound<NullPlayerLevelView, IPlayerLevelView>(container);
}

}  // namespace Tovak::Framework
