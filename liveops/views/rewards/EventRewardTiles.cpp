/*
 * Builds a reward row once, with empty slots and hidden tiles, for SortedCompositeRewardView to
 * fill at each payout. The tiles start as children of the row, not of the slots; the view's
 * SetPayout later moves the ones with an amount into the slots from the left. The order in which
 * slots and tiles are registered here is therefore the order on screen.
 */
#include "liveops/views/rewards/EventRewardTiles.h"

#include <string>

#include "framework/assets/DefaultAssetCollections.h"
#include "framework/ui/ViewKit.h"
#include "liveops/views/rewards/SortedRewardViews.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::EventRewardTiles {
namespace {

namespace Kit = Framework::ViewKit;

constexpr float Gap = 16;

// View has to offer _itemId, _amountLabel and _animationStart, which are wired here to the tile's
// own children. The tile is left inactive, so nothing shows before a payout.
template <class View>
View& AddTile(Engine::SceneObject& parent, const std::string& name, Api::ItemId item) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(name);
    rect.SetSizeDelta({TileWidth, TileHeight});
    Kit::AddImage(rect, "UI/Panel", Engine::Color(1, 1, 1, 0.12f)).SetRaycastTarget(false);
    Engine::RectTransform& icon = Kit::PlaceFromTop(rect.Object(), "IMG_Icon", {0, 14}, {130, 130});
    Engine::Image& image = Kit::AddImage(icon, Framework::DefaultAssetCollections::DrawItemIcon(item),
                                         Engine::Color::White(), Engine::ImageType::Simple);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    // The icon covers 14 to 144 from the top, so the label starts at 148 and ends at 202, inside
    // the tile's 210.
    Engine::RectTransform& amount =
        Kit::PlaceFromTop(rect.Object(), "TMP_Amount", {0, 148}, {TileWidth - 10, 54});
    auto& view = rect.Object().AddComponent<View>();
    view._itemId = item;
    view._amountLabel = &Kit::AddLabel(amount, "0", 42, Kit::Palette::Gold);
    view._animationStart = &icon;
    rect.Object().SetActive(false);
    return view;
}

}  // namespace

SortedCompositeRewardView& BuildRow(Engine::SceneObject& parent, Engine::Vector2 at, int slots) {
    // Gaps lie only between slots: 3 slots take 3 * 190 + 2 * 16 = 602. At least one slot is
    // expected.
    const float width = slots * TileWidth + (slots - 1) * Gap;
    Engine::RectTransform& row = Kit::PlaceFromTop(parent, "GRP_Rewards", at, {width, TileHeight});
    auto& view = row.Object().AddComponent<SortedCompositeRewardView>();
    // The slots stand side by side, the used ones centred on the row.
    Engine::RectTransform& slotsRect = row.Object().CreateChild<Engine::RectTransform>("GRP_Slots");
    slotsRect.SetAnchors({0, 0}, {1, 1});
    slotsRect.SetSizeDelta({0, 0});
    auto& layout = slotsRect.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(Gap);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The layout may neither resize nor stretch the slots, so each keeps the tile's size and the
    // active ones stay together in the middle.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    for (int i = 0; i < slots; ++i) {
        auto& slot = slotsRect.Object().CreateChild<Engine::RectTransform>("Slot_" + std::to_string(i));
        slot.SetSizeDelta({TileWidth, TileHeight});
        view._rewardItemContainers.emplace_back(&slot.Object());
    }
    // Each tile goes into two lists: its group's, which decides the layout, and the full one. Five
    // general tiles plus at most two single boosters make 7 the most slots a payout can need.
    for (Api::ItemId item : {Api::Coins, Api::BingoCredits, Api::Xp, Api::Pack, Api::LuckyCoins}) {
        auto& tile = AddTile<RewardItemView>(row.Object(), "Reward_" + Api::ItemId_Name(item), item);
        view._generalRewardItemViews.emplace_back(&tile);
        view._rewardItemViews.emplace_back(&tile);
    }
    for (Api::ItemId item : {Api::CoinBooster, Api::DoubleDaubBooster, Api::InstantWinBooster,
                             Api::SingleDaubBooster, Api::TripleDaubBooster}) {
        auto& tile = AddTile<RewardItemView>(row.Object(), "Reward_" + Api::ItemId_Name(item), item);
        view._boosterRewardItemViews.emplace_back(&tile);
        view._rewardItemViews.emplace_back(&tile);
    }
    // The booster given here only supplies the icon and the id, as BoostersRewardItemView matches
    // every booster. The tile stays out of the booster list, where it would count as one more
    // booster.
    auto& all = AddTile<BoostersRewardItemView>(row.Object(), "Reward_PowerUps", Api::TripleDaubBooster);
    view._compositeBoosterRewardItemView = &all;
    view._rewardItemViews.emplace_back(&all);
    return view;
}

}  // namespace Tovak::Application::Views::EventRewardTiles
