/*
 * Builds in code the scene templates of the store pop-up and of a single offer card, and adds to a
 * scene the canvas that holds the pop-up. Small helpers make labels, pills and buttons; AddTile
 * joins them into a product tile; the grid panels take one tile for each product id of
 * StoreConfig, and BuildStorePopUp stacks header, panels and tabs. The builders also point the
 * views' fields at the parts they make, so that the views can fill them later. Panels come before
 * tabs, because a tab is bound to its panel.
 */
#include "economy/views/store/StoreTemplates.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "economy/contracts/store/StoreConfig.h"
#include "economy/contracts/store/StoreToggleView.h"
#include "economy/views/daily/DailyTemplates.h"
#include "economy/views/rewards/RewardItemIcons.h"
#include "economy/views/rewards/RewardPopUpFrame.h"
#include "economy/views/store/AutoDaubItemView.h"
#include "economy/views/store/PackItemView.h"
#include "economy/views/store/PowerUpItemView.h"
#include "economy/views/store/StarterPackItemView.h"
#include "economy/views/store/StoreOfferView.h"
#include "economy/views/store/StorePopupView.h"
#include "economy/views/store/StorePopupViewHolder.h"
#include "economy/views/store/StoreTabPanels.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ToggleFaces.h"
#include "framework/ui/ViewKit.h"
#include "lobby/contracts/views/RewardedVideoView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::StoreTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;
using Engine::Vector2;
using Framework::StoreType;

// Offsets run down from the root's top: the header takes 0 to 200, the tabs 210 to 330, the panels
// 350 to 1920 (350 + 1570). A change to one height has to move the bands below it, or they
// overlap.
constexpr float HeaderHeight = 200;
constexpr float TabsTop = 210;
constexpr float TabHeight = 120;
// Seven tabs with the row's spacing of 6 take 7 x 140 + 6 x 6 = 1016 of the 1060 the row has; with
// the slot-bucks tab on show they would need 1162.
constexpr float TabWidth = 140;
constexpr float PanelTop = 350;
constexpr float PanelHeight = 1570;
constexpr float Width = 1080;
// Over the top bar (40) and the menu (45), under the overlay's pop-ups (50).
constexpr int StoreSortingOrder = 47;

constexpr Color Tile = Color::FromBytes(0x4B, 0x2C, 0x8A);
constexpr Color TileDeep = Color::FromBytes(0x2E, 0x18, 0x5C);
constexpr Color Ink = Color::FromBytes(0x4A, 0x25, 0x00);

// at.x is measured from the parent's centre line and at.y down from its top, and together they
// give the middle of the box's upper edge. So {-120, 300} with a size of {200, 54} covers x from
// -220 to -20 and y from 300 to 354.
Engine::Label& Text(Engine::SceneObject& parent, std::string name, std::string text, Vector2 at, Vector2 size,
                    float fontSize, Color color, Engine::FontStyle style = Engine::FontStyle::Bold) {
    return Kit::AddLabel(Kit::PlaceFromTop(parent, std::move(name), at, size), std::move(text), fontSize, color, style);
}

// A rounded pill with a line of text; returns the pill's object and sets the text.
Engine::SceneObject& Pill(Engine::SceneObject& parent, std::string name, Vector2 at, Vector2 size, Color color,
                          Engine::Label** text, float fontSize, Color ink = Color::White()) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Kit::AddImage(rect, "UI/Button", color);
    // The label's name is relied on: AddStarterPack passes no text pointer and finds its title by
    // "TMP_Text", so a new name here would break that lookup.
    Engine::Label& label = Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Text", 10), "", fontSize, ink);
    if (text != nullptr) {
        *text = &label;
    }
    return rect.Object();
}

