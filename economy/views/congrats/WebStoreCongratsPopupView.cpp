/*
 * Sets the panels of a web-shop reward pop-up from what its payout holds, after the base class has
 * taken the payout.
 */
#include "economy/views/congrats/WebStoreCongratsPopupView.h"

#include <algorithm>

#include "protocol/ItemIdExtensions.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {
namespace {

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void WebStoreCongratsPopupView::SetPayout(const std::vector<Api::RewardItem>& payout) {
    BonusRewardPopUpView::SetPayout(payout);
    // Tells whether at least one payout entry fits the predicate; an empty payout gives false.
    const auto holds = [&payout](auto predicate) { return std::any_of(payout.begin(), payout.end(), predicate); };
    Show(_eggsContentPanel, holds([](const Api::RewardItem& item) {
             return Api::ItemIdExtensions::IsEggsPack(item.item_id());
         }));
    const bool credits = holds([](const Api::RewardItem& item) { return item.item_id() == Api::BingoCredits; });
    const bool boosters =
        holds([](const Api::RewardItem& item) { return Api::ItemIdExtensions::IsBooster(item.item_id()); });
    // All three pictures go off first, so a second payout cannot leave the former picture beside
    // the new one.
    Show(_offersPackage, false);
    Show(_powerUpsPackage, false);
    Show(_bingoCreditsPackage, false);
    // The case with both must be tested first, or a payout of credits and a booster would show the
    // power-ups picture.
    if (credits && boosters) {
        Show(_offersPackage, true);
    } else if (boosters) {
        Show(_powerUpsPackage, true);
    } else if (credits) {
        Show(_bingoCreditsPackage, true);
    } else {
        // A payout with neither, such as eggs alone or nothing, falls back to the offers picture.
        Show(_offersPackage, true);
    }
}

}  // namespace Tovak::Application::Views
