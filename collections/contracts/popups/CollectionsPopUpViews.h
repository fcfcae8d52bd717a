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
class MomentsAlbumResponse;
class MomentsPackPurchaseRewardData;
class MomentsSet;
class PackReward;
class RewardItem;
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneTemplate;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class MomentsAlbum;
struct CollectionData;
struct SpriteItemData;

// The collections', eggs' and moments' pop-ups that the overlay pop-ups fill before they open; the views
// land with those features.

class CollectionsPopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<CollectionsPopUpView, Framework::APopUpView>;
    // The collection's id and the item the player picked.
    using ItemSelected =
        std::function<Rx::Observable<Rx::Unit>(const std::string&, const Api::CollectionItem&)>;
    virtual void DoOnOpen() = 0;
    // Turns the album to one rarity's page (the album opened for a catch shows the catch's rarity).
    virtual void ShowRarityPage(Api::CollectionItemRarity rarity) = 0;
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

// The moments album pop-up as the album loader drives it; prepared by the loader's action before it opens.
class AMomentsAlbumPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<AMomentsAlbumPopupView, Framework::APopUpView>;
    // The active album, or none when the player has none; `isLobby` when opened from the lobby.
    virtual void SetData(std::shared_ptr<MomentsAlbum> album, bool isLobby) = 0;
    // A past album over the album pop-up, with its title art (or none).
    virtual void ShowPastAlbum(std::shared_ptr<Api::MomentsAlbumResponse> album,
                               std::shared_ptr<Engine::SceneTemplate> title) = 0;
    virtual void SetTitle(std::shared_ptr<Engine::SceneTemplate> albumTitle) = 0;
};

// A moments set pop-up as the album drives it; `isPast` for a set of a past album.
class AMomentsPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<AMomentsPopupView, Framework::APopUpView>;
    virtual void SetData(const Api::MomentsSet* setData, bool isPast) = 0;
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
    // What the pop-up leads into once it is closed or confirmed, asked then: a stream that yields when that
    // has ended (the album the player asked for, when it closes), so that the pop-up's showing ends only
    // after it; none by default. The stream holds nothing of the pop-up, which goes with its close.
    virtual Rx::Observable<Rx::Unit> LeadsInto() { return Rx::Observable<>::ReturnUnit(); }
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