// A line through the middle of an old price's pill, the width of its text about.
void StrikeThrough(Engine::SceneObject& pill, float width) {
    Engine::RectTransform& line = Kit::Centred(pill, "IMG_Strike", {width, 4});
    Kit::AddImage(line, std::shared_ptr<Engine::Sprite>(), Palette::Soft, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
}

Engine::Button& GreenButton(Engine::SceneObject& parent, std::string name, Vector2 at, Vector2 size,
                            Engine::Label** caption, float fontSize, std::string text = "") {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Engine::Image& face = Kit::AddImage(rect, "UI/Button", Palette::Green);
    Engine::Label& label = Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Caption", 12), std::move(text), fontSize,
                                         Color::White());
    if (caption != nullptr) {
        *caption = &label;
    }
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

// The badges every store tile has: a bonus percentage, a free label, the old price and old amount of a
// sale, all hidden until the product fills them.
void AddBadges(StoreItemView& item, Vector2 size) {
    Engine::SceneObject& tile = item.Object();
    // One variable serves both badges: it has to be copied into the item's field before the next
    // Pill call overwrites it.
    Engine::Label* text = nullptr;
    Engine::SceneObject& bonus =
        Pill(tile, "IMG_BonusBadge", {-size.x / 2 + 90, -14}, {160, 60}, Palette::Pink, &text, 34);
    item._bonusAmountLabel = text;
    item._bonusBadge = &bonus;
    bonus.SetActive(false);
    Engine::SceneObject& label = Pill(tile, "IMG_LabelBadge", {size.x / 2 - 110, -14}, {200, 60}, Palette::Teal, &text, 28);
    item._label = text;
    item._labelBadge = &label;
    label.SetActive(false);
}

// Where a tile's icon, amount and unit sit, from the tile's top.
struct TileRows {
    // The default rows follow one another: icon 36 to 186, amount 196 to 272, unit from 270. A
    // tile that changes one of them has to move the others, as the auto-daub tiles do: icon to
    // 152, amount 158 to 270, unit from 272.
    float iconSize = 150;
    float amountTop = 196;
    float amountHeight = 76;
    float unitTop = 270;
};

// A tile of a tab's grid: the item's icon, amount and unit, the old amount and price of a sale, and the buy
// button with the price.
template <class Item>
Item& AddTile(Engine::SceneObject& panel, const std::string& id, Vector2 at, Vector2 size, Api::ItemId icon,
              std::string unit, TileRows rows = {}) {
    // Children are added from back to front: rim, tile face, contents, and the badges last, so
    // that they lie over everything else on the tile.
    Engine::RectTransform& rect = Kit::PlaceFromTop(panel, "Item_" + id, at, size);
    Engine::SceneObject& tile = rect.Object();
    auto& item = tile.AddComponent<Item>();
    item._id = id;
    item._tokenItemId = icon;
    // The rim is 14 larger than the tile both ways and lies behind it, so that 7 of gold show on
    // each side when it is switched on.
    Engine::RectTransform& rim = Kit::Centred(tile, "IMG_SpecialBackground", {size.x + 14, size.y + 14});
    Kit::AddImage(rim, "UI/Panel", Palette::Gold);
    item._specialBackground = &rim.Object();
    rim.Object().SetActive(false);
    Kit::AddImage(Kit::Centred(tile, "IMG_Tile", size), "UI/Panel", Tile);

    // AddPackPanel finds this icon and the unit label by their names to switch them off, so a new
    // name has to be carried over there.
    Engine::RectTransform& iconRect = Kit::PlaceFromTop(tile, "IMG_Icon", {0, 36}, {rows.iconSize, rows.iconSize});
    Kit::AddImage(iconRect, RewardItemIcon(icon), Color::White(), Engine::ImageType::Simple).SetPreserveAspect(true);
    // The large amount is held by _discountAmountLabel; _defaultAmountLabel below is the small old
    // amount, hidden from the start. A caller that restyles the visible amount must take the
    // first, as the power-up tiles do.
    item._discountAmountLabel =
        &Text(tile, "TMP_Amount", "", {0, rows.amountTop}, {size.x - 30, rows.amountHeight}, 60, Palette::Gold);
    Text(tile, "TMP_Unit", std::move(unit), {0, rows.unitTop}, {size.x - 30, 44}, 32, Palette::Soft);
    item._defaultAmountLabel =
        &Text(tile, "TMP_DefaultAmount", "", {-size.x / 4, 316}, {size.x / 2 - 20, 40}, 28, Palette::Soft,
              Engine::FontStyle::Normal);
    item._defaultAmountLabel->Object().SetActive(false);
    Engine::Label* oldPrice = nullptr;
    Engine::SceneObject& oldBadge =
        Pill(tile, "IMG_OldPriceBadge", {size.x / 4, 314}, {size.x / 2 - 30, 44}, TileDeep, &oldPrice, 28, Palette::Soft);
    item._oldPriceLabel = oldPrice;
    item._oldPriceBadge = &oldBadge;
    StrikeThrough(oldBadge, size.x / 2 - 90);
    oldBadge.SetActive(false);
    Engine::Label* price = nullptr;
    // Measured from the tile's foot, so the button keeps its place there whatever the tile's
    // height: 22 above the foot, since 118 - 96 = 22.
    item._buyButton = &GreenButton(tile, "BTN_Buy", {0, size.y - 118}, {size.x - 120, 96}, &price, 42);
    item._defaultPriceLabel = price;
    AddBadges(item, size);
    return item;
}

// Tile i of a grid of two columns.
Vector2 GridAt(std::size_t index, Vector2 tile, float top, float gap = 24) {
    // The columns are -0.5 and 0.5, so that they lie evenly about the panel's middle. Tile 3 of
    // size 500 x 470 with top 30 gets x = 0.5 x 524 = 262 and y = 30 + 1 x 494 = 524.
    const float column = static_cast<float>(index % 2) - 0.5f;
    // The division is made on whole numbers before the cast: 3 / 2 gives row 1, where a float
    // division would put the tile half a row lower.
    const float row = static_cast<float>(index / 2);
    return {column * (tile.x + gap), top + row * (tile.y + gap)};
}

// All panels fill the same rectangle under the tabs, so one at a time has to be active. The panel
// comes back without items; the caller adds them.
template <class Panel>
Panel& AddPanel(Engine::SceneObject& root, std::string name, StoreType type, Api::ItemId currency) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(root, std::move(name), {0, PanelTop}, {Width, PanelHeight});
    auto& panel = rect.Object().AddComponent<Panel>();
    panel._storeType = type;
    panel._currency = currency;
    return panel;
}

// What differs between two currency tabs. The currency serves twice, as the panel's own and as the
// picture of each of its tiles; the name only goes into the scene object's name, such as
// Store_Coins.
struct CurrencyTab {
    StoreType type;
    const char* name;
    Api::ItemId currency;
    const char* unit;
};

// A panel of currency packs in a two-column grid.
StoreView& AddCurrencyPanel(Engine::SceneObject& root, const CurrencyTab& tab) {
    auto& panel = AddPanel<StoreView>(root, std::string("Store_") + tab.name, tab.type, tab.currency);
    const std::vector<std::string> ids = StoreConfig::GetStoreItemsByType(tab.type);
    const Vector2 size{500, 470};
    // The order of the ids is the order on screen, left to right and then down. Six tiles make
    // three rows that end at 30 + 3 x 470 + 2 x 24 = 1488; a fourth row would run past the panel's
    // 1570, and no scrolling is set up here.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        panel._items.emplace_back(
            &AddTile<StoreItemView>(panel.Object(), ids[i], GridAt(i, size, 30), size, tab.currency, tab.unit));
    }
    return panel;
}

