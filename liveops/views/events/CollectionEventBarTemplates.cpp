/*
 * Builds the scene templates of the two collection event bars, alone or side by side, out of drawn
 * shapes and no prefab. BuildBar makes the parts both bars share and wires each into the view's
 * reference fields, and AddItemImage then adds the picture that only the item bar has. Parts that
 * depend on the event, such as the reward tiles, the gift box, the loading ring and the item
 * picture, start inactive and wait for a view to show them. AddItemImage needs a root that
 * BuildBar has already filled.
 */
#include "liveops/views/events/CollectionEventBarTemplates.h"

#include <string>

#include "economy/contracts/popups/UnlockableRewardItemView.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "liveops/views/events/CollectionEventBarView.h"
#include "liveops/views/events/EventBarTokenTargetView.h"
#include "liveops/views/events/EventWidgetTemplates.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::CollectionEventBarTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

constexpr float Disc = 150;
constexpr float Tile = 150;
constexpr float BarsSpacing = 20;

// A reward tile: the item's picture and its amount.
template <class View>
View& AddTile(Engine::SceneObject& parent, const std::string& name, Api::ItemId item) {
    // The picture starts 8 below the tile's top and is 96 high, so it ends at 104, where the
    // amount begins. The amount's 40 units end at 144 and leave 6 free at the foot of the 150
    // tile.
    RectTransform& rect = Kit::Centred(parent, name, {Tile, Tile});
    Kit::AddImage(rect, "UI/Panel", Color(1, 1, 1, 0.14f)).SetRaycastTarget(false);
    RectTransform& icon = Kit::PlaceFromTop(rect.Object(), "IMG_Icon", {0, 8}, {96, 96});
    Engine::Image& image = Kit::AddImage(icon, Framework::DefaultAssetCollections::DrawItemIcon(item),
                                         Color::White(), Engine::ImageType::Simple);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    auto& view = rect.Object().AddComponent<View>();
    view._itemId = item;
    view._icon = &image;
    view._amountLabel =
        &Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Amount", {0, 104}, {Tile - 10, 40}), "", 32,
                       Kit::Palette::Gold);
    // The picture, not the whole tile, is handed over as the animation's start.
    view._animationStart = &icon;
    rect.Object().SetActive(false);
    return view;
}

// The bar's parts on the root, which is a bar's size.
template <class View>
View& BuildBar(Engine::SceneObject& root) {
    // The cast needs a root made with a RectTransform, as each caller here does.
    root.TransformAs<RectTransform>().SetSizeDelta({BarWidth, BarHeight});
    Engine::Image& face =
        Kit::AddImage(root.TransformAs<RectTransform>(), "UI/Panel", Color(0.1f, 0.04f, 0.22f, 0.94f));
    View& view = root.AddComponent<View>();
    auto& button = root.AddComponent<Engine::Button>();
    // The whole face answers the tap. The pictures laid over it below switch their raycast target
    // off, so a tap on the disc or the gift box still reaches this button.
    button.SetTargetGraphic(&face);
    view._openPopupButton = &button;

    // Anchored to the middle of the left edge: the disc covers 16 to 166 of the bar's 1000 units
    // in width and leaves (180 - 150) / 2 = 15 units above and below.
    RectTransform& rim = Kit::Place(root, "IMG_Disc", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {Disc, Disc});
    Kit::AddImage(rim, "UI/Circle", Kit::Palette::Gold, Engine::ImageType::Simple).SetRaycastTarget(false);
    auto& tokens = rim.Object().AddComponent<EventBarTokenTargetView>();
    // The default landing place for flying tokens is the disc itself; AddItemImage moves it for
    // the item bar.
    tokens._target = &rim;
    view._tokenTarget = &tokens;
    RectTransform& picture = Kit::Centred(rim.Object(), "RAW_Icon", {Disc - 30, Disc - 30});
    auto& raw = picture.Object().AddComponent<Engine::RawImage>();
    raw.SetRaycastTarget(false);
    // A stand-by picture until the event's own texture arrives. If the star is not found, the
    // image simply starts without a texture.
    if (auto star = Engine::DrawnSprites::Find("Icons/Star")) {
        raw.SetTexture(star->Texture());
    }
    view._iconImage = &raw;
    RectTransform& loading = Kit::Centred(rim.Object(), "GRP_Loading", {70, 70});
    Kit::AddImage(loading, "UI/Ring", Kit::Palette::Soft, Engine::ImageType::Simple).SetRaycastTarget(false);
    loading.Object().SetActive(false);
    view._loading = &loading.Object();

    // Hangs from the bar's top left corner: 270 to 570 across, and 18 to 66 below the top edge.
    // The disc ends at 166, so the two do not touch.
    RectTransform& timerRect = Kit::Place(root, "GRP_Timer", {0, 1}, {0, 1}, {0, 1}, {270, -18}, {300, 48});
    Kit::AddImage(timerRect, "UI/Pill", Color(0, 0, 0, 0.45f)).SetRaycastTarget(false);
    Engine::Label& timerText =
        Kit::AddLabel(Kit::Inset(timerRect.Object(), "TMP_Timer", 16), "", 30, Color::White());
    // Keeps a long countdown on one line, since the pill is only 48 high.
    timerText.SetWordWrapping(false);
    auto& timer = timerRect.Object().AddComponent<EventIconTimerView>();
    timer._timerText = &timerText;
    view._eventIconTimer = &timer;
    view._progressBar = &EventWidgetTemplates::BuildIconProgressBar(root, {-30, 88}, {480, 56});

    // Item tile, unlockable tile and gift box share this one 150 square, 834 to 984 across the
    // bar. All three start inactive, and CollectionEventBarView::SetupReward decides between the
    // gift box and the tiles.
    RectTransform& reward =
        Kit::Place(root, "GRP_Reward", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {Tile, Tile});
    view._stageRewardItem = &AddTile<DynamicRewardItemView>(reward.Object(), "Reward_Item", Api::None);
    // Sits on the holder, which stays active, and not on the tile it controls, which AddTile has
    // switched off.
    auto& unlockables = reward.Object().AddComponent<RewardView>();
    unlockables._unlockableRewardItemView =
        &AddTile<UnlockableRewardItemView>(reward.Object(), "Reward_Frame", Api::Frame);
    view._stageRewardView = &unlockables;
    RectTransform& gift = Kit::Centred(reward.Object(), "IMG_Gift", {Tile, Tile});
    // Covers the full tile, with the star from 14 to 98 and the word from 100 to 140 below the
    // top.
    Kit::AddImage(gift, "UI/Panel", Kit::Palette::Pink).SetRaycastTarget(false);
    Kit::AddImage(Kit::PlaceFromTop(gift.Object(), "IMG_Star", {0, 14}, {84, 84}), "Icons/Star",
                  Kit::Palette::Gold, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(gift.Object(), "TMP_Gift", {0, 100}, {Tile - 10, 40}), "GIFT", 32,
                  Color::White());
    gift.Object().SetActive(false);
    view._stageGiftReward = &gift.Object();
    return view;
}

