/*
 * Builds the album pop-up's object tree in code and returns it as a template. Build lays the parts
 * out from the top down on one panel and stores the labels, tabs, list adapter and panels that the
 * view works with in the view's fields; Counter, Tab, BuildRow and RewardLine make the repeated
 * pieces. What depends on state, such as the lock, the wild-egg panel and a row's marks, is made
 * hidden with its place already reserved. Texts and counts start as blanks or zeros, since no
 * collection data is read here.
 */
#include "collections/views/CollectionsAlbumTemplate.h"

#include <string>
#include <utility>

#include "collections/contracts/views/CollectionsViewAddresses.h"
#include "collections/contracts/views/WildEggPanelHolder.h"
#include "collections/views/CollectionListAdapter.h"
#include "collections/views/CollectionRarityLook.h"
#include "collections/views/CollectionsPopUpView.h"
#include "collections/views/CollectionsViewKit.h"
#include "economy/contracts/popups/RewardItemView.h"
#include "economy/contracts/popups/RewardView.h"
#include "framework/assets/AddressableViews.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::CollectionsAlbumTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;
using namespace CollectionsViewKit;

// The vertical places add up by hand: counters 96 to 246, tabs 272 to 372, list 400 to 1480, egg
// panels 1510 to 1720, which leaves 40 of the 1760. A change to one height has to be carried
// through to those below it.
constexpr float Width = 1000;
constexpr float Height = 1760;
constexpr float ListTop = 400;
constexpr float ListHeight = 1080;
constexpr float RowWidth = 940;
// With the list's padding of 10 and spacing of 20, two rows end at 10 + 500 + 20 + 500 = 1030 and
// a third starts at 1050, so its top 30 shows within 1080 and hints that the list scrolls.
constexpr float RowHeight = 500;

// Returns the number's label, not the box, because that is the part the view rewrites. Boxes 290
// wide set 310 apart leave gaps of 20.
Engine::Label& Counter(SceneObject& panel, const char* name, const char* caption, float x, Color color) {
    RectTransform& box = Kit::PlaceFromTop(panel, name, {x, 96}, {290, 150});
    Kit::AddImage(box, "UI/Panel", Color(1, 1, 1, 0.08f)).SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(box.Object(), "TMP_Caption", {0, 12}, {270, 50}), caption, 34,
                  Kit::Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(false);
    Engine::Label& count =
        Kit::AddLabel(Kit::PlaceFromTop(box.Object(), "TMP_Count", {0, 62}, {270, 76}), "0", 64, color);
    count.SetWordWrapping(false);
    return count;
}

// The tab has two faces: the dim one is always there and takes the press, while the one in the
// rarity's colour lies over it and is the toggle's on graphic.
Engine::Toggle& Tab(SceneObject& panel, Engine::ToggleGroup& group, const char* name, const char* text,
                    float x, Api::CollectionItemRarity rarity) {
    RectTransform& rect = Kit::PlaceFromTop(panel, name, {x, 272}, {290, 100});
    Engine::Image& face = Kit::AddImage(rect, "UI/Button", Color(1, 1, 1, 0.12f));
    RectTransform& on = Stretched(rect.Object(), "IMG_On");
    Engine::Image& onFace = Kit::AddImage(on, "UI/Button", CollectionRarityLook::ColorOf(rarity));
    // The coloured face covers the whole tab, so it must let presses through to the face below.
    onFace.SetRaycastTarget(false);
    Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Label", 20), text, 44, Color::White())
        .SetWordWrapping(false);
    auto& toggle = rect.Object().AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&face);
    toggle.SetGraphic(&onFace);
    toggle.SetGroup(&group);
    // Each tab starts off, without raising a change event while the tree is still being built;
    // Build selects no tab.
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

// The set's reward in small tiles: each item's picture with its amount beside it.
void RewardLine(RewardView& view, SceneObject& line) {
    // Three tiles of 200 with two gaps of 14 take 628 of the 640. The row ends at 24 + 640 = 664,
    // clear of the look-up button, which starts at 940 - 20 - 220 = 700.
    RectTransform& row = Kit::Place(line, "GRP_Reward", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {640, 70});
    auto& layout = row.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(14);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    // With control and expansion off, the group only positions the tiles and each keeps the size
    // set on it below.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    for (Api::ItemId item : {Api::Coins, Api::BingoCredits, Api::Xp}) {
        auto& tile = row.Object().CreateChild<RectTransform>("Reward_" + Api::ItemId_Name(item));
        tile.SetSizeDelta({200, 70});
        Kit::AddImage(tile, "UI/Button", Color(1, 1, 1, 0.10f)).SetRaycastTarget(false);
        RectTransform& icon =
            Kit::Place(tile.Object(), "IMG_Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {56, 56});
        Kit::AddImage(icon, Framework::DefaultAssetCollections::DrawItemIcon(item), Color::White(),
                      Engine::ImageType::Simple)
            .SetRaycastTarget(false);
        RectTransform& amount =
            Kit::Place(tile.Object(), "TMP_Amount", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {70, 0}, {124, 56});
        // The item id ties the tile to its reward item, and the list in RewardView is how the tile
        // is reached later, so a new item needs both. The tile stays hidden until it is switched
        // on.
        auto& itemView = tile.Object().AddComponent<RewardItemView>();
        itemView._itemId = item;
        itemView._amountLabel = &Kit::AddLabel(amount, "0", 36, Kit::Palette::Gold, Engine::FontStyle::Bold,
                                               Engine::TextAlignment::Left);
        tile.Object().SetActive(false);
        view._rewardItemViews.emplace_back(&itemView);
    }
}