StorePowerUpView& AddPowerUpPanel(Engine::SceneObject& root) {
    auto& panel = AddPanel<StorePowerUpView>(root, "Store_PowerUps", StoreType::PowerUps, Api::None);
    const std::vector<std::string> ids = StoreConfig::GetStoreItemsByType(StoreType::PowerUps);
    const Vector2 size{500, 420};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The picture goes by position and not by id, so a reordering of the power-up ids in
        // StoreConfig needs the same change in PowerUpIcon. Three rows end at 24 + 3 x 420 + 2 x
        // 24 = 1332, above the strip at 1370; a fourth would run into it.
        auto& item = AddTile<PowerUpItemView>(panel.Object(), ids[i], GridAt(i, size, 24), size, PowerUpIcon(i), "");
        const auto& soft = StoreConfig::SoftCurrencyPurchases();
        item._softCurrency = std::find(soft.begin(), soft.end(), ids[i]) != soft.end();
        item._discountAmountLabel->SetFontSize(44);
        if (item._softCurrency) {
            // A price in coins has the coin beside it, unlike the money prices around it.
            Engine::RectTransform& coin = Kit::PlaceFromTop(item._buyButton->Object(), "IMG_Coin", {-110, 20}, {56, 56});
            // The coin lies on the button, so it must not catch the click meant for the button
            // beneath.
            Kit::AddImage(coin, "Icons/Coin", Color::White(), Engine::ImageType::Simple).SetRaycastTarget(false);
        }
        panel._items.emplace_back(&item);
    }
    // What the player holds of each power-up, along the panel's foot.
    Engine::RectTransform& owned = Kit::PlaceFromTop(panel.Object(), "GRP_Owned", {0, 1370}, {1040, 180});
    Kit::AddImage(owned, "UI/Panel", TileDeep);
    Text(owned.Object(), "TMP_Owned", "YOU HAVE", {-400, 60}, {220, 60}, 34, Palette::Soft);
    struct Kind {
        Api::ItemId item;
        const char* name;
    };
    constexpr std::array<Kind, 5> kinds = {{{Api::SingleDaubBooster, "SINGLE"},
                                            {Api::DoubleDaubBooster, "DOUBLE"},
                                            {Api::TripleDaubBooster, "TRIPLE"},
                                            {Api::InstantWinBooster, "INSTANT"},
                                            {Api::CoinBooster, "COINS"}}};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Slots lie 150 apart, from x = -200 to 400. The first starts at -270, past the caption's
        // end at -290, and the last ends at 470, inside the strip's 520; a sixth slot would not
        // fit.
        const float x = -200 + static_cast<float>(i) * 150;
        Engine::RectTransform& slot =
            Kit::PlaceFromTop(owned.Object(), "Owned_" + Api::ItemId_Name(kinds[i].item), {x, 10}, {140, 160});
        Kit::AddImage(Kit::PlaceFromTop(slot.Object(), "IMG_Icon", {0, 0}, {80, 80}), RewardItemIcon(kinds[i].item),
                      Color::White(), Engine::ImageType::Simple)
            .SetPreserveAspect(true);
        auto& reward = slot.Object().AddComponent<RewardItemView>();
        // StorePowerUpView::Populate asks the inventory for this id and writes the quantity over
        // the "0".
        reward._itemId = kinds[i].item;
        reward._amountLabel = &Text(slot.Object(), "TMP_Amount", "0", {0, 82}, {140, 44}, 36, Palette::Gold);
        Text(slot.Object(), "TMP_Name", kinds[i].name, {0, 126}, {140, 30}, 22, Palette::Soft);
        panel._powerUpItems.emplace_back(&reward);
    }
    return panel;
}

StoreAutoDaubView& AddAutoDaubPanel(Engine::SceneObject& root) {
    auto& panel = AddPanel<StoreAutoDaubView>(root, "Store_AutoDaubs", StoreType::AutoDaubs, Api::None);
    const std::vector<std::string> ids = StoreConfig::GetStoreItemsByType(StoreType::AutoDaubs);
    const Vector2 size{500, 470};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A product's name runs to two lines ("Small Auto Daub Pack"): a smaller icon leaves it two lines'
        // room above its unit.
        auto& item = AddTile<AutoDaubItemView>(panel.Object(), ids[i], GridAt(i, size, 30), size, Api::AutoDaubBooster24,
                                               "DAUB HINTS", {.iconSize = 116, .amountTop = 158, .amountHeight = 112, .unitTop = 272});
        // Both fields name one label, so the tile's title stands where the other tiles have their
        // amount, and whichever is written last shows. At size 44 two lines fit the 112 of height.
        item._titleLabel = item._discountAmountLabel;
        item._titleLabel->SetFontSize(44);
        // While auto-daub is free the tile is veiled and says so on a band of its own in the buy button's
        // place, clear of the dimmed amount.
        Engine::RectTransform& veil = Kit::Centred(item.Object(), "IMG_FreeVeil", size);
        Engine::Image& shade = Kit::AddImage(veil, "UI/Panel", Color(0.05f, 0.02f, 0.12f, 0.72f));
        Engine::Label* free = nullptr;
        // The veil has the tile's size, so the buy button's own offset puts the band exactly at
        // its height; at 440 wide it covers the 380 of the button.
        Engine::SceneObject& band = Pill(veil.Object(), "IMG_Free", {0, size.y - 118}, {size.x - 60, 96},
                                         TileDeep, &free, 40, Palette::Gold);
        free->SetText("FREE FOR NOW");
        veil.Object().SetActive(true);
        // The shade, the band and its text are separate graphics, so each is listed; one left out
        // would not follow the others.
        item._fadeElements.emplace_back(&shade);
        item._fadeElements.emplace_back(band.GetComponent<Engine::Image>());
        item._fadeElements.emplace_back(free);
        panel._items.emplace_back(&item);
    }
    return panel;
}

