#pragma once

#include <functional>
#include <memory>
#include <string>

#include "collections/contracts/IMomentsShadowService.h"
#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "framework/popups/APopUpOpener.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

// The collections' pop-ups' opener on the one gatekeeper, each from the template at its address
// (CollectionsPopUpAddresses), filled with what its caller gave; until the collections register their views
// there, a request fails, logged, as any pop-up whose view is missing. In the moments' shadow mode their
// reward pop-ups open nothing: the intro and the packs are logged to the shadow service, and each runs its
// collect action at once. Main thread only.
class CollectionsPopUpService final : public Framework::APopUpOpener, public ICollectionsPopUps {
public:
    using Action = ICollectionsPopUps::Action;
    using CollectAction = ICollectionsPopUps::CollectAction;
    using Stream = ICollectionsPopUps::Stream;
    using Interfaces = Di::Interfaces<ICollectionsPopUps>;
    using Dependencies = Di::Dependencies<Framework::IOverlayPopUpViewModel, IMomentsShadowService>;

    CollectionsPopUpService(std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper,
                            std::shared_ptr<IMomentsShadowService> momentsShadowService);

    Stream ShowCollectionsPopup() override;
    Stream ShowCollectionsPopupOn(Api::CollectionItemRarity rarity) override;
    Stream ShowCollectionsRewardPopUp(const Api::BonusReward& bonusReward,
                                      CollectAction doOnCollect) override;
    Stream ShowLookupImagePopup(std::shared_ptr<Engine::Sprite> collectionLookupImage) override;
    Stream ShowMomentsIntroPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowMomentsNoActiveAlbumPopUp(Action doOnClose) override;
    Stream ShowMomentsPackRewardPopUp(const Api::PackReward& packReward,
                                      const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
                                      bool isWelcomePack, bool isLast, CollectAction doOnCollect) override;
    Stream ShowMomentsAlbumCompletedRewardPopUp(const Api::BonusReward& bonusReward,
                                                CollectAction doOnCollect) override;
    Stream ShowMomentsSetCompletedRewardPopUp(const Api::BonusReward& bonusReward,
                                              CollectAction doOnCollect) override;
    Stream ShowMomentsAlbumPopup(Stream ready,
                                 std::function<void(AMomentsAlbumPopupView&)> doBeforeOpen) override;
    Stream ShowEggIncubatorIntroPopup(bool firstTime) override;
    Stream ShowFullIncubatorPopup(const Api::Egg& egg) override;
    Stream ShowForceOpenEggPopup(const Api::Egg& egg, bool showImmediately) override;
    Stream ShowEggOpenPopup(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowWildEggReceivingPopup(const Api::BonusReward& rewardData) override;
    Stream ShowWildEggSelectionPopup(
        Api::CollectionItemRarity rarity,
        std::function<Rx::Observable<Rx::Unit>(const std::string&, const Api::CollectionItem&)>
            onItemSelectedAsync) override;
    Stream ShowWildEggConfirmationPopup(std::shared_ptr<const SpriteItemData> spriteItemData,
                                        const Api::CollectionItem& item, Api::CollectionItemRarity rarity,
                                        std::shared_ptr<const CollectionData> collectionData,
                                        Action doOnConfirm) override;

private:
    using Generic = Framework::GenericPopUpView;

    Stream ShowMomentsShadow(CollectAction doOnCollect) const;

    std::shared_ptr<IMomentsShadowService> momentsShadowService_;
};

}  // namespace Tovak::Application
