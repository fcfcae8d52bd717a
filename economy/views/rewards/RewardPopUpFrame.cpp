/*
 * Builds the parts of a reward pop-up as scene objects and wires them into the views that drive
 * them. RewardPopUpFrame::Build makes the template and its panel first; the frame's other methods
 * then add buttons and text. A reward row is made separately: PlaceRewardRow creates and sizes the
 * object, and the fill functions add tiles through AddTile and register them with the reward view
 * on that same object. The frame's raw pointers lead into the template held by `popUp`, so they
 * are good only while it lives.
 */
#include "economy/views/rewards/RewardPopUpFrame.h"

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "economy/contracts/popups/RewardView.h"
#include "economy/views/rewards/AddressableRewardItemView.h"
#include "economy/views/rewards/RewardItemIcons.h"
#include "economy/views/rewards/RewardRowFit.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "framework/ui/ViewKitPopUps.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;

constexpr Engine::Color Dim = Engine::Color(0.04f, 0.01f, 0.10f, 0.82f);
constexpr Engine::Color BandInk = Engine::Color::FromBytes(0x4A, 0x25, 0x00);
constexpr Engine::Color TileColor = Engine::Color::FromBytes(0x4B, 0x2C, 0x8A);
// PlaceRewardRow takes the row's height and centre from this too, so a change here also moves the
// rows.
constexpr Engine::Vector2 TileSize{220, 270};

// A tile: a rounded card with the item's icon on a disc and its amount below.
template <class View>
View& AddTile(Engine::SceneObject& row, std::string name, Api::ItemId icon) {
    auto& rect = row.CreateChild<Engine::RectTransform>(std::move(name));
    // The row's layout group leaves child sizes alone, so this size is both the one laid out and
    // the one RewardRowFit adds up.
    rect.SetSizeDelta(TileSize);
    Kit::AddImage(rect, "UI/Panel", TileColor);
    // The parts stack without overlapping: the icon spans 16 to 156, the amount 158 to 220 and a
    // dynamic tile's description 220 to 260 of the tile's 270.
    Engine::RectTransform& iconRect = Kit::PlaceFromTop(rect.Object(), "IMG_Icon", {0, 16}, {140, 140});
    Engine::Image& image = Kit::AddImage(iconRect, RewardItemIcon(icon), Engine::Color::White(),
                                         Engine::ImageType::Simple);
    image.SetPreserveAspect(true);
    Engine::RectTransform& amountRect = Kit::PlaceFromTop(rect.Object(), "TMP_Amount", {0, 158}, {206, 62});
    Engine::Label& amount = Kit::AddLabel(amountRect, "0", 48, Palette::Gold);
    auto& view = rect.Object().AddComponent<View>();
    view._amountLabel = &amount;
    view._animationStart = &iconRect;
    // Decided at compile time, so that a view type without an `_icon` field can still be used with
    // this template.
    if constexpr (std::is_same_v<View, DynamicRewardItemView> || std::is_same_v<View, UnlockableRewardItemView>) {
        view._icon = &image;
    }
    if constexpr (std::is_same_v<View, DynamicRewardItemView>) {
        Engine::RectTransform& descriptionRect =
            Kit::PlaceFromTop(rect.Object(), "TMP_Description", {0, 220}, {214, 40});
        // Sized so that the longest description ("Bingo Credits") keeps to one line.
        view._descriptionLabel = &Kit::AddLabel(descriptionRect, "", 26, Palette::Soft);
    }
    return view;
}

// Styles a rect that the caller has already placed and sized, so buttons on the panel and buttons
// in a row look the same.
Engine::Button& Button(Engine::RectTransform& rect, std::string text, bool primary, float fontSize) {
    return Kit::AddCaptionedButton(rect, primary ? Palette::Green : Palette::Purple,
                                   {.text = std::move(text), .size = fontSize, .name = "TMP_Label"})
        .button;
}

