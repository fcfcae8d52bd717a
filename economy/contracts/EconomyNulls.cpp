/*
 * Fills the gaps in a container with do-nothing economy services, so that code resolving these
 * interfaces works without the real ones. Call these functions after the real bindings are made,
 * since only what is already bound at that moment is left alone.
 */
#include "economy/contracts/EconomyNulls.h"

#include "economy/contracts/NullEconomyServices.h"
#include "economy/contracts/popups/NullEconomyPopUps.h"
#include "platform/di/BindUnlessBound.h"

namespace Tovak::Application {

void BindEconomyApplicationNulls(Di::Container& container) {
    Di::BindUnlessBound<NullInAppService, IInAppService>(container);
    // The service and the view model are checked separately, so binding one for real still leaves
    // the other to its null.
    Di::BindUnlessBound<NullXsollaService, IXsollaService>(container);
    Di::BindUnlessBound<NullXsollaViewModel, IXsollaViewModel>(container);
}

void BindEconomySessionNulls(Di::Container& container) {
    Di::BindUnlessBound<NullCrmTriggerService, ICrmTriggerService>(container);
    Di::BindUnlessBound<NullCrmViewModel, ICrmViewModel>(container);
    Di::BindUnlessBound<NullPurchaseService, IPurchaseService>(container);
    Di::BindUnlessBound<NullRewardViewModel, IRewardViewModel>(container);
    Di::BindUnlessBound<NullDailyBonusService, IDailyBonusService>(container);
    Di::BindUnlessBound<NullPremiumBoostViewModel, IPremiumBoostViewModel>(container);
    Di::BindUnlessBound<NullSpecialOfferViewModel, ISpecialOfferViewModel>(container);
    Di::BindUnlessBound<NullChainOfferViewModel, IChainOfferViewModel>(container);
    // Two null classes stand in here for what StoreService provides as a single object.
    Di::BindUnlessBound<NullStoreService, IStoreService>(container);
    Di::BindUnlessBound<NullStoreViewModel, IStoreViewModel>(container);
    Di::BindUnlessBound<NullEconomyPopUps, IEconomyPopUps>(container);
}

}  // namespace Tovak::Application