StorePackView& AddPackPanel(Engine::SceneObject& root) {
    auto& panel = AddPanel<StorePackView>(root, "Store_Packs", StoreType::Packs, Api::None);
    const std::vector<std::string> ids = StoreConfig::GetStoreItemsByType(StoreType::Packs);
    const Vector2 size{500, 600};
    // Two rows end at 30 + 2 x 600 + 24 = 1254; a third would end at 1878, past the panel's foot,
    // so the grid has room for four packs.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto& item = AddTile<PackItemView>(panel.Object(), ids[i], GridAt(i, size, 30), size, Api::MomentsPackCommon, "",
                                           {.amountTop = 232, .amountHeight = 56});
        Engine::SceneObject& tile = item.Object();
        tile.Find("IMG_Icon")->SetActive(false);
        // The pack's name under its picture; then the least cards and the least stars, each with its caption.
        item._discountAmountLabel->SetFontSize(34);
        // One pack stands in the middle, or two side by side. Each box is 140 + 60 = 200 wide, so
        // the pair at -110 and 110 covers -210 to -10 and 10 to 210. The tile starts with the
        // single one.
        item._defaultPack = &AddPackType(tile, "GRP_DefaultPack", {0, 24}, 140);
        item._smallPack1 = &AddPackType(tile, "GRP_SmallPack1", {-110, 24}, 140);
        item._smallPack2 = &AddPackType(tile, "GRP_SmallPack2", {110, 24}, 140);
        item._smallPack1->Object().SetActive(false);
        item._smallPack2->Object().SetActive(false);
        item._cardText = &Text(tile, "TMP_Cards", "0", {-120, 300}, {200, 54}, 44, Palette::Gold);
        Text(tile, "TMP_CardsCaption", "CARDS AT LEAST", {-120, 356}, {220, 36}, 22, Palette::Soft);
        item._rarityText = &Text(tile, "TMP_Rarity", "0", {120, 300}, {200, 54}, 44, Palette::Gold);
        Text(tile, "TMP_RarityCaption", "STARS AT LEAST", {120, 356}, {220, 36}, 22, Palette::Soft);
        for (int star = 0; star < 3; ++star) {
            // The stars' middles are 84, 120 and 156, so the row is centred on 120 under its
            // figure and caption, with 6 between neighbours.
            Engine::RectTransform& starRect = Kit::PlaceFromTop(
                tile, "IMG_Star" + std::to_string(star), {84.0f + static_cast<float>(star) * 36, 398}, {30, 30});
            Kit::AddImage(starRect, "Icons/Star", Palette::Gold, Engine::ImageType::Simple);
            item._rarityStars.emplace_back(&starRect.Object());
        }
        // The unit's box, 270 to 314, would reach into the figures that start at 300.
        item.Object().Find("TMP_Unit")->SetActive(false);
        panel._items.emplace_back(&item);
    }
    return panel;
}

StoreLuckyCoinsView& AddLuckyCoinsPanel(Engine::SceneObject& root) {
    auto& panel = AddPanel<StoreLuckyCoinsView>(root, "Store_LuckyCoins", StoreType::LuckyCoins, Api::LuckyCoins);
    const std::vector<std::string> ids = StoreConfig::GetStoreItemsByType(StoreType::LuckyCoins);
    const Vector2 size{500, 470};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        panel._items.emplace_back(
            &AddTile<StoreItemView>(panel.Object(), ids[i], GridAt(i, size, 30), size, Api::LuckyCoins, "LUCKY COINS"));
    }
    // The balance takes the fourth cell of the grid: x = 262, y = 524. This holds for up to three
    // products; a fourth tile would share its place.
    Engine::RectTransform& balance = Kit::PlaceFromTop(panel.Object(), "GRP_Balance", GridAt(3, size, 30), size);
    Kit::AddImage(balance, "UI/Panel", TileDeep);
    Text(balance.Object(), "TMP_Caption", "YOU HAVE", {0, 120}, {460, 60}, 40, Palette::Soft);
    panel._balanceText = &Text(balance.Object(), "TMP_Balance", "0", {0, 190}, {460, 100}, 80, Palette::Gold);
    Text(balance.Object(), "TMP_Unit", "LUCKY COINS", {0, 300}, {460, 50}, 34, Palette::Soft);
    return panel;
}

