/*
 * Turns a partners pop-up request into one call of the inherited Show, which takes the view type
 * and the address to load it from. Only the pop-up for the event's end is filled with data.
 */
#include "partners/contracts/popups/PartnersPopUpService.h"

#include "framework/popups/PopUpFilling.h"
#include "partners/contracts/popups/PartnersPopUpAddresses.h"
#include "partners/contracts/popups/PartnersPopUpViews.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application {
namespace {

namespace Addresses = PartnersPopUpAddresses;

}  // namespace

Rx::Observable<Rx::Unit> PartnersPopUpService::ShowPartners() {
    return Show<PartnersScreen>(Addresses::PartnersMainPopUp, {}, true);
}

Rx::Observable<Rx::Unit> PartnersPopUpService::ShowPartnersTutorial() {
    return Show<PartnersTutorialLobbyPopup>(Addresses::PartnersTutorialPopUp);
}

Rx::Observable<Rx::Unit> PartnersPopUpService::ShowPartnersEventFinishedPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // The lambda holds its own copy of the reward, because the view may be filled after this call
    // has returned and the caller's object is gone.
    return Show<PartnersEventFinishedPopupView>(
        Addresses::PartnersEventEndedPopUp,
        Framework::PopUpFilling::Collecting<PartnersEventFinishedPopupView>(
            std::move(doOnCollect), [bonusReward](auto& view) { view.SetData(bonusReward); }));
}

}  // namespace Tovak::Application