// The event's item over the disc's foot, shown once its picture is there.
void AddItemImage(ItemCollectionEventBarView& view, Engine::SceneObject& root) {
    // Found by name and used without a null check, so the name must match the one BuildBar gives
    // the disc.
    Engine::SceneObject& disc = *root.Find("IMG_Disc");
    // Tied to the disc's bottom right corner and pushed 10 past its right side and 6 below its
    // foot. The disc ends 15 above the bar's bottom edge, so the item ends 9 above it.
    RectTransform& item = Kit::Place(disc, "IMG_Item", {1, 0}, {1, 0}, {1, 0}, {10, -6}, {70, 70});
    Engine::Image& image = Kit::AddImage(item, "Icons/Heart", Color::White(), Engine::ImageType::Simple);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    item.Object().SetActive(false);
    view._itemIconImage = &image;
    // The items land on the item's own picture.
    view._tokenTarget->_target = &item;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildAnimalQuestBar() {
    auto source = Engine::SceneTemplate::Create<RectTransform>("AnimalQuestBar");
    BuildBar<CollectionEventBarView>(source->Root());
    return source;
}

std::shared_ptr<Engine::SceneTemplate> BuildItemCollectionBar() {
    auto source = Engine::SceneTemplate::Create<RectTransform>("ItemCollectionBar");
    // BuildBar runs while the arguments are evaluated, so the disc exists by the time AddItemImage
    // looks for it.
    AddItemImage(BuildBar<ItemCollectionEventBarView>(source->Root()), source->Root());
    return source;
}

std::shared_ptr<Engine::SceneTemplate> BuildBars() {
    auto source = Engine::SceneTemplate::Create<RectTransform>("CollectionEventBars");
    Engine::SceneObject& root = source->Root();
    auto& rect = root.TransformAs<RectTransform>();
    // Anchors at opposite corners with a zero size delta make the holder as large as its parent,
    // whatever that size is.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& layout = root.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(BarsSpacing);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The group only places the bars. Each keeps the 1000 by 180 that BuildBar sets, and without
    // forced expansion the gap stays at 20, so the pair takes 1000 + 20 + 1000 = 2020 units.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    BuildBar<CollectionEventBarView>(root.CreateChild<RectTransform>("AnimalQuestBar").Object());
    Engine::SceneObject& items = root.CreateChild<RectTransform>("ItemCollectionBar").Object();
    AddItemImage(BuildBar<ItemCollectionEventBarView>(items), items);
    return source;
}

}  // namespace Tovak::Application::Views::CollectionEventBarTemplates
