#pragma once

#include <vector>

#include "economy/contracts/popups/RewardView.h"

namespace Tovak::Application::Views {

// A reward pop-up's items that decides, by egg kind, which items fly when collected: none of the eggs, only
// the ordinary eggs (not the wild nor the pre-hatched ones), or every item. The others' steps complete at
// once.
class PreHatchetEggRewardView : public RewardView {
public:
    enum class EggCollectBehaviour { ShowNoAnimation = 0, ShowOnlyIntactEggs = 1, ShowAllEggs = 2 };

    EggCollectBehaviour _eggCollectBehaviour = EggCollectBehaviour::ShowAllEggs;

    using Level = Di::Level<PreHatchetEggRewardView, RewardView>;

protected:
    std::vector<Rx::Observable<Rx::Unit>> GatherAllAnimations() override;
};

}  // namespace Tovak::Application::Views
