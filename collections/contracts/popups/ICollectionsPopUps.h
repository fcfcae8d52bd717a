#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Api {
class BonusReward;
class CollectionItem;
class Egg;
class MomentsPackPurchaseRewardData;
class PackReward;
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class AMomentsAlbumPopupView;
struct CollectionData;
struct SpriteItemData;

// The collections' pop-ups over the lobby and the game, through the one gatekeeper
// (Framework::IOverlayPopUpViewModel): the collections and their rewards, the moments' packs and albums
// (none in shadow mode, where the collect action runs at once) and the eggs. Each stream is as the
// gatekeeper's. Main thread only.
class ICollectionsPopUps {
public:
    using Action = Framework::IOverlayPopUpViewModel::Action;
    using CollectAction = Framework::IOverlayPopUpViewModel::CollectAction;
    using Stream = Framework::IOverlayPopUpViewModel::Stream;

    virtual ~ICollectionsPopUps() = default;

    virtual Stream ShowCollectionsPopup() = 0;
    // The album opened on one rarity's page, as after a catch of that rarity.
    virtual Stream ShowCollectionsPopupOn(Api::CollectionItemRarity rarity) = 0;
    virtual Stream ShowCollectionsRewardPopUp(const Api::BonusReward& bonusReward,
                                              CollectAction doOnCollect) = 0;
    virtual Stream ShowLookupImagePopup(std::shared_ptr<Engine::Sprite> collectionLookupImage) = 0;
    virtual Stream ShowMomentsIntroPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowMomentsNoActiveAlbumPopUp(Action doOnClose) = 0;
    virtual Stream ShowMomentsPackRewardPopUp(const Api::PackReward& packReward,
                                              const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
                                              bool isWelcomePack, bool isLast, CollectAction doOnCollect) = 0;
    virtual Stream ShowMomentsAlbumCompletedRewardPopUp(const Api::BonusReward& bonusReward,
                                                        CollectAction doOnCollect) = 0;
    virtual Stream ShowMomentsSetCompletedRewardPopUp(const Api::BonusReward& bonusReward,
                                                      CollectAction doOnCollect) = 0;
    // The album: asked for at once, it holds its place among the pop-ups, and opens once `ready` (its data)
    // yields; it does not open when `ready` ends without a value or fails.
    virtual Stream ShowMomentsAlbumPopup(Stream ready,
                                         std::function<void(AMomentsAlbumPopupView&)> doBeforeOpen) = 0;
    virtual Stream ShowEggIncubatorIntroPopup(bool firstTime) = 0;
    virtual Stream ShowFullIncubatorPopup(const Api::Egg& egg) = 0;
    virtual Stream ShowForceOpenEggPopup(const Api::Egg& egg, bool showImmediately) = 0;
    virtual Stream ShowEggOpenPopup(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowWildEggReceivingPopup(const Api::BonusReward& rewardData) = 0;
    // The handler takes the picked item's collection id and the item.
    virtual Stream ShowWildEggSelectionPopup(
        Api::CollectionItemRarity rarity,
        std::function<Rx::Observable<Rx::Unit>(const std::string&, const Api::CollectionItem&)>
            onItemSelectedAsync) = 0;
    virtual Stream ShowWildEggConfirmationPopup(std::shared_ptr<const SpriteItemData> spriteItemData,
                                                const Api::CollectionItem& item,
                                                Api::CollectionItemRarity rarity,
                                                std::shared_ptr<const CollectionData> collectionData,
                                                Action doOnConfirm) = 0;
};

}  // namespace Tovak::Application
