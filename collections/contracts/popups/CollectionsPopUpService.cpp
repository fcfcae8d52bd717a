/*
 * Opens the collections, moments and eggs pop-ups: a method pairs an address with a view type and
 * passes the inherited Show a filling that sets the view's data. Fillings capture copies, because
 * they may run after the caller's references have ended. Reward pop-ups wrap the filling in
 * Collecting together with the caller's collect action. In moments shadow mode the intro and
 * reward methods skip the pop-up and go straight to that action through ShowMomentsShadow, so
 * rewards are still collected.
 */
#include "collections/contracts/popups/CollectionsPopUpService.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "collections/contracts/IMomentsShadowService.h"
#include "collections/contracts/popups/CollectionsPopUpAddresses.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "framework/Config.h"
#include "framework/popups/GenericPopUpView.h"
#include "framework/popups/PopUpFilling.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItem.pb.h"

namespace Tovak::Application {
namespace {

namespace Addresses = CollectionsPopUpAddresses;
using Payout = std::vector<Api::RewardItem>;
using Framework::PopUpFilling::PayoutOf;

}  // namespace

// The gatekeeper goes to the base class, which does the showing; only the shadow service is kept
// here. It is called without a null check, so shadow mode needs a real one, if only a do-nothing
// one.
CollectionsPopUpService::CollectionsPopUpService(
    std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper,
    std::shared_ptr<IMomentsShadowService> momentsShadowService)
    : APopUpOpener(std::move(gatekeeper)), momentsShadowService_(std::move(momentsShadowService)) {}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowCollectionsPopup() {
    return Show<CollectionsPopUpView>(Addresses::CollectionsPopUp, [](auto& view) { view.DoOnOpen(); });
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowCollectionsPopupOn(Api::CollectionItemRarity rarity) {
    return Show<CollectionsPopUpView>(Addresses::CollectionsPopUp, [rarity](auto& view) {
        // Opened first, then turned to the rarity's page, so the page choice is applied to an
        // already opened view.
        view.DoOnOpen();
        view.ShowRarityPage(rarity);
    });
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowCollectionsRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // Worked out before showing and captured by value, so the filling does not depend on the
    // caller's reward.
    const Payout payout = PayoutOf(bonusReward);
    return Show<CollectionsRewardPopUpView>(
        Addresses::CollectionsRewardPopUp,
        Framework::PopUpFilling::Collecting<CollectionsRewardPopUpView>(
            std::move(doOnCollect), [bonusReward, payout](auto& view) {
                // Two separate tests, not an either-or: a reward with both kinds of data calls
                // both SetData overloads, the item's last. With neither, only the payout is set.
                if (bonusReward.has_collection_reward_data()) {
                    view.SetData(bonusReward.collection_reward_data());
                }
                if (bonusReward.has_collection_item_reward_data()) {
                    view.SetData(bonusReward.collection_item_reward_data());
                }
                view.SetPayout(payout);
            }));
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowLookupImagePopup(
    std::shared_ptr<Engine::Sprite> collectionLookupImage) {
    return Show<CollectionImageLookupPopupView>(
        Addresses::CollectionImageLookupPopUp,
        [collectionLookupImage](auto& view) { view.SetData(collectionLookupImage); }, true);
}

// Collects without a pop-up. The action is called here and now, not on subscription, and its
// stream becomes the result; an empty action gives a stream that completes at once, so a sequence
// of pop-ups is not held up.
Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowMomentsShadow(CollectAction doOnCollect) const {
    return doOnCollect ? doOnCollect() : Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowMomentsIntroPopUp(const Api::BonusReward&,
                                                                        CollectAction doOnCollect) {
    if (Framework::Config::MomentsShadowMode()) {
        // Logged before collecting, so the entry is made even if the collect action fails.
        momentsShadowService_->LogIntroPackShow();
        return ShowMomentsShadow(std::move(doOnCollect));
    }
    return Show<MomentsIntroPopUpView>(
        Addresses::MomentsIntroPopUp,
        Framework::PopUpFilling::Collecting<MomentsIntroPopUpView>(std::move(doOnCollect), [](auto&) {}));
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowMomentsNoActiveAlbumPopUp(Action doOnClose) {
    return Show<Generic>(Addresses::MomentsNoActiveAlbumPopUp,
                         [doOnClose](Generic& view) { view.SetDoOnClose(doOnClose); });
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowMomentsPackRewardPopUp(
    const Api::PackReward& packReward, const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
    bool isWelcomePack, bool isLast, CollectAction doOnCollect) {
    if (Framework::Config::MomentsShadowMode()) {
        // The caller's pointer, null for a pack that was not bought, goes straight on, since the
        // log call is made while it is still valid.
        momentsShadowService_->LogShadowPackShownAndOpened(packReward, purchaseRewardData, isWelcomePack);
        return ShowMomentsShadow(std::move(doOnCollect));
    }
    // A pack without cards has nothing to deal: no pop-up, collected at once.
    if (packReward.cards_size() == 0) {
        // The same path as shadow mode but without a log entry: a pack with 0 cards runs the
        // collect action and shows nothing.
        return ShowMomentsShadow(std::move(doOnCollect));
    }
    // The purchase data is copied: the caller's may be gone by the time the pop-up opens.
    std::shared_ptr<const Api::MomentsPackPurchaseRewardData> purchase =
        purchaseRewardData != nullptr
            ? std::make_shared<Api::MomentsPackPurchaseRewardData>(*purchaseRewardData)
            : nullptr;
    // The showing ends after what the pop-up leads into (the album asked for from it, until it closes), so
    // that a sequence of pop-ups goes on only then.
    auto shown = std::make_shared<std::function<Stream()>>();
    // Control runs in three steps. The filling sets the data and stores in shown how to ask the
    // view what it leads into; Show's stream gives its value; SelectMany then calls the stored
    // function and waits for its stream. If the filling has not run, shown is still empty and the
    // result completes at once. The function sits behind a shared pointer because both lambdas
    // need the same one: a plain captured copy would stay empty in SelectMany.
    return Show<MomentsPackRewardPopup>(
               Addresses::MomentsPackRewardPopUp,
               Framework::PopUpFilling::Collecting<MomentsPackRewardPopup>(
                   std::move(doOnCollect),
                   [packReward, purchase, isWelcomePack, isLast, shown](auto& view) {
                       // The view gets a raw pointer to the captured copy, or null for a pack that
                       // was not bought.
                       view.SetData(packReward, purchase.get(), isWelcomePack, isLast);
                       *shown = [popUp = &view, alive = view.Token()] {
                           // The view is held by raw pointer, so its token is tested before each
                           // use. Without the test, a view destroyed by the time Show's stream
                           // gives its value would be read after its end.
                           return alive ? popUp->LeadsInto() : Rx::Observable<>::ReturnUnit();
                       };
                   }))
        .SelectMany([shown](Rx::Unit) { return *shown ? (*shown)() : Rx::Observable<>::ReturnUnit(); });
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowMomentsAlbumCompletedRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    // Nothing is logged for a completed album in shadow mode; the reward is only collected.
    if (Framework::Config::MomentsShadowMode()) {
        return ShowMomentsShadow(std::move(doOnCollect));
    }
    const Payout payout = PayoutOf(bonusReward);
    return Show<MomentsAlbumCompletePopup>(
        Addresses::MomentsAlbumCompletedRewardPopUp,
        Framework::PopUpFilling::Collecting<MomentsAlbumCompletePopup>(
            std::move(doOnCollect), [bonusReward, payout](auto& view) {
                if (bonusReward.has_moments_album_reward_data()) {
                    // Only the album id is passed on. Without album data this call is left out,
                    // while the payout below is set either way.
                    view.SetData(bonusReward.moments_album_reward_data().album_id());
                }
                view.SetPayout(payout);
            }));
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowMomentsSetCompletedRewardPopUp(
    const Api::BonusReward& bonusReward, CollectAction doOnCollect) {
    if (Framework::Config::MomentsShadowMode()) {
        return ShowMomentsShadow(std::move(doOnCollect));
    }
    // A reward without its set data reads empty ids, as the message's defaults.
    const auto& data = bonusReward.moments_set_reward_data();
    // The reference data above points into bonusReward, so the lambda below copies the two ids out
    // of it instead of capturing data itself.
    const Payout payout = PayoutOf(bonusReward);
    return Show<MomentsSetCompletePopup>(
        Addresses::MomentsSetCompletedRewardPopUp,
        Framework::PopUpFilling::Collecting<MomentsSetCompletePopup>(
            std::move(doOnCollect), [setId = data.set_id(), albumId = data.album_id(), payout](auto& view) {
                view.SetData(setId, albumId, payout);
            }));
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowMomentsAlbumPopup(
    Stream ready, std::function<void(AMomentsAlbumPopupView&)> doBeforeOpen) {
    // Both arguments are moved on: the caller gives the stream to wait for and the step to run on
    // the view before it opens.
    return ShowWhenReady<AMomentsAlbumPopupView>(Addresses::MomentsAlbumPopUp, std::move(ready),
                                                 std::move(doBeforeOpen));
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowEggIncubatorIntroPopup(bool firstTime) {
    // Passes true to show immediately, as the incubator intro does not wait for other pop-ups to
    // be asked for.
    return Show<EggsIncubatorIntroPopUpView>(
        Addresses::EggIncubatorIntroPopUp, [firstTime](auto& view) { view.SetData(firstTime); }, true);
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowFullIncubatorPopup(const Api::Egg& egg) {
    // The whole egg is copied into the filling. No immediate flag is given, so the base's default
    // applies.
    return Show<EggsFullIncubatorPopUpView>(Addresses::EggsFullIncubatorPopUp,
                                            [egg](auto& view) { view.SetData(egg); });
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowForceOpenEggPopup(const Api::Egg& egg,
                                                                        bool showImmediately) {
    // The only method here that leaves the choice of showing immediately to its caller.
    return Show<EggsFullIncubatorPopUpView>(
        Addresses::EggsForceOpenEggPopUp, [egg](auto& view) { view.SetData(egg); }, showImmediately);
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowEggOpenPopup(const Api::BonusReward& bonusReward,
                                                                   CollectAction doOnCollect) {
    const Payout payout = PayoutOf(bonusReward);
    return Show<EggsOpeningPopUpView>(
        Addresses::EggOpeningPopUp,
        Framework::PopUpFilling::Collecting<EggsOpeningPopUpView>(std::move(doOnCollect),
                                                                  [bonusReward, payout](auto& view) {
                                                                      // The view receives the whole reward as well as the
                                                                      // payout drawn from it, data first.
                                                                      view.SetData(bonusReward);
                                                                      view.SetPayout(payout);
                                                                  }),
        true);
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowWildEggReceivingPopup(
    const Api::BonusReward& rewardData) {
    // No collect action is taken: this pop-up only presents the reward data.
    return Show<WildEggReceivingPopupView>(
        Addresses::WildEggReceivingPopUp, [rewardData](auto& view) { view.SetData(rewardData); }, true);
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowWildEggSelectionPopup(
    Api::CollectionItemRarity rarity,
    std::function<Rx::Observable<Rx::Unit>(const std::string&, const Api::CollectionItem&)>
        onItemSelectedAsync) {
    // Reuses the collections pop-up as a picker: the same view and address as
    // ShowCollectionsPopup, but shown immediately and with a selection callback.
    return Show<CollectionsPopUpView>(
        Addresses::CollectionsPopUp,
        [rarity, onItemSelectedAsync](auto& view) {
            view.DoOnOpen();
            // Set after DoOnOpen, the same order as in ShowCollectionsPopupOn. The callback
            // returns a stream, so a selection can include work that finishes later.
            view.SetWildEggSelection(rarity, onItemSelectedAsync);
        },
        true);
}

Rx::Observable<Rx::Unit> CollectionsPopUpService::ShowWildEggConfirmationPopup(
    std::shared_ptr<const SpriteItemData> spriteItemData, const Api::CollectionItem& item,
    Api::CollectionItemRarity rarity, std::shared_ptr<const CollectionData> collectionData,
    Action doOnConfirm) {
    // The sprite and collection data are shared by pointer, while the item is copied, so all three
    // outlast the caller's references.
    return Show<WildEggConfirmationPopupView>(
        Addresses::WildEggConfirmationPopUp,
        [spriteItemData, item, rarity, collectionData, doOnConfirm](auto& view) {
            view.SetData(spriteItemData, item, rarity, collectionData);
            // Attached in the same filling as the data, so the view has its confirm action along
            // with the item it confirms.
            view.SetDoOnConfirm(doOnConfirm);
        },
        true);
}

}  // namespace Tovak::Application