// One picture per rarity over the tile's icon, the composite showing the highest.
std::vector<Engine::SceneObject*> AddRarities(ARewardItemView& tile, std::initializer_list<Api::ItemId> rarities) {
    // Relies on the child name that AddTile gives the icon; the result of Find is dereferenced
    // unchecked, so the two names must change together.
    Engine::SceneObject& icon = *tile.Object().Find("IMG_Icon");
    // Switches off just the image component. The object itself stays active, because the rarity
    // pictures are its children and would vanish with it.
    icon.GetComponent<Engine::Image>()->SetEnabled(false);
    std::vector<Engine::SceneObject*> containers;
    for (Api::ItemId rarity : rarities) {
        Engine::RectTransform& rect = Kit::Inset(icon, "IMG_" + Api::ItemId_Name(rarity), 0);
        Kit::AddImage(rect, RewardItemIcon(rarity), Engine::Color::White(), Engine::ImageType::Simple)
            .SetPreserveAspect(true);
        // Each picture starts hidden until the tile's view picks one. The returned list keeps the
        // order of `rarities`, which callers rely on when they index it.
        rect.Object().SetActive(false);
        containers.push_back(&rect.Object());
    }
    return containers;
}

}  // namespace

RewardPopUpFrame RewardPopUpFrame::Build(std::string name, std::string title, std::string description,
                                         float height, float width) {
    RewardPopUpFrame frame;
    frame.width = width;
    frame.popUp = Engine::SceneTemplate::Create<Engine::RectTransform>(std::move(name));
    Engine::SceneObject& root = frame.popUp->Root();
    auto& rootRect = root.TransformAs<Engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the root fill its parent, whatever
    // the parent's size.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    Engine::RectTransform& panel = Kit::AddPopUpFrame(root, {.size = {width, height},
                                                             .rimBorder = 8,
                                                             .backdrop = Dim,
                                                             .backdropSprite = nullptr,
                                                             .panelName = "Panel"})
                                       .panel;
    frame.panel = &panel.Object();

    // The band straddles the panel's top edge, from 56 above it to 68 below; the description
    // starts at 92 and ends at 202, so further content belongs below that.
    Engine::RectTransform& band = Kit::PlaceFromTop(panel.Object(), "Band", {0, -56}, {width - 160, 124});
    Kit::AddImage(band, "UI/Button", Palette::Gold);
    Engine::RectTransform& titleRect = Kit::Inset(band.Object(), "TMP_Title", 50);
    Engine::Label& titleLabel = Kit::AddLabel(titleRect, std::move(title), 52, BandInk);

    Engine::RectTransform& descriptionRect =
        Kit::PlaceFromTop(panel.Object(), "TMP_Description", {0, 92}, {width - 120, 110});
    Engine::Label& descriptionLabel =
        Kit::AddLabel(descriptionRect, std::move(description), 42, Palette::Soft, Engine::FontStyle::Normal);
    descriptionLabel.SetWordWrapping(true);
    descriptionLabel.SetRichText(true);

    // At the default width of 940 the cross is centred at 446 and spans 398 to 494, overhanging
    // the panel's right edge (470) by 24.
    frame.closeButton =
        &Kit::AddIconButton(Kit::PlaceFromTop(panel.Object(), "BTN_Close", {width / 2 - 24, -44}, {96, 96}),
                            Palette::Pink, "Icons/Close", 52);

    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Rim"));
    auto& texts = root.AddComponent<Framework::PopUpTextView>();
    texts._titleText = &titleLabel;
    texts._descriptionText = &descriptionLabel;
    return frame;
}

// The height is fixed at 130, so a caller stacking parts has to leave that much room below `top`.
Engine::Button& RewardPopUpFrame::AddButton(std::string name, std::string text, float x, float top, float buttonWidth,
                                            bool primary, float fontSize) const {
    Engine::RectTransform& rect = Kit::PlaceFromTop(*panel, std::move(name), {x, top}, {buttonWidth, 130});
    return Button(rect, std::move(text), primary, fontSize);
}

