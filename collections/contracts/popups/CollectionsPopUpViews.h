#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/popups/APopUpView.h"
#include "framework/popups/ARewardPopUpView.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class BonusReward;
class CollectionItem;
class CollectionItemRewardData;
class CollectionRewardData;
class Egg;
class MomentsPackPurchaseRewardData;
class PackReward;
class RewardItem;
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {

struct CollectionData;
struct SpriteItemData;

// The collections', eggs' and moments' pop-ups that the overlay pop-ups fill before they open; the views
// land with those features.

class CollectionsPopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<CollectionsPopUpView, Framework::APopUpView>;
    // The collection's id and the item the player picked.
    using ItemSelected = std::function<Rx::Observable<Rx::Unit>(const std::string&, const Api::CollectionItem&)>;
    virtual void DoOnOpen() = 0;
    virtual void SetWildEggSelection(Api::CollectionItemRarity rarity, ItemSelected onItemSelectedAsync) = 0;
};

class CollectionImageLookupPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<CollectionImageLookupPopupView, Framework::APopUpView>;
    virtual void SetData(std::shared_ptr<Engine::Sprite> image) = 0;
};

class CollectionsRewardPopUpView : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<CollectionsRewardPopUpView, Framework::ARewardPopUpView>;
    virtual void SetData(const Api::CollectionRewardData& data) = 0;
    virtual void SetData(const Api::CollectionItemRewardData& data) = 0;
    virtual void SetPayout(const std::vector<Api::RewardItem>& payout) = 0;
};

class EggsFullIncubatorPopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<EggsFullIncubatorPopUpView, Framework::APopUpView>;
    virtual void SetData(const Api::Egg& egg) = 0;
};

class EggsIncubatorIntroPopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<EggsIncubatorIntroPopUpView, Framework::APopUpView>;
    virtual void SetData(bool firstTime) = 0;
};

class EggsOpeningPopUpView : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<EggsOpeningPopUpView, Framework::ARewardPopUpView>;
    virtual void SetData(const Api::BonusReward& bonusReward) = 0;
    virtual void SetPayout(const std::vector<Api::RewardItem>& payout) = 0;
};

class WildEggConfirmationPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<WildEggConfirmationPopupView, Framework::APopUpView>;
    virtual void SetData(std::shared_ptr<const SpriteItemData> spriteItemData,
                         const Api::CollectionItem& item, Api::CollectionItemRarity rarity,
                         std::shared_ptr<const CollectionData> collectionData) = 0;
};

class WildEggReceivingPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<WildEggReceivingPopupView, Framework::APopUpView>;
    virtual void SetData(const Api::BonusReward& rewardData) = 0;
};

// Prepared by its caller's action.
class MomentsAlbumPopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<MomentsAlbumPopUpView, Framework::APopUpView>;
};

class MomentsIntroPopUpView : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<MomentsIntroPopUpView, Framework::ARewardPopUpView>;
};

class MomentsPackRewardPopup : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<MomentsPackRewardPopup, Framework::ARewardPopUpView>;
    virtual void SetData(const Api::PackReward& packReward,
                         const Api::MomentsPackPurchaseRewardData* purchaseRewardData, bool isWelcomePack,
                         bool isLast) = 0;
};

class MomentsSetCompletePopup : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<MomentsSetCompletePopup, Framework::ARewardPopUpView>;
    virtual void SetData(const std::string& setId, const std::string& albumId,
                         const std::vector<Api::RewardItem>& payout) = 0;
};

class MomentsAlbumCompletePopup : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<MomentsAlbumCompletePopup, Framework::ARewardPopUpView>;
    virtual void SetData(const std::string& albumId) = 0;
    virtual void SetPayout(const std::vector<Api::RewardItem>& payout) = 0;
};

}  // namespace Tovak::Application