// One row of the starter pack: an icon, what it gives and what it is worth.
void StarterRow(StarterPackItemView& item, int row, Api::ItemId icon, const char* caption, Engine::Ref<Engine::AText>& amount,
                Engine::Ref<Engine::AText>& value) {
    Engine::SceneObject& tile = item.Object();
    // Rows are 92 apart: 110, 202, 294 and 386, so the fourth icon ends at 462 of the card's 560.
    const float top = 110 + static_cast<float>(row) * 92;
    // The caption only builds object names and is not displayed, hence BingoCredits without a
    // space; it has to differ from row to row for the names to stay distinct.
    Kit::AddImage(Kit::PlaceFromTop(tile, std::string("IMG_") + caption, {-420, top}, {76, 76}), RewardItemIcon(icon),
                  Color::White(), Engine::ImageType::Simple)
        .SetPreserveAspect(true);
    amount = &Kit::AddLabel(Kit::PlaceFromTop(tile, std::string("TMP_") + caption, {-190, top + 6}, {360, 64}), "", 44,
                            Palette::Gold, Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    value = &Kit::AddLabel(Kit::PlaceFromTop(tile, std::string("TMP_") + caption + "Value", {60, top + 12}, {180, 52}), "",
                           34, Palette::Soft, Engine::FontStyle::Normal, Engine::TextAlignment::Right);
}

StarterPackItemView& AddStarterPack(Engine::SceneObject& content) {
    const Vector2 size{1000, 560};
    // No position is given: the content's vertical layout places the entry. It needs a size of its
    // own, since that layout leaves its children's sizes alone.
    auto& rect = content.CreateChild<Engine::RectTransform>("Item_StarterPack");
    rect.SetSizeDelta(size);
    auto& item = rect.Object().AddComponent<StarterPackItemView>();
    item._id = std::string(StoreConfig::StarterPackOffer);
    item._tokenItemId = Api::Coins;
    Kit::AddImage(Kit::Centred(rect.Object(), "IMG_Rim", {size.x + 12, size.y + 12}), "UI/Panel", Palette::Gold);
    Kit::AddImage(Kit::Centred(rect.Object(), "IMG_Tile", size), "UI/Panel", Tile);
    Engine::SceneObject& band = Pill(rect.Object(), "IMG_Title", {0, 16}, {520, 80}, Palette::Gold, nullptr, 44);
    band.Find("TMP_Text")->GetComponent<Engine::Label>()->SetText("STARTER PACK");
    band.Find("TMP_Text")->GetComponent<Engine::Label>()->SetColor(Ink);
    StarterRow(item, 0, Api::Coins, "Coins", item._coinsAmountText, item._coinsPriceText);
    StarterRow(item, 1, Api::BingoCredits, "BingoCredits", item._bingoCreditsAmountText, item._bingoCreditsPriceText);
    StarterRow(item, 2, Api::DoubleDaubBooster, "Boosters", item._boosterAmountText, item._boosterPriceText);
    StarterRow(item, 3, Api::AutoDaubBooster, "AutoDaub", item._autoDaubAmountText, item._autoDaubPriceText);
    Engine::RectTransform& totals = Kit::PlaceFromTop(rect.Object(), "GRP_Total", {330, 110}, {300, 200});
    Kit::AddImage(totals, "UI/Panel", TileDeep);
    Text(totals.Object(), "TMP_TotalCaption", "TOTAL VALUE", {0, 24}, {280, 44}, 30, Palette::Soft);
    item._totalPriceText = &Text(totals.Object(), "TMP_Total", "", {0, 76}, {280, 80}, 56, Palette::Gold);
    Engine::RectTransform& timerRect = Kit::PlaceFromTop(rect.Object(), "GRP_Timer", {330, 330}, {300, 60});
    Kit::AddImage(timerRect, "UI/Button", TileDeep);
    auto& timer = timerRect.Object().AddComponent<OfferTimerView>();
    timer._timerText = &Kit::AddLabel(Kit::Inset(timerRect.Object(), "TMP_Timer", 12), "", 30, Color::White());
    item._timer = &timer;
    Engine::Label* price = nullptr;
    item._buyButton = &GreenButton(rect.Object(), "BTN_Buy", {330, 420}, {300, 100}, &price, 44);
    item._defaultPriceLabel = price;
    Engine::Label* purchased = nullptr;
    // Added after the rows so that it lies over them, and hidden until the pack counts as bought.
    Engine::SceneObject& done = Pill(rect.Object(), "GRP_Purchased", {0, 240}, {400, 90}, Palette::Teal, &purchased, 40);
    purchased->SetText("PURCHASED");
    done.SetActive(false);
    item._purchasedPanel = &done;
    AddBadges(item, size);
    return item;
}

StoreWebLinkBannerView& AddWebShopBanner(Engine::SceneObject& content) {
    auto& rect = content.CreateChild<Engine::RectTransform>("WebShopBanner");
    rect.SetSizeDelta({1000, 190});
    Kit::AddImage(rect, "UI/Panel", Palette::Teal);
    auto& banner = rect.Object().AddComponent<StoreWebLinkBannerView>();
    Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Title", {-150, 30}, {640, 64}), "WEB SHOP", 50, Color::White(),
                  Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Text", {-150, 100}, {640, 56}), "More offers in your browser", 34,
                  Palette::Cell, Engine::FontStyle::Normal, Engine::TextAlignment::Left);
    banner._webStoreButton = &GreenButton(rect.Object(), "BTN_WebShop", {340, 45}, {240, 100}, nullptr, 42, "OPEN");
    return banner;
}

RewardedVideoView& AddRewardedVideoEntry(Engine::SceneObject& content) {
    auto& rect = content.CreateChild<Engine::RectTransform>("RewardedVideo");
    rect.SetSizeDelta({1000, 300});
    Kit::AddImage(rect, "UI/Panel", TileDeep);
    Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Title", {-250, 50}, {460, 64}), "FREE CREDITS", 48, Palette::Gold,
                  Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Text", {-250, 120}, {460, 56}), "Watch a video to get them", 32,
                  Palette::Soft, Engine::FontStyle::Normal, Engine::TextAlignment::Left);
    auto& video = rect.Object().AddComponent<RewardedVideoView>();
    video._iconButton = &GreenButton(rect.Object(), "BTN_Watch", {-250, 190}, {300, 90}, nullptr, 40, "WATCH");
    video._rewardView = &AddRewardRow(rect.Object(), {260, 15}, 440, {Api::BingoCredits}, false);
    return video;
}