RectTransform& BuildRow(SceneObject& parent) {
    RectTransform& row = parent.CreateChild<RectTransform>("SetRow");
    row.SetAnchors({0.5f, 1}, {0.5f, 1});
    row.SetPivot({0.5f, 1});
    row.SetSizeDelta({RowWidth, RowHeight});
    RectTransform& bg = Stretched(row.Object(), "bg");
    Kit::AddImage(bg, "UI/Panel", Color(1, 1, 1, 0.07f)).SetRaycastTarget(false);
    // Only silver and gold have a tint; with both hidden the row shows the bare background, which
    // is the plain look.
    for (auto [name, rarity] :
         {std::pair{"bg_silver", Api::rarity_silver}, std::pair{"bg_gold", Api::rarity_gold}}) {
        const Color look = CollectionRarityLook::ColorOf(rarity);
        RectTransform& tint = Stretched(bg.Object(), name);
        Kit::AddImage(tint, "UI/Frame", look).SetRaycastTarget(false);
        tint.Object().SetActive(false);
    }
    Kit::AddLabel(Kit::Place(row.Object(), "TMP_Name", {0, 1}, {0, 1}, {0, 1}, {28, -16}, {560, 64}), "", 46,
                  Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left)
        .SetWordWrapping(false);
    // Hung from the right edge, the mark starts at 940 - 24 - 300 = 616, past the name's end at 28
    // + 560 = 588.
    RectTransform& completed =
        Kit::Place(row.Object(), "Completed", {1, 1}, {1, 1}, {1, 1}, {-24, -18}, {300, 60});
    Kit::AddImage(completed, "UI/Button", Kit::Palette::Green).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Inset(completed.Object(), "TMP_Label", 10), "COMPLETED \u2714", 32, Color::White())
        .SetWordWrapping(false);
    completed.Object().SetActive(false);
    Kit::Place(row.Object(), "frame", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -96}, {RowWidth - 40, 280});
    // Lies over the frame: its centre is 240 below the row's top, the frame's 236.
    RectTransform& loader =
        Kit::Place(row.Object(), "LoaderState", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {400, 70});
    Kit::AddLabel(loader, "Loading...", 40, Kit::Palette::Soft, Engine::FontStyle::Normal);
    loader.Object().SetActive(false);
    // Anchored to both bottom corners, so its width of 0 means no difference from the row's width.
    RectTransform& line =
        Kit::Place(row.Object(), "line_bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 90});
    auto& reward = row.Object().AddComponent<RewardView>();
    RewardLine(reward, line.Object());
    // The holder stays active and keeps the place; only the button inside it is hidden.
    RectTransform& holder =
        Kit::Place(line.Object(), "BTN_Holder", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {220, 76});
    RectTransform& lookup = Stretched(holder.Object(), "BTN_LookupImage");
    Engine::Image& face = Kit::AddImage(lookup, "UI/Button", Kit::Palette::Blue);
    Kit::AddLabel(Kit::Inset(lookup.Object(), "TMP_Label", 10), "VIEW", 38, Color::White())
        .SetWordWrapping(false);
    lookup.Object().AddComponent<Engine::Button>().SetTargetGraphic(&face);
    lookup.Object().SetActive(false);
    // The pattern itself must not show in the list, as it is a child of the list object.
    row.Object().SetActive(false);
    return row;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("CollectionsPopUp");
    SceneObject& root = made->Root();
    SceneObject& panel = Frame(root, Width, Height, -30);
    auto& view = root.AddComponent<CollectionsPopUpView>();

    Band(panel, "COLLECTIONS", 100);

    view._neverSeen = &Counter(panel, "GRP_NeverSeen", "NEVER SEEN", -310, Kit::Palette::Soft);
    view._seen = &Counter(panel, "GRP_Seen", "SEEN", 0, Color::FromBytes(0x4F, 0xC3, 0xF7));
    view._collected = &Counter(panel, "GRP_Collected", "CAUGHT", 310, Kit::Palette::Gold);

    // One group shared by the three tabs makes them exclusive: turning one on turns the others
    // off.
    auto& group = panel.AddComponent<Engine::ToggleGroup>();
    view._togglePlain = &Tab(panel, group, "TGL_Plain", "PLAIN", -310, Api::rarity_plain);
    view._toggleSilver = &Tab(panel, group, "TGL_Silver", "SILVER", 0, Api::rarity_silver);
    view._toggleGold = &Tab(panel, group, "TGL_Gold", "GOLD", 310, Api::rarity_gold);

    // 20 wider than a row, which the left and right padding of 10 uses up exactly.
    RectTransform& listRect = Kit::PlaceFromTop(panel, "GRP_List", {0, ListTop}, {RowWidth + 20, ListHeight});
    SceneObject& list = listRect.Object();
    RectTransform& content = list.CreateChild<RectTransform>("Content");
    // Clips the rows to the list's rectangle while the content moves under it.
    list.AddComponent<Engine::RectMask2D>();
    list.AddComponent<Engine::ScrollRect>().SetContent(&content);
    Framework::ListParams params;
    params.itemPrefab = &BuildRow(list);
    params.padding = {10, 10, 10, 10};
    params.spacing = 20;
    // Takes the same constant as the pattern row, so the size the list assumes and the size built
    // stay equal.
    params.defaultItemSize = RowHeight;
    params.recycleBinCapacity = 2;
    view._collectionListAdapter = &list.AddComponent<CollectionListAdapter>(params);

    // Has the list's exact rectangle and is made after it, so it draws on top.
    RectTransform& lock = Kit::PlaceFromTop(panel, "GRP_Lock", {0, ListTop}, {RowWidth + 20, ListHeight});
    // Unlike the decorative images, this one keeps its raycast target, so presses stop here and do
    // not reach the rows underneath.
    Kit::AddImage(lock, "UI/Panel", Color(0.05f, 0.02f, 0.12f, 0.85f));
    RectTransform& padlock = Kit::PlaceFromTop(lock.Object(), "IMG_Lock", {0, 380}, {360, 120});
    Kit::AddImage(padlock, "UI/Button", Kit::Palette::Purple).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Inset(padlock.Object(), "TMP_Glyph", 20), "LOCKED", 60, Color::White())
        .SetWordWrapping(false);
    Engine::Label& lockText = Kit::AddLabel(
        Kit::PlaceFromTop(lock.Object(), "TMP_LockText", {0, 580}, {800, 140}), "", 50, Kit::Palette::Gold);
    Engine::LayoutIntent::Declare(lock.Object(), Engine::LayoutIntent::LiesOver,
                                  "the lock lies over the sets it keeps from the player");
    view._lockPanel = &lock.Object();
    view._lockText = &lockText;
    lock.Object().SetActive(false);

    // The incubator's holder: the eggs' panel loads into it, with a line until it has.
    RectTransform& incubator =
        Kit::PlaceFromTop(panel, "GRP_EggIncubator", {0, ListTop + ListHeight + 30}, {RowWidth, 210});
    RectTransform& incubatorLoading = Kit::Inset(incubator.Object(), "TMP_Loading", 28);
    Kit::AddLabel(incubatorLoading, "INCUBATOR", 44, Kit::Palette::Gold, Engine::FontStyle::Bold,
                  Engine::TextAlignment::Left)
        .SetWordWrapping(false);
    auto& incubatorPanel = incubator.Object().AddComponent<Framework::AddressableObjectView>();
    incubatorPanel._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(CollectionsViewAddresses::EggIncubatorPanel);
    incubatorPanel._loadingView = &incubatorLoading.Object();
    view._panelEggIncubator = &incubator.Object();

    // Shares the incubator's rectangle, 400 + 1080 + 30 = 1510 from the top, so the two are meant
    // to be shown in turn; the incubator is the one active at the start.
    RectTransform& wildEgg =
        Kit::PlaceFromTop(panel, "GRP_WildEgg", {0, ListTop + ListHeight + 30}, {RowWidth, 210});
    Kit::AddImage(wildEgg, "UI/Panel", Color(1, 1, 1, 0.08f)).SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(wildEgg.Object(), "TMP_Title", {0, 24}, {RowWidth - 40, 64}), "WILD EGG",
                  48, Kit::Palette::Gold)
        .SetWordWrapping(false);
    Kit::AddLabel(Kit::PlaceFromTop(wildEgg.Object(), "TMP_Hint", {0, 100}, {RowWidth - 40, 80}),
                  "Tap the animal your wild egg will hatch", 36, Kit::Palette::Soft,
                  Engine::FontStyle::Normal);
    // The eggs' panel loads into it, with the wild egg being picked.
    wildEgg.Object().AddComponent<WildEggPanelHolder>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(CollectionsViewAddresses::WildEggPanel);
    view._panelWildEgg = &wildEgg.Object();
    wildEgg.Object().SetActive(false);

    view._closeButton = &CloseButton(panel, Width);

    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

}  // namespace Tovak::Application::Views::CollectionsAlbumTemplate