// With child control and forced expansion off, the layout only positions the buttons: each keeps
// the width it was given, and the spare room stays at the sides instead of stretching them.
Engine::SceneObject& RewardPopUpFrame::AddButtonRow(std::string name, float top) const {
    Engine::RectTransform& rect = Kit::PlaceFromTop(*panel, std::move(name), {0, top}, {width - 60, 130});
    auto& layout = rect.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(30);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return rect.Object();
}

// Takes no position, since the row's layout group sets it. Buttons appear in the order they are
// added.
Engine::Button& RewardPopUpFrame::AddButton(Engine::SceneObject& row, std::string name, std::string text,
                                            float buttonWidth, bool primary, float fontSize) const {
    auto& rect = row.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetSizeDelta({buttonWidth, 130});
    return Button(rect, std::move(text), primary, fontSize);
}

Engine::Label& RewardPopUpFrame::AddLine(std::string name, std::string text, float top, float height,
                                         float size) const {
    Engine::RectTransform& rect = Kit::PlaceFromTop(*panel, std::move(name), {0, top}, {width - 100, height});
    Engine::Label& label = Kit::AddLabel(rect, std::move(text), size, Palette::Gold);
    label.SetRichText(true);
    return label;
}

// The clear image draws nothing but gives the button a graphic that covers the panel and can
// receive presses. It has to be the first sibling: in front, it would take the presses meant for
// the other buttons. Being moved there explicitly, it can be added before or after them. It starts
// inactive, so it does nothing until something activates it.
Engine::Button& RewardPopUpFrame::AddSpeedUpButton() const {
    Engine::Image& clear = Kit::Fill(*panel, "BTN_SpeedUp", Engine::Color::Clear());
    Engine::SceneObject& object = clear.Object();
    object.SetAsFirstSibling();
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&clear);
    object.SetActive(false);
    return button;
}

Engine::RectTransform& PlaceRewardRow(Engine::SceneObject& parent, Engine::Vector2 at, float width) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, "RewardView", at, {width, TileSize.y});
    // Pivoted on its middle, so that a row shrunk to fit its tiles stays centred where it was placed.
    rect.SetPivot({0.5f, 0.5f});
    // With the pivot in the middle, the position has to name the row's centre, and y grows
    // upwards. A row placed at 240 with height 270 gets y = -240 - 135 = -375, which puts its top
    // edge at 240 again.
    rect.SetAnchoredPosition({at.x, -at.y - TileSize.y / 2});
    // RewardRowFit does nothing while its width is zero or less, and it needs the layout group
    // added next on this same object to read the spacing.
    rect.Object().AddComponent<RewardRowFit>()._width = width;
    auto& layout = rect.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(24);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return rect;
}

// The view must sit on the row object itself, since its object becomes the tiles' parent. Listed
// tiles come first, then the power-ups tile, then the dynamic one. An id listed twice gets two
// tiles.
void FillRewardRow(RewardView& view, const std::vector<Api::ItemId>& tiles, bool withPowerUps) {
    Engine::SceneObject& row = view.Object();
    for (Api::ItemId item : tiles) {
        auto& tile = AddTile<RewardItemView>(row, "Reward_" + Api::ItemId_Name(item), item);
        tile._itemId = item;
        view._rewardItemViews.emplace_back(&tile);
    }
    if (withPowerUps) {
        // The booster id only chooses the picture the tile is built with; no item id is set on
        // this tile.
        auto& powerUps = AddTile<PowerUpCompositeRewardItemView>(row, "Reward_PowerUps",
                                                                 Api::TripleDaubBooster);
        view._rewardItemViews.emplace_back(&powerUps);
    }
    // Kept in a field of its own and not in the list of item views, and hidden until it is needed.
    auto& dynamic = AddTile<DynamicRewardItemView>(row, "Reward_Dynamic", Api::None);
    dynamic.Object().SetActive(false);
    view._dynamicRewardItemView = &dynamic;
}