StoreOfferView& AddOffersPanel(Engine::SceneObject& root) {
    auto& panel = AddPanel<StoreOfferView>(root, "Store_Offers", StoreType::Offers, Api::None);
    Engine::SceneObject& object = panel.Object();
    // Entries that scroll above or below the panel are cut off at its edge instead of running over
    // the tabs.
    object.AddComponent<Engine::RectMask2D>();
    auto& scroll = object.AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    auto& content = object.CreateChild<Engine::RectTransform>("Content");
    // Anchored along the panel's top with the pivot at its upper edge, the content keeps the
    // panel's width and grows downwards only.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, PanelHeight});
    auto& layout = content.Object().AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetPadding({40, 40, 30, 40});
    layout.SetSpacing(30);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The layout only sets positions: with control and expansion off, each entry keeps the size
    // its builder gave it.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // The height follows the entries. Web banner, starter pack and video give 190 + 560 + 300,
    // with two gaps of 30 and padding of 70: 1180, which fits the panel's 1570. One offer card
    // adds 520 + 30 and makes it 1730, so the list begins to scroll.
    content.Object().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    panel._scrollRect = &scroll;
    panel._storeBundleContent = &content;
    panel._storeWebLinkBanner = &AddWebShopBanner(content.Object());
    panel._items.emplace_back(&AddStarterPack(content.Object()));
    panel._rewardedVideoReward = &AddRewardedVideoEntry(content.Object());
    auto& invite = AddRewardRow(content.Object(), {0, 0}, 1000, {Api::BingoCredits}, false);
    invite.Object().SetActive(false);
    panel._inviteFriendReward = &invite;
    // Offer cards are not placed here: the panel holds their templates, from which further entries
    // can be made.
    panel._offerItemTemplate = BuildOfferItem();
    panel._premiumBoostItemTemplate = DailyTemplates::BuildPremiumBoostOfferItem();
    return panel;
}

struct TabRow {
    StoreType type;
    const char* caption;
};

// The tabs in their order on screen; slot bucks last, never shown.
constexpr TabRow Tabs[] = {
    {StoreType::Offers, "OFFERS"},   {StoreType::Coins, "COINS"},     {StoreType::BingoCredits, "CREDITS"},
    {StoreType::PowerUps, "POWER"},  {StoreType::AutoDaubs, "DAUB"},  {StoreType::Packs, "PACKS"},
    {StoreType::LuckyCoins, "LUCKY"}, {StoreType::DiveVoded, "SLOTS"},
};

Engine::Toggle& AddTab(Engine::SceneObject& row, const TabRow& tab, Engine::ToggleGroup& group, StoreView& panel) {
    auto& rect = row.CreateChild<Engine::RectTransform>(std::string("TGL_") + tab.caption);
    rect.SetSizeDelta({TabWidth, TabHeight});
    Engine::SceneObject& tile = rect.Object();
    Engine::RectTransform& selected = Kit::Centred(tile, "IMG_Selected", {TabWidth, TabHeight});
    Engine::Image& selectedFace = Kit::AddImage(selected, "UI/Button", Palette::Gold);
    Kit::AddLabel(Kit::Inset(selected.Object(), "TMP_Caption", 4), tab.caption, 26, Ink).SetWordWrapping(false);
    Engine::RectTransform& unselected = Kit::Centred(tile, "IMG_Unselected", {TabWidth, TabHeight});
    Kit::AddImage(unselected, "UI/Button", Palette::Purple);
    Kit::AddLabel(Kit::Inset(unselected.Object(), "TMP_Caption", 4), tab.caption, 26, Color::White()).SetWordWrapping(false);
    auto& toggle = tile.AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&selectedFace);
    // Set without a notification, so nothing reacts while the template is being built; Offers
    // alone starts on.
    toggle.SetIsOnWithoutNotify(tab.type == StoreType::Offers);
    toggle.SetGroup(&group);
    auto& look = tile.AddComponent<StoreToggleView>();
    look._selectedState = &selected.Object();
    look._unselectedState = &unselected.Object();
    look.SetState(tab.type == StoreType::Offers);
    panel._toggle = &look;
    // The tab shows its look and its panel as it stands.
    auto& faces = tile.AddComponent<Framework::ToggleFaces>();
    // Two ToggleFaces follow one toggle: the first swaps the tab's faces, the second has only an
    // on-face, the panel itself, so that choosing a tab shows its panel and leaving it hides it.
    faces.toggle = &toggle;
    faces.onFace = &selected.Object();
    faces.offFace = &unselected.Object();
    auto& shows = tile.AddComponent<Framework::ToggleFaces>();
    shows.toggle = &toggle;
    shows.onFace = &panel.Object();
    return toggle;
}

}  // namespace

// The remainder keeps the index in range: 0 to 5 give the six pictures, and 6 starts again at the
// first. Entries 1 and 2 share the double-daub picture, so the list has six places for five
// boosters.
Api::ItemId PowerUpIcon(std::size_t index) {
    constexpr std::array<Api::ItemId, 6> icons = {Api::SingleDaubBooster, Api::DoubleDaubBooster, Api::DoubleDaubBooster,
                                                  Api::TripleDaubBooster, Api::InstantWinBooster, Api::CoinBooster};
    return icons[index % icons.size()];
}

PackTypeItemView& AddPackType(Engine::SceneObject& parent, std::string name, Vector2 at, float iconSize) {
    // The box is 60 larger than the picture both ways; the count, 56 high, fits in the strip this
    // leaves under it. With a picture of 140 it runs from 140 to 196 of 200.
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, {iconSize + 60, iconSize + 60});
    auto& view = rect.Object().AddComponent<PackTypeItemView>();
    // The three pictures lie on one another, each with its item id, which is how the view can tell
    // them apart.
    for (Api::ItemId kind : {Api::MomentsPackCommon, Api::MomentsPackGold, Api::MomentsPackAce}) {
        Engine::RectTransform& icon =
            Kit::PlaceFromTop(rect.Object(), "IMG_" + Api::ItemId_Name(kind), {0, 0}, {iconSize, iconSize});
        Kit::AddImage(icon, RewardItemIcon(kind), Color::White(), Engine::ImageType::Simple).SetPreserveAspect(true);
        auto& id = icon.Object().AddComponent<ItemIdView>();
        id._itemId = kind;
        view._cardIcons.emplace_back(&id);
    }
    view._amountText = &Text(rect.Object(), "TMP_Amount", "x1", {0, iconSize}, {iconSize + 60, 56}, 44, Palette::Gold);
    return view;
}

