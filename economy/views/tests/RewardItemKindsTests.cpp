// The reward tiles for the collections' rewards, the unlockable frame, the formatted experience and the
// power-ups' ribbon, on the generic reward pop-up; the level-up panel's unlocked gift.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/testing/AppLogCapture.h"
#include "economy/contracts/popups/RewardView.h"
#include "economy/contracts/popups/UnlockableRewardItemView.h"
#include "economy/views/EconomyTemplates.h"
#include "economy/views/popups/FeatureRewardPopUpTemplates.h"
#include "economy/views/popups/GenericRewardPopUpView.h"
#include "economy/views/popups/LevelUpPopupView.h"
#include "economy/views/popups/UnlockableRewardView.h"
#include "economy/views/tests/RewardViewsFixture.h"
#include "framework/assets/GiftCollection.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/views/gifts/GiftTemplates.h"

namespace Tovak::Application::Views {
namespace {

using Testing::Item;
using ::testing::ElementsAre;
using Items = std::vector<Api::RewardItem>;

// Members are initialised in the order they are declared, and each one needs those above it: the
// fixture's binding reads unlockables, the view is made by the fixture, and rewards refers into
// the view. Reordering them would use a member before it exists.
struct GenericPopUp {
    std::shared_ptr<Framework::FakeUnlockablesService> unlockables =
        std::make_shared<Framework::FakeUnlockablesService>();
    // The binding captures this and reads the shared pointer when the fixture runs it. The test
    // and the container then hold the same fake, so frames added to it later in a test are seen by
    // the views.
    Testing::RewardViewsFixture f{[this](Di::Container& c) {
        c.Bind<Framework::IUnlockablesService>().FromInstance(
            std::static_pointer_cast<Framework::IUnlockablesService>(unlockables));
    }};
    GenericRewardPopUpView& view =
        f.Make<GenericRewardPopUpView>(Testing::RewardViewsFixture::Registered(EconomyTemplates::GenericRewardPopUp));
    RewardView& rewards = *view._rewardView;

    // Looks through the row's own tiles by object name, hidden ones included, and returns the
    // first match. A missing tile throws with its name, so callers can use the reference without a
    // check.
    ARewardItemView& Tile(const std::string& name) const {
        for (const Engine::Ref<ARewardItemView>& tile : rewards._rewardItemViews) {
            if (tile->Object().Name() == name) {
                return *tile;
            }
        }
        throw std::logic_error("no tile " + name);
    }
    // The tile's rarity pictures that show.
    std::vector<std::string> Showing(const std::string& tile) const {
        // The pictures are the children of the tile's IMG_Icon, one object for each rarity. The
        // list holds the names of those switched on, so a tile that shows two rarities at once
        // would give two names and fail the comparison.
        std::vector<std::string> shown;
        for (Engine::SceneObject* picture : Tile(tile).Object().Find("IMG_Icon")->Children()) {
            if (picture->ActiveSelf()) {
                shown.push_back(picture->Name());
            }
        }
        return shown;
    }
    // Gives each visible tile as its object name, a space and its amount text, such as
    // "Reward_Eggs 3", in the order of SortedViews. One comparison therefore checks visibility,
    // order and text together.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (ARewardItemView* item : rewards.SortedViews()) {
            if (item->Object().ActiveSelf()) {
                names.push_back(item->Object().Name() + " " + item->_amountLabel->Text());
            }
        }
        return names;
    }
};

// Copies the entries one for one in the given order, without merging equal items, so any summing
// seen in the tiles is done by the view. Type and unlockables stay unset; a test that needs an
// unlockable adds it afterwards.
Api::BonusReward Reward(const Items& payout) {
    Api::BonusReward reward;
    for (const Api::RewardItem& item : payout) {
        *reward.add_payout() = item;
    }
    return reward;
}

