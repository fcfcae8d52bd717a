/*
 * Builds one collecting step for each reward view, in sorted order, and lets the configured
 * behaviour decide whether that step is a real flight or an empty one.
 */
#include "collections/eggs/views/PreHatchetEggRewardView.h"

#include "economy/contracts/popups/RewardItemView.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {
namespace {

bool Flies(PreHatchetEggRewardView::EggCollectBehaviour behaviour, Api::ItemId item) {
    using Api::ItemIdExtensions;
    switch (behaviour) {
        case PreHatchetEggRewardView::EggCollectBehaviour::ShowNoAnimation:
            return !ItemIdExtensions::IsAnyEgg(item);
        // Tests only for wild and pre-hatched eggs, so an item that is neither, egg or not, flies.
        case PreHatchetEggRewardView::EggCollectBehaviour::ShowOnlyIntactEggs:
            return !ItemIdExtensions::IsWildEgg(item) && !ItemIdExtensions::IsPrehatchedEgg(item);
        default:
            return true;
    }
}

}  // namespace

std::vector<Rx::Observable<Rx::Unit>> PreHatchetEggRewardView::GatherAllAnimations() {
    std::vector<Rx::Observable<Rx::Unit>> steps;
    for (ARewardItemView* view : SortedViews()) {
        auto* item = dynamic_cast<RewardItemView*>(view);
        // An item of another view type or a hidden one never flies.
        const bool flies =
            item != nullptr && view->Object().ActiveSelf() && Flies(_eggCollectBehaviour, item->ItemId());
        // The empty step keeps the list as long as the views, one step each.
        steps.push_back(flies ? view->Collect() : Rx::Observable<>::ReturnUnit());
    }
    return steps;
}

}  // namespace Tovak::Application::Views
