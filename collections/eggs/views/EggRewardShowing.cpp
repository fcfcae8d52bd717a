#include "collections/eggs/views/EggRewardShowing.h"

#include <exception>

#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/logging/Log.h"

namespace Tovak::Application::Views {

void ShowEggRewardThenAlbum(const std::shared_ptr<IRewardViewModel>& rewards,
                            const std::shared_ptr<ICollectionsPopUps>& popUps) {
    if (rewards == nullptr) {
        return;
    }
    (void)rewards->FetchRewards()
        .ContinueWith([rewards](Rx::Unit) { return rewards->ShowPendingEggOpenedReward(); })
        .ContinueWith([popUps](Rx::Unit) {
            return popUps != nullptr ? popUps->ShowCollectionsPopup() : Rx::Observable<>::ReturnUnit();
        })
        .Subscribe([](Rx::Unit) {}, [](std::exception_ptr error) { Framework::Log::Error(error); });
}

}  // namespace Tovak::Application::Views
