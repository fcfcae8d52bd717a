#pragma once

#include <type_traits>
#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "slots/engine/SlotSpinFlow.h"
#include "slots/engine/views/ISlotReelView.h"

namespace Tovak::SlotClient {

// The spin flow over the game's own reel view type, a component that implements ISlotReelView. The reels are
// set in the scene in reel order; a reel view that is gone is left out.
template <class TReelView>
class ASlotGameService : public SlotSpinFlow {
    static_assert(std::is_base_of_v<ISlotReelView, TReelView>, "A slot game's reels are ISlotReelView");

public:
    std::vector<Engine::Ref<TReelView>> _reelViews;
    // A copy of the scene spins its own reels.
    using Level = Di::Level<ASlotGameService, ABaseSlotGameService>;
    using References = Engine::References<&ASlotGameService::_reelViews>;

    // Each live reel view's end-of-frame respawn, in reel order, after all other frame work.
    void OnLateUpdate() override {
        for (ISlotReelView* reel : ReelViews()) {
            reel->LateSymbolUpdate();
        }
    }

protected:
    std::vector<ISlotReelView*> ReelViews() const override {
        std::vector<ISlotReelView*> reels;
        reels.reserve(_reelViews.size());
        for (const Engine::Ref<TReelView>& reel : _reelViews) {
            if (TReelView* view = reel.Get()) {
                reels.push_back(view);
            }
        }
        return reels;
    }
};

}  // namespace Tovak::SlotClient