TEST(RewardItemKinds, EggsAndPacksShowTheirSumAndTheirHighestRarityAndExperienceIsFormatted) {
    struct Case {
        const char* name;
        Items payout;
        std::vector<std::string> shown;
        std::vector<std::string> eggs;
        std::vector<std::string> packs;
    };
    // Amounts add up across rarities while the picture follows the highest one: 2 plain and 1 gold
    // egg read 3 under the gold picture, though plain eggs are more numerous. Experience reads
    // "+40" here, where the bonus pop-up's tile shows a bare 40. In the last case eggs and packs
    // fill separate tiles and do not affect each other.
    const Case cases[] = {
        {"plain and gold eggs",
         {Item(Api::EggsPlain, 2), Item(Api::EggsGold, 1), Item(Api::Xp, 40)},
         {"Reward_Xp +40", "Reward_Eggs 3"}, {"IMG_EggsGold"}, {}},
        {"common and ace packs", {Item(Api::MomentsPackCommon, 1), Item(Api::MomentsPackAce, 2)},
         {"Reward_Packs 3"}, {}, {"IMG_MomentsPackAce"}},
        {"a silver egg and a gold pack", {Item(Api::EggsSilver, 1), Item(Api::MomentsPackGold, 1)},
         {"Reward_Eggs 1", "Reward_Packs 1"}, {"IMG_EggsSilver"}, {"IMG_MomentsPackGold"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenericPopUp p;
        // The pop-up is never opened in this test; setting the data alone must fill the tiles.
        p.view.SetData(Reward(c.payout));
        EXPECT_EQ(p.Shown(), c.shown);
        EXPECT_TRUE(p.rewards.DynamicViews().empty()) << "eggs and packs have tiles of their own";
        // An empty list means that the case has no such reward, so the picture check is skipped;
        // it does not mean that no picture may show.
        if (!c.eggs.empty()) {
            EXPECT_EQ(p.Showing("Reward_Eggs"), c.eggs);
        }
        if (!c.packs.empty()) {
            EXPECT_EQ(p.Showing("Reward_Packs"), c.packs);
        }
    }
}

TEST(RewardItemKinds, PacksCollectWithoutTokensAndThePowerUpsRibbonFollowsItsTile) {
    GenericPopUp p;
    p.view.Open();
    p.f.Frames(1);
    p.view.SetData(Reward({Item(Api::MomentsPackGold, 1), Item(Api::SingleDaubBooster, 2)}));
    bool collected = false;
    // The subscription is kept in a named variable, so it lasts to the end of the test. No frame
    // runs before the check that follows, so the flag can only be set if Collect emits while
    // subscribing.
    const Rx::Disposable collecting = p.Tile("Reward_Packs").Collect().Subscribe([&](Rx::Unit) { collected = true; });
    EXPECT_TRUE(collected) << "at once, nothing flies";
    // The reference is kept across the later SetData calls, so all three checks look at the same
    // ribbon object.
    Engine::SceneObject& ribbon = *p.Tile("Reward_PowerUps").Object().Find("IMG_Ribbon");
    EXPECT_TRUE(ribbon.ActiveSelf());
    // Coins alone leave the power-ups tile without a reward. The check reads the ribbon's own
    // active flag, so the ribbon itself has to be switched off.
    p.view.SetData(Reward({Item(Api::Coins, 10)}));
    EXPECT_FALSE(ribbon.ActiveSelf()) << "hidden with its tile";
    // A different booster from the first one, to show that the ribbon returns for the tile as a
    // whole and not for one item kind.
    p.view.SetData(Reward({Item(Api::CoinBooster, 1)}));
    EXPECT_TRUE(ribbon.ActiveSelf());
}

TEST(RewardItemKinds, TheRewardsFrameShowsInTheUnlockableTileWithItsDecoration) {
    GenericPopUp p;
    Api::BonusReward reward = Reward({Item(Api::Coins, 2500), Item(Api::EggsGold, 1), Item(Api::Frame, 1)});
    // A reference into the reward's own list. The test changes this message further down and hands
    // its address to the row, so the reward has to stay alive and get no further unlockables until
    // then.
    Api::Unlockable& frame = *reward.add_unlockables();
    frame.set_type(Api::UnlockableType::frame);
    frame.set_id(7);
    std::shared_ptr<Engine::Sprite> picture = Engine::DrawnSprites::Find("UI/Ring");
    // The fake finds the picture by a pair that ends in the frame's id, and the decoration by the
    // id with a flag. Only id 7 is entered in either map, which is what leaves frame 8 without a
    // decoration below.
    p.unlockables->frames[{1500, 7}] = Framework::AvatarFrame{picture};
    p.unlockables->templates[{7, true}] = Engine::SceneTemplate::Build("Sparkles", [](Engine::SceneObject&) {});
    // The capture has to start before SetData, as a line logged while the tiles are filled would
    // otherwise be missed.
    Application::Testing::AppLogCapture log;
    p.view.SetData(reward);
    // The cast is unchecked: it relies on the template placing an UnlockableRewardItemView in this
    // slot.
    auto& tile = static_cast<UnlockableRewardItemView&>(*p.rewards._unlockableRewardItemView);
    EXPECT_TRUE(tile.Object().ActiveSelf());
    EXPECT_EQ(tile.ItemId(), Api::Frame);
    EXPECT_EQ(tile._unlockableId, 7);
    EXPECT_EQ(tile._icon->Sprite(), picture);
    ASSERT_NE(tile.Decoration(), nullptr);
    // The decoration hangs below the icon's object, so it moves and scales with the picture.
    EXPECT_EQ(tile.Decoration()->Parent(), &tile._icon->Object());
    // Coins and eggs have tiles of their own and the frame goes to the unlockable tile, so nothing
    // is left to need a dynamic one.
    EXPECT_TRUE(p.rewards.DynamicViews().empty());
    EXPECT_FALSE(log.HasLineContaining("unrepresented")) << "the frame is the unlockable tile's";
    p.view.Open();
    p.f.Run(0.6);
    p.f.Shoot("generic-reward-frame-eggs");
    // A second frame replaces the decoration; none hides the tile.
    Engine::SceneObject* first = tile.Decoration();
    // The same message now names frame 8, and SetUnlockable is called on the row directly, without
    // going through the pop-up's SetData again.
    frame.set_id(8);
    p.rewards.SetUnlockable(&frame);
    p.f.Frames(1);
    EXPECT_EQ(tile.Decoration(), nullptr) << "frame 8 has no decoration, and frame 7's went";
    // Only the saved pointer is compared. The object behind it is not touched, as it may be gone
    // once the decoration is replaced.
    EXPECT_NE(first, nullptr);
    p.rewards.SetUnlockable(nullptr);
    EXPECT_FALSE(tile.Object().ActiveSelf());
}

// The level-up panel's gift: its object by the gift collection, loaded by address.
struct LevelUpWithGifts {
    // Declared before the fixture, whose binding reads it during construction. The asset system
    // further down likewise needs the fixture's loop and the type registry first.
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    Testing::RewardViewsFixture f{[this](Di::Container& c) {
        c.Bind<IPlayerViewModel>().FromInstance(std::static_pointer_cast<IPlayerViewModel>(player));
    }};
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{f.tokens.driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    std::shared_ptr<Framework::GiftCollection> gifts;
    LevelUpPopupView* view = nullptr;

    LevelUpWithGifts() {
        // The live room's drawn gifts, as the game registers them.
        GiftTemplates::AddTemplates(*catalog);
        assets.AddCatalog(catalog);
        // The collection is kept here and also handed to the template, so a test that clears its
        // entries changes what the open panel can find.
        gifts = GiftTemplates::BuildGiftCollection();
        view = &f.Make<LevelUpPopupView>(FeatureRewardPopUpTemplates::BuildLevelUpPopUp(gifts));
    }
};

Api::UnlockableContentItem Unlocked(Api::ItemId item) {
    Api::UnlockableContentItem unlocked;
    unlocked.set_item(item);
    unlocked.set_is_locked(true);
    return unlocked;
}

TEST(LevelUpPopupView, AnUnlockedGiftShowsItsObjectFromTheGiftCollectionAndAnUnknownOneIsLogged) {
    LevelUpWithGifts x;
    Application::Testing::AppLogCapture log;
    x.view->SetLevelFromTo(14, 15);
    x.view->SetPayout({Item(Api::Coins, 3000)}, {Unlocked(Api::HeartGift)});
    x.view->Open();
    x.f.Run(0.8);
    UnlockableRewardView& panel = *x.view->_unlockContentPanel;
    // Stops before the parent is read through the pointer if the gift has not appeared after 0.8
    // s.
    ASSERT_NE(panel.Gift(), nullptr);
    EXPECT_EQ(panel.Gift()->Parent(), &panel._giftContainer->Object());
    EXPECT_TRUE(panel._giftTitle->ActiveSelf());
    x.f.Run(1.5);
    x.f.Shoot("level-up-gift");

    // A gift the collection does not carry.
    x.gifts->_entryItems.clear();
    x.view->SetPayout({Item(Api::Coins, 3000)}, {Unlocked(Api::CatGift)});
    x.f.Run(0.2);
    // The failed lookup must leave no gift at all; keeping the heart would show the wrong reward.
    EXPECT_EQ(panel.Gift(), nullptr) << "the panel went down and let the heart go";
    EXPECT_TRUE(log.HasLineContaining("Unsupported Gift: 'CatGift'."));
}

}  // namespace
}  // namespace Tovak::Application::Views
