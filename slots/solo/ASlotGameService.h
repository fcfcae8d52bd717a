#pragma once

#include <type_traits>
#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "slots/solo/SoloSpinFlow.h"

namespace Tovak::Slots {

// A solo game's spin flow over its own reel view type, a component that implements ISoloReelView. The reels
// are set in the scene left to right; a reel view that is gone is left out. TGame is the spin flow with the
// game's own rules (GoldvaleSlotGame, SunqueenSlotGame), or the bare flow.
template <class TReelView, class TGame = SoloSpinFlow>
class ASlotGameService : public TGame {
    static_assert(std::is_base_of_v<ISoloReelView, TReelView>, "A solo game's reels are ISoloReelView");
    static_assert(std::is_base_of_v<SoloSpinFlow, TGame>, "A solo game runs the solo spin flow");

public:
    std::vector<Engine::Ref<TReelView>> _reelViews;
    using Level =
        Di::Level<ASlotGameService,
                  std::conditional_t<std::is_same_v<TGame, SoloSpinFlow>, ABaseSlotGameService, TGame>>;
    using References = Engine::References<&ASlotGameService::_reelViews>;

    // Each live reel view's late symbol update, after the frame's other work.
    void OnLateUpdate() override {
        for (ISoloReelView* reel : this->ReelViews()) {
            reel->LateSymbolUpdate();
        }
    }

protected:
    std::vector<ISoloReelView*> ReelViews() const override {
        std::vector<ISoloReelView*> reels;
        reels.reserve(_reelViews.size());
        for (const Engine::Ref<TReelView>& reel : _reelViews) {
            if (TReelView* view = reel.Get()) {
                reels.push_back(view);
            }
        }
        return reels;
    }
};

}  // namespace Tovak::Slots