std::shared_ptr<Engine::SceneTemplate> BuildOfferItem() {
    return BuildOfferItem(
        [](Engine::SceneObject& root) -> StoreOfferItemView& { return root.AddComponent<StoreOfferItemView>(); });
}

// addView has to put its view on the root it is given and return that view; the card's parts are
// then stored in its fields. Thus a derived view gets the same layout. It runs once for each
// template built, before the root has any child.
std::shared_ptr<Engine::SceneTemplate> BuildOfferItem(
    const std::function<StoreOfferItemView&(Engine::SceneObject& root)>& addView) {
    const Vector2 size{1000, 520};
    auto popUp = Engine::SceneTemplate::Create<Engine::RectTransform>("StoreOfferItem");
    Engine::SceneObject& root = popUp->Root();
    auto& rootRect = root.TransformAs<Engine::RectTransform>();
    rootRect.SetSizeDelta(size);
    StoreOfferItemView& item = addView(root);
    item._tokenItemId = Api::Coins;
    Engine::RectTransform& bottom = Kit::Centred(root, "IMG_BackgroundBottom", size);
    item._backgroundBottom = &Kit::AddImage(bottom, "UI/Panel", Tile);
    Engine::RectTransform& top = Kit::PlaceFromTop(root, "IMG_BackgroundTop", {0, 0}, {size.x, 110});
    item._backgroundTop = &Kit::AddImage(top, "UI/Panel", Palette::Purple);
    // Both bands lie at the same place; the Key stored with each image is what tells them apart,
    // so a further colour needs one more pair here.
    for (const auto& [key, color] : {std::pair{"Gold", Palette::Gold}, std::pair{"Pink", Palette::Pink}}) {
        Engine::RectTransform& band = Kit::PlaceFromTop(root, std::string("IMG_Title") + key, {-90, 16}, {620, 80});
        auto& image = band.Object().AddComponent<StoreOfferImageData>();
        image.Key = key;
        image.Image = &Kit::AddImage(band, "UI/Button", color);
        item._titleImages.emplace_back(&image);
    }
    item._title = &Text(root, "TMP_Title", "", {-90, 24}, {580, 64}, 44, Color::White());
    Engine::RectTransform& timerRect = Kit::PlaceFromTop(root, "GRP_Timer", {355, 24}, {260, 64});
    Kit::AddImage(timerRect, "UI/Button", TileDeep);
    auto& timer = timerRect.Object().AddComponent<OfferTimerView>();
    timer._timerText = &Kit::AddLabel(Kit::Inset(timerRect.Object(), "TMP_Timer", 10), "", 28, Color::White());
    timerRect.Object().SetActive(false);
    item._timer = &timer;
    Engine::RectTransform& art = Kit::PlaceFromTop(root, "GRP_Art", {-350, 130}, {260, 260});
    Kit::AddImage(art, "UI/Panel", TileDeep);
    Engine::RectTransform& loader = Kit::Centred(art.Object(), "IMG_Loader", {120, 120});
    Kit::AddImage(loader, "UI/Ring", Palette::Soft, Engine::ImageType::Simple);
    item._loader = &loader.Object();
    Engine::RectTransform& picture = Kit::Centred(art.Object(), "IMG_Art", {240, 240});
    // The template's picture until the bundle's art arrives.
    item._image = &Kit::AddImage(picture, "Icons/Star", Palette::Gold, Engine::ImageType::Simple);
    item._image->SetPreserveAspect(true);
    item._rewards = &AddRewardRow(root, {138, 126}, 700, {Api::Coins, Api::BingoCredits, Api::LuckyCoins});
    // The foot of the card holds three parts in a line: the old price from x = -480 to -220, the
    // purchase limit from -140 to 60 and the buy button from 130 to 470.
    Engine::Label* oldPrice = nullptr;
    Engine::SceneObject& oldBadge =
        Pill(root, "IMG_FullPriceBadge", {-350, 420}, {260, 64}, TileDeep, &oldPrice, 32, Palette::Soft);
    item._oldPriceLabel = oldPrice;
    item._oldPriceBadge = &oldBadge;
    StrikeThrough(oldBadge, 170);
    oldBadge.SetActive(false);
    item._purchaseLimit = &Text(root, "TMP_PurchaseLimit", "", {-40, 426}, {200, 56}, 40, Palette::Gold);
    item._purchaseLimit->Object().SetActive(false);
    Engine::Label* price = nullptr;
    item._buyButton = &GreenButton(root, "BTN_Buy", {300, 404}, {340, 100}, &price, 46);
    // Two fields share the one caption: what is written through either is what the buy button
    // shows.
    item._price = price;
    item._defaultPriceLabel = price;
    AddBadges(item, size);
    return popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildStorePopUp() {
    auto popUp = Engine::SceneTemplate::Create<Engine::RectTransform>("StorePopUp");
    Engine::SceneObject& root = popUp->Root();
    auto& rootRect = root.TransformAs<Engine::RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    root.AddComponent<Engine::Image>().SetColor(Palette::Background);
    auto& view = root.AddComponent<StorePopupView>();

    Engine::RectTransform& header = Kit::PlaceFromTop(root, "GRP_Header", {0, 0}, {Width, HeaderHeight});
    Kit::AddImage(header, "UI/Default", Palette::Panel, Engine::ImageType::Simple);
    Text(header.Object(), "TMP_Title", "STORE", {0, 30}, {460, 96}, 80, Palette::Gold);
    view._tierText = &Text(header.Object(), "TMP_Tier", "", {0, 130}, {460, 50}, 32, Palette::Soft,
                           Engine::FontStyle::Normal);
    // What the player holds, at the header's left, one balance over the other, wide enough for eight digits.
    const auto balance = [&header](const char* name, float top, const char* icon) {
        Engine::RectTransform& pill = Kit::PlaceFromTop(header.Object(), name, {-375, top}, {290, 72});
        Kit::AddImage(pill, "UI/Button", TileDeep).SetRaycastTarget(false);
        Kit::AddImage(
            Kit::Place(pill.Object(), "IMG_Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {4, 0}, {64, 64}), icon,
            Color::White(), Engine::ImageType::Simple)
            .SetRaycastTarget(false);
        // The label stretches with the pill: 290 - 84 = 206 wide and moved 30 to the right, it
        // starts 72 from the left edge, past the icon's end at 68, and stops 12 from the right.
        Engine::Label& amount = Kit::AddLabel(
            Kit::Place(pill.Object(), "TMP_Amount", {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-84, 0}), "0", 32,
            Color::White());
        amount.SetWordWrapping(false);
        return &amount;
    };
    view._coinsAmount = balance("GRP_Coins", 22, "Icons/Coin");
    view._bingoCreditsAmount = balance("GRP_BingoCredits", 106, "Icons/Credits");
    view._diveVodedAmount = &Text(header.Object(), "TMP_SlotBucks", "", {-400, 70}, {200, 50}, 32, Palette::Soft);
    view._diveVodedAmount->Object().SetActive(false);
    Engine::RectTransform& close = Kit::PlaceFromTop(header.Object(), "BTN_Close", {460, 48}, {110, 110});
    Engine::Image& disc = Kit::AddImage(close, "UI/Circle", Palette::Pink, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(close.Object(), "Icon", {60, 60}), "Icons/Close", Color::White(), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // The field is inherited from the base pop-up, so it is filled here along with the store's
    // own.
    view._closeButton = &close.Object().AddComponent<Engine::Button>();
    view._closeButton->SetTargetGraphic(&disc);

    // Indexed by the StoreType's number, so the order of these calls does not matter, but each of
    // the eight places has to be filled: the loops below dereference them all. A new tab needs a
    // larger array, a panel here and a row in Tabs.
    std::array<StoreView*, 8> panels{};
    panels[static_cast<std::size_t>(StoreType::Offers)] = &AddOffersPanel(root);
    panels[static_cast<std::size_t>(StoreType::BingoCredits)] =
        &AddCurrencyPanel(root, {StoreType::BingoCredits, "BingoCredits", Api::BingoCredits, "BINGO CREDITS"});
    panels[static_cast<std::size_t>(StoreType::PowerUps)] = &AddPowerUpPanel(root);
    panels[static_cast<std::size_t>(StoreType::Packs)] = &AddPackPanel(root);
    panels[static_cast<std::size_t>(StoreType::AutoDaubs)] = &AddAutoDaubPanel(root);
    panels[static_cast<std::size_t>(StoreType::Coins)] =
        &AddCurrencyPanel(root, {StoreType::Coins, "Coins", Api::Coins, "COINS"});
    panels[static_cast<std::size_t>(StoreType::DiveVoded)] =
        &AddCurrencyPanel(root, {StoreType::DiveVoded, "DiveVoded", Api::DiveVoded, "SLOT BUCKS"});
    panels[static_cast<std::size_t>(StoreType::LuckyCoins)] = &AddLuckyCoinsPanel(root);

    Engine::RectTransform& tabs = Kit::PlaceFromTop(root, "GRP_Tabs", {0, TabsTop}, {Width - 20, TabHeight});
    auto& row = tabs.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(6);
    row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& group = tabs.Object().AddComponent<Engine::ToggleGroup>();
    // Pressing the chosen tab again does not turn it off, so the store is not left without a
    // panel.
    group.SetAllowSwitchOff(false);
    std::array<Engine::Toggle*, 8> toggles{};
    // Tabs gives the order on screen, the index the place in the arrays. Coins come second in the
    // row and still go to the place of their own number, where the panel of the same number waits.
    for (const TabRow& tab : Tabs) {
        const auto index = static_cast<std::size_t>(tab.type);
        toggles[index] = &AddTab(tabs.Object(), tab, group, *panels[index]);
    }
    // The view finds the panel and toggle of a tab under one number, so both lists are filled in
    // step. The panel at 0 starts active; that has to be Offers, whose toggle AddTab turns on.
    for (std::size_t i = 0; i < panels.size(); ++i) {
        view._stores.emplace_back(panels[i]);
        view._toggles.emplace_back(toggles[i]);
        panels[i]->Object().SetActive(i == 0);
    }

    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return popUp;
}

void AddStorePopUpHolder(Engine::Scene& scene) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>("StorePopUpCanvas").Object();
    // The holder makes the pop-up as a child of this object, so the order set here is the one the
    // store is drawn with.
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(StoreSortingOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    auto& rect = canvas.TransformAs<Engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    // Only the holder is added; the pop-up itself comes into being at the first opening.
    canvas.AddComponent<StorePopupViewHolder>();
}

}  // namespace Tovak::Application::Views::StoreTemplates