void AddCollectionTiles(RewardView& view) {
    Engine::SceneObject& row = view.Object();
    auto& eggs = AddTile<EggsCompositeRewardItemView>(row, "Reward_Eggs", Api::EggsPlain);
    // The containers come back in the order listed here, so the indices below must follow it: 0
    // plain, 1 silver, 2 gold. The packs work the same way.
    const std::vector<Engine::SceneObject*> eggKinds = AddRarities(eggs, {Api::EggsPlain, Api::EggsSilver, Api::EggsGold});
    eggs._plainEggContainer = eggKinds[0];
    eggs._silverEggContainer = eggKinds[1];
    eggs._goldEggContainer = eggKinds[2];
    view._rewardItemViews.emplace_back(&eggs);
    auto& packs = AddTile<MomentsCompositeRewardItemView>(row, "Reward_Packs", Api::MomentsPackCommon);
    const std::vector<Engine::SceneObject*> packKinds =
        AddRarities(packs, {Api::MomentsPackCommon, Api::MomentsPackGold, Api::MomentsPackAce});
    packs._commonPackContainer = packKinds[0];
    packs._goldPackContainer = packKinds[1];
    packs._acePackContainer = packKinds[2];
    view._rewardItemViews.emplace_back(&packs);
    auto& frame = AddTile<UnlockableRewardItemView>(row, "Reward_Frame", Api::Frame);
    // The text has to be written before the pointer is cleared. Without a label the view has
    // nowhere to write an amount, so "NEW" stays on the tile.
    frame._amountLabel->SetText("NEW");
    frame._amountLabel = nullptr;
    frame.Object().SetActive(false);
    view._unlockableRewardItemView = &frame;
}

// The child made here is only a zero-sized carrier for the loader. The loaded tile goes into the
// row through `_objectParent`, so the holder can be an object outside the row.
void AddLoadedTile(RewardView& view, Engine::SceneObject& holder, std::string name, const char* address) {
    auto& rect = holder.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetSizeDelta({0, 0});
    auto& loader = rect.Object().AddComponent<AddressableRewardItemView>();
    loader._assetReference = Engine::AssetReference<Engine::SceneTemplate>(address);
    loader._objectParent = &view.Object();
    loader._rewardView = &view;
}

void FillRewardRowWithRibbons(RewardView& view, const std::vector<Api::ItemId>& tiles) {
    Engine::SceneObject& row = view.Object();
    for (Api::ItemId item : tiles) {
        // A base pointer, because experience needs a different view type; both kinds then get
        // their item id and join the list in the same way. With "+{0}" an amount of 50 reads
        // "+50".
        RewardItemView* tile = nullptr;
        if (item == Api::Xp) {
            auto& xp = AddTile<RewardFormatValueItemView>(row, "Reward_Xp", item);
            xp._formatValue = "+{0}";
            tile = &xp;
        } else {
            tile = &AddTile<RewardItemView>(row, "Reward_" + Api::ItemId_Name(item), item);
        }
        tile->_itemId = item;
        view._rewardItemViews.emplace_back(tile);
    }
    // Added unconditionally here, whereas FillRewardRow leaves the choice to its caller.
    auto& powerUps = AddTile<PowerUpCompositeRewardItemWithAdditionalObjectsView>(row, "Reward_PowerUps",
                                                                                  Api::TripleDaubBooster);
    // Reaches from 18 above the tile's top to 26 below it, overlapping the icon's first 10 units;
    // as a later child it is drawn over the icon.
    Engine::RectTransform& ribbon = Kit::PlaceFromTop(powerUps.Object(), "IMG_Ribbon", {0, -18}, {190, 44});
    Kit::AddImage(ribbon, "UI/Pill", Palette::Pink);
    Kit::AddLabel(Kit::Inset(ribbon.Object(), "TMP_Ribbon", 10), "POWER-UPS", 26, Engine::Color::White());
    powerUps._additionalObjects.emplace_back(&ribbon.Object());
    view._rewardItemViews.emplace_back(&powerUps);
    auto& dynamic = AddTile<DynamicRewardItemView>(row, "Reward_Dynamic", Api::None);
    dynamic.Object().SetActive(false);
    view._dynamicRewardItemView = &dynamic;
}

}  // namespace Tovak::Application::Views
