/*
 * Builds the object tree of each purchase congratulation, and of the starter-pack offer, in code.
 * A RewardPopUpFrame supplies the shell, one view component goes on its root, and labels, icons
 * and buttons are placed on the panel and bound to that view's fields. Add gives the catalog one
 * factory per address, and calling the factory builds the tree. Where a pop-up has a variant for
 * each product, the ids come from StoreConfig and the variants share one spot. The power-up and
 * auto-daub views later pick a variant by comparing those ids with the bought product's.
 */
#include "economy/views/congrats/CongratsTemplates.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "economy/contracts/store/StoreConfig.h"
#include "economy/views/congrats/AutoDaubCongratsPopupView.h"
#include "economy/views/congrats/PowerUpCongratsPopupView.h"
#include "economy/views/congrats/StarterPackCongratsPopupView.h"
#include "economy/views/congrats/StoreBundleCongratsPopupView.h"
#include "economy/views/congrats/VirtualCurrencyCongratsPopupView.h"
#include "economy/views/congrats/WebStoreCongratsPopupView.h"
#include "economy/views/rewards/RewardItemIcons.h"
#include "economy/views/rewards/RewardPopUpFrame.h"
#include "economy/views/store/AutoDaubItemView.h"
#include "economy/views/store/PackItemView.h"
#include "economy/views/store/StarterPackOfferPopupView.h"
#include "economy/views/store/StoreTemplates.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::CongratsTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;
using Engine::Vector2;
using Framework::StoreType;

constexpr Color TileDeep = Color::FromBytes(0x2E, 0x18, 0x5C);

// Returns the label so that a caller can bind the ones its view fills in; fixed captions drop the
// result.
Engine::Label& Line(Engine::SceneObject& parent, std::string name, std::string text, Vector2 at, Vector2 size, float fontSize,
                    Color color, Engine::FontStyle style = Engine::FontStyle::Bold) {
    return Kit::AddLabel(Kit::PlaceFromTop(parent, std::move(name), at, size), std::move(text), fontSize, color, style);
}

Engine::Image& Icon(Engine::SceneObject& parent, std::string name, Api::ItemId item, Vector2 at, Vector2 size) {
    Engine::Image& image = Kit::AddImage(Kit::PlaceFromTop(parent, std::move(name), at, size), RewardItemIcon(item),
                                         Color::White(), Engine::ImageType::Simple);
    // Pictures of any shape share these boxes, so the aspect is kept and a non-square one is not
    // stretched.
    image.SetPreserveAspect(true);
    return image;
}

// Works for any view with `_closeButton` and `_confirmButton` fields; a type without them fails to
// compile. `top` goes with the last number given to RewardPopUpFrame::Build: each caller puts the
// button 180 above it, such as 760 for 940 or 980 for 1160, so change the two together.
template <class View>
View& Frame(RewardPopUpFrame& frame, const char* confirm, float top) {
    auto& view = frame.popUp->Root().AddComponent<View>();
    view._closeButton = frame.closeButton;
    view._confirmButton = &frame.AddButton("BTN_Confirm", confirm, 0, top, 480);
    return view;
}

// One product's item view of a congratulation: a "+25%" or label badge over the amount, nothing to buy.
template <class Item>
Item& AddItem(Engine::SceneObject& panel, const std::string& id, float top) {
    // Every item of a pop-up gets the same `top`, so the items lie on one another and only one
    // should show its badge at a time. The rect is returned through the item, which lets
    // BuildPacks enlarge it.
    Engine::RectTransform& rect = Kit::PlaceFromTop(panel, "Item_" + id, {0, top}, {600, 70});
    auto& item = rect.Object().AddComponent<Item>();
    item._id = id;
    Engine::RectTransform& badge = Kit::PlaceFromTop(rect.Object(), "IMG_BonusBadge", {0, 0}, {220, 64});
    Kit::AddImage(badge, "UI/Button", Palette::Pink);
    item._bonusAmountLabel = &Kit::AddLabel(Kit::Inset(badge.Object(), "TMP_Bonus", 10), "", 34, Color::White());
    item._bonusBadge = &badge.Object();
    // The badge starts hidden because its label is still empty here.
    badge.Object().SetActive(false);
    return item;
}

// Holds what differs between the currency congratulations; BuildCurrency does the rest alike for
// each. The address and unit own no text, and the factories copy the row and use it after Add
// returns, so both must point at text that lives as long as the program.
struct CurrencyRow {
    std::string_view address;
    StoreType type;
    Api::ItemId currency;
    const char* unit;
};

// Add loops over this table, so another currency needs a row here and an address, but no new build
// function.
constexpr CurrencyRow CurrencyRows[] = {
    {CoinsCongratsPopUp, StoreType::Coins, Api::Coins, "COINS"},
    {BingoCreditsCongratsPopUp, StoreType::BingoCredits, Api::BingoCredits, "BINGO CREDITS"},
    {DiveVodedCongratsPopUp, StoreType::DiveVoded, Api::DiveVoded, "SLOT BUCKS"},
    {LuckyCoinsCongratsPopUp, StoreType::LuckyCoins, Api::LuckyCoins, "LUCKY COINS"},
};

// The unit serves twice, as the caption under the amount and as the start of the template's name,
// so the coins row gives "COINSCongratsPopUp" and a changed caption also renames the template.
std::shared_ptr<Engine::SceneTemplate> BuildCurrency(const CurrencyRow& row) {
    RewardPopUpFrame frame = RewardPopUpFrame::Build(std::string(row.unit) + "CongratsPopUp", "CONGRATULATIONS!",
                                                     "Your purchase is in. You got", 940);
    auto& view = Frame<VirtualCurrencyCongratsPopupView>(frame, "AWESOME!", 760);
    Engine::SceneObject& panel = *frame.panel;
    Kit::AddImage(Kit::PlaceFromTop(panel, "IMG_Glow", {0, 200}, {320, 320}), "UI/Circle", TileDeep, Engine::ImageType::Simple);
    Icon(panel, "IMG_Currency", row.currency, {0, 230}, {260, 260});
    view._amountText = &Line(panel, "TMP_Amount", "0", {0, 530}, {860, 130}, 110, Palette::Gold);
    Line(panel, "TMP_Unit", row.unit, {0, 650}, {860, 60}, 46, Palette::Soft);
    // One badge holder per product of this currency, all at 150, which is above the icon at 230.
    for (const std::string& id : StoreConfig::GetStoreItemsByType(row.type)) {
        view._items.emplace_back(&AddItem<StoreItemView>(panel, id, 150));
    }
    return frame.popUp;
}

// Gives each pack product its own tile with pack art, a card count and a rarity, stacked on one
// spot. Unlike the power-up packages and auto-daub descriptions, the tiles themselves are left
// active here.
std::shared_ptr<Engine::SceneTemplate> BuildPacks() {
    RewardPopUpFrame frame =
        RewardPopUpFrame::Build("PacksCongratsPopUp", "CONGRATULATIONS!", "Your moments packs are waiting", 900);
    auto& view = Frame<PackCongratsPopupView>(frame, "OPEN LATER", 720);
    for (const std::string& id : StoreConfig::GetStoreItemsByType(StoreType::Packs)) {
        auto& item = AddItem<PackItemView>(*frame.panel, id, 210);
        Engine::SceneObject& tile = item.Object();
        // AddItem makes a rect 70 high, too short for the art and captions. At 460 the tile runs
        // from 210 to 670 and ends above the button at 720.
        tile.TransformAs<Engine::RectTransform>().SetSizeDelta({600, 460});
        item._defaultPack = &StoreTemplates::AddPackType(tile, "GRP_DefaultPack", {0, 40}, 180);
        item._smallPack1 = &StoreTemplates::AddPackType(tile, "GRP_SmallPack1", {-130, 40}, 180);
        item._smallPack2 = &StoreTemplates::AddPackType(tile, "GRP_SmallPack2", {130, 40}, 180);
        // The default pack stands alone in the middle at first. The two small ones sit 130 to
        // either side of it and would overlap it if all three were shown.
        item._smallPack1->Object().SetActive(false);
        item._smallPack2->Object().SetActive(false);
        // Cards take the left half and stars the right: captions 280 wide centred at -140 and 140
        // meet at 0 without overlapping. Each number runs from 320 to 380, where its caption
        // begins.
        item._cardText = &Line(tile, "TMP_Cards", "", {-140, 320}, {240, 60}, 48, Palette::Gold);
        Line(tile, "TMP_CardsCaption", "CARDS AT LEAST", {-140, 380}, {280, 40}, 26, Palette::Soft);
        item._rarityText = &Line(tile, "TMP_Rarity", "", {140, 320}, {240, 60}, 48, Palette::Gold);
        Line(tile, "TMP_RarityCaption", "STARS AT LEAST", {140, 380}, {280, 40}, 26, Palette::Soft);
        view._items.emplace_back(&item);
    }
    return frame.popUp;
}

// Builds two independent parts: the bought package on top, one hidden object per product, and
// below it the single power-ups, sorted into groups that PowerUpCongratsPopupView shows or hides
// by their amounts.
std::shared_ptr<Engine::SceneTemplate> BuildPowerUps() {
    RewardPopUpFrame frame =
        RewardPopUpFrame::Build("PowerUpsCongratsPopUp", "CONGRATULATIONS!", "Your power-ups are ready to play", 1160);
    auto& view = Frame<PowerUpCongratsPopupView>(frame, "LET'S PLAY!", 980);
    Engine::SceneObject& panel = *frame.panel;
    const std::vector<std::string> ids = StoreConfig::GetStoreItemsByType(StoreType::PowerUps);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Engine::RectTransform& rect = Kit::PlaceFromTop(panel, "Package_" + ids[i], {0, 200}, {600, 260});
        // The package and its item view sit on the same object, so when the view activates the
        // icon, the whole package appears with its name and picture.
        auto& package = rect.Object().AddComponent<PackageType>();
        package.name = ids[i];
        auto& icon = rect.Object().AddComponent<PowerUpItemView>();
        icon._id = ids[i];
        // The picture is chosen by the product's position in the list, not by its id, so the order
        // of the ids from StoreConfig decides which package gets which picture.
        Icon(rect.Object(), "IMG_Icon", StoreTemplates::PowerUpIcon(i), {0, 0}, {180, 180});
        icon._discountAmountLabel = &Line(rect.Object(), "TMP_Name", "", {0, 190}, {580, 60}, 44, Palette::Gold);
        package.icon = &icon;
        rect.Object().SetActive(false);
        view._packages.emplace_back(&package);
    }
    struct Group {
        const char* name;
        std::vector<Api::ItemId> items;
        float top;
    };
    // Each group is 220 high, so DAUBS covers 480 to 700 and SPECIALS 720 to 940, which leaves 40
    // before the button at 980. Another group, or a taller one, means moving the button and
    // enlarging the frame.
    const std::vector<Group> groups = {
        {"DAUBS", {Api::SingleDaubBooster, Api::DoubleDaubBooster, Api::TripleDaubBooster}, 480},
        {"SPECIALS", {Api::InstantWinBooster, Api::CoinBooster}, 720},
    };
    for (const Group& group : groups) {
        Engine::RectTransform& rect = Kit::PlaceFromTop(panel, std::string("GRP_") + group.name, {0, group.top}, {860, 220});
        Kit::AddImage(rect, "UI/Panel", TileDeep);
        auto& info = rect.Object().AddComponent<PowerUpInfoGroupView>();
        auto& row = rect.Object().AddComponent<Engine::HorizontalLayoutGroup>();
        // With spacing 40, three slots of 200 take 680 of the 860 width, and two take 440. A fifth
        // slot would need 1160 and overflow the group.
        row.SetSpacing(40);
        row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
        // Control and expansion are off in both directions so that the slots keep the 200 x 200
        // size set below instead of being resized to fill the row.
        row.SetChildControlWidth(false);
        row.SetChildControlHeight(false);
        row.SetChildForceExpandWidth(false);
        row.SetChildForceExpandHeight(false);
        for (Api::ItemId item : group.items) {
            auto& slot = rect.Object().CreateChild<Engine::RectTransform>("PowerUp_" + Api::ItemId_Name(item));
            slot.SetSizeDelta({200, 200});
            Icon(slot.Object(), "IMG_Icon", item, {0, 10}, {120, 120});
            auto& reward = slot.Object().AddComponent<RewardItemView>();
            reward._itemId = item;
            reward._amountLabel = &Line(slot.Object(), "TMP_Amount", "0", {0, 134}, {200, 56}, 44, Palette::Gold);
            // The same reward goes into two lists. The view sets amounts through `_rewards`, and
            // the group adds them up through `_powerUps`; a reward missing from the first would
            // stay at zero, and one missing from the second would not count towards showing its
            // group.
            info._powerUps.emplace_back(&reward);
            view._rewards.emplace_back(&reward);
        }
        view._groups.emplace_back(&info);
    }
    return frame.popUp;
}

// Makes one hidden description per auto-daub product, all in one place, for
// AutoDaubCongratsPopupView::SetData to choose from.
std::shared_ptr<Engine::SceneTemplate> BuildAutoDaub() {
    RewardPopUpFrame frame =
        RewardPopUpFrame::Build("AutoDaubCongratsPopUp", "CONGRATULATIONS!", "Your daub hints are on", 900);
    auto& view = Frame<AutoDaubCongratsPopupView>(frame, "GREAT!", 720);
    for (const std::string& id : StoreConfig::GetStoreItemsByType(StoreType::AutoDaubs)) {
        Engine::RectTransform& rect = Kit::PlaceFromTop(*frame.panel, "Description_" + id, {0, 200}, {860, 480});
        auto& description = rect.Object().AddComponent<AutoDaubDescriptionView>();
        description._id = id;
        Icon(rect.Object(), "IMG_Icon", Api::AutoDaubBooster24, {0, 10}, {180, 180});
        // The item view shares the description's object and id. The description passes the product
        // on to it in Populate, which is how the title gets its text, while the longer text is
        // written by the description itself.
        auto& item = rect.Object().AddComponent<AutoDaubItemView>();
        item._id = id;
        item._titleLabel = &Line(rect.Object(), "TMP_Title", "", {0, 210}, {820, 70}, 56, Palette::Gold);
        description._item = &item;
        Engine::Label& text = Line(rect.Object(), "TMP_Description", "", {0, 300}, {820, 150}, 36, Palette::Soft,
                                   Engine::FontStyle::Normal);
        // The description comes from the product and may be longer than one line of 820, so it
        // wraps within the 150 below the title.
        text.SetWordWrapping(true);
        description._descriptionLabel = &text;
        rect.Object().SetActive(false);
        view._autoDaubItems.emplace_back(&description);
    }
    return frame.popUp;
}

// One row of a starter pack's contents: an icon, the amount and what it is.
Engine::Label& ContentRow(Engine::SceneObject& panel, int row, Api::ItemId icon, const char* name, const char* caption,
                          float top = 200) {
    // Rows are 110 apart and icons 90 high, leaving a gap of 20. With the default top, row 3
    // starts at 200 + 3 * 110 = 530 and its icon ends at 620, above the button at 680.
    const float y = top + static_cast<float>(row) * 110;
    Icon(panel, std::string("IMG_") + name, icon, {-330, y}, {90, 90});
    // Right-aligned amounts end at x = 70 and left-aligned captions start at x = 100, so number
    // and word stay side by side however many digits the amount has.
    Engine::Label& amount = Kit::AddLabel(Kit::PlaceFromTop(panel, std::string("TMP_") + name, {-100, y + 12}, {340, 70}),
                                          "", 52, Palette::Gold, Engine::FontStyle::Bold, Engine::TextAlignment::Right);
    Kit::AddLabel(Kit::PlaceFromTop(panel, std::string("TMP_") + name + "Caption", {260, y + 18}, {320, 60}), caption, 38,
                  Palette::Soft, Engine::FontStyle::Normal, Engine::TextAlignment::Left);
    return amount;
}

// Uses the same four rows as BuildStarterPackOffer, so a change to the pack's contents has to be
// made in both.
std::shared_ptr<Engine::SceneTemplate> BuildStarterPackCongrats() {
    RewardPopUpFrame frame =
        RewardPopUpFrame::Build("StarterPackCongratsPopUp", "CONGRATULATIONS!", "Your starter pack holds", 860);
    auto& view = Frame<StarterPackCongratsPopupView>(frame, "LET'S PLAY!", 680);
    Engine::SceneObject& panel = *frame.panel;
    view._coinsAmountText = &ContentRow(panel, 0, Api::Coins, "Coins", "COINS");
    view._bingoCreditsAmountText = &ContentRow(panel, 1, Api::BingoCredits, "Credits", "CREDITS");
    view._boosterAmountText = &ContentRow(panel, 2, Api::DoubleDaubBooster, "Boosters", "POWER-UPS");
    view._autoDaubAmountText = &ContentRow(panel, 3, Api::AutoDaubBooster, "AutoDaub", "DAUB HINTS");
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildStoreBundleCongrats() {
    RewardPopUpFrame frame =
        RewardPopUpFrame::Build("StoreBundleCongratsPopUp", "CONGRATULATIONS!", "Your bundle is yours", 1000);
    auto& view = Frame<StoreBundleCongratsPopupView>(frame, "COLLECT", 820);
    Engine::SceneObject& panel = *frame.panel;
    // The two backdrops split the space between heading and button: 200 to 500 for the art and 510
    // to 800 for the rewards, with the button at 820.
    Engine::RectTransform& top = Kit::PlaceFromTop(panel, "IMG_BackgroundTop", {0, 200}, {860, 300});
    view._backgroundTop = &Kit::AddImage(top, "UI/Panel", Palette::Purple);
    Engine::RectTransform& bottom = Kit::PlaceFromTop(panel, "IMG_BackgroundBottom", {0, 510}, {860, 290});
    view._backgroundBottom = &Kit::AddImage(bottom, "UI/Panel", TileDeep);
    Engine::RectTransform& art = Kit::Centred(top.Object(), "IMG_Art", {260, 260});
    view._image = &Kit::AddImage(art, "Icons/Star", Palette::Gold, Engine::ImageType::Simple);
    view._image->SetPreserveAspect(true);
    // The row belongs to the panel, not to the lower backdrop, so its position is measured from
    // the panel's top: 520 is 10 inside a backdrop that starts at 510.
    view._rewards = &AddRewardRow(panel, {0, 520}, 820, {Api::Coins, Api::BingoCredits, Api::LuckyCoins});
    return frame.popUp;
}

// Sets up the view by hand instead of through Frame, because it also binds a speed-up button and
// places its confirm button at 840 in a frame of 1060.
std::shared_ptr<Engine::SceneTemplate> BuildWebStoreCongrats() {
    RewardPopUpFrame frame = RewardPopUpFrame::Build("WebStoreCongratsPopUp", "A GIFT FOR YOU", "Here's your reward!", 1060);
    Engine::SceneObject& root = frame.popUp->Root();
    auto& view = root.AddComponent<WebStoreCongratsPopupView>();
    view._closeButton = frame.closeButton;
    view._buttonSpeedUp = &frame.AddSpeedUpButton();
    Engine::SceneObject& panel = *frame.panel;
    struct Package {
        const char* name;
        Api::ItemId icon;
        Color color;
        // A reference to the view's own field, so the loop below can fill a different field for
        // each package. It is valid because the view outlives this local list.
        Engine::Ref<Engine::SceneObject>& field;
    };
    const std::vector<Package> packages = {
        {"Offers", Api::Coins, Palette::Pink, view._offersPackage},
        {"PowerUps", Api::TripleDaubBooster, Palette::Teal, view._powerUpsPackage},
        {"BingoCredits", Api::BingoCredits, Palette::Blue, view._bingoCreditsPackage},
    };
    for (const Package& package : packages) {
        Engine::RectTransform& rect = Kit::PlaceFromTop(panel, std::string("IMG_") + package.name + "Package", {0, 210}, {260, 260});
        Kit::AddImage(rect, "UI/Panel", package.color);
        Icon(rect.Object(), "IMG_Icon", package.icon, {0, 40}, {180, 180});
        package.field = &rect.Object();
        // The three packages share one spot, so they all start hidden and at most one should be
        // shown.
        rect.Object().SetActive(false);
    }
    // Centred 300 to the right and 200 wide, it starts at x = 200, clear of the packages, which
    // end at x = 130. It can therefore be shown beside any of them.
    Engine::RectTransform& eggs = Kit::PlaceFromTop(panel, "GRP_EggsContent", {300, 260}, {200, 160});
    Kit::AddImage(eggs, "UI/Button", Palette::Gold);
    Icon(eggs.Object(), "IMG_Egg", Api::EggsPlain, {0, 10}, {110, 110});
    view._eggsContentPanel = &eggs.Object();
    eggs.Object().SetActive(false);
    view._rewardView = &AddRewardRow(panel, {0, 500}, frame.width - 60, {Api::Coins, Api::BingoCredits, Api::Xp});
    view._confirmButton = &frame.AddButton("BTN_Collect", "COLLECT", 0, 840, 480);
    return frame.popUp;
}

// The one pop-up here that sells something: its main button is bound to `_buyButton`, so Frame,
// which fills `_confirmButton`, does not fit.
std::shared_ptr<Engine::SceneTemplate> BuildStarterPackOffer() {
    RewardPopUpFrame frame =
        RewardPopUpFrame::Build("StarterPackOfferPopUp", "STARTER PACK", "A one-time offer to start with", 1180);
    Engine::SceneObject& root = frame.popUp->Root();
    auto& view = root.AddComponent<StarterPackOfferPopupView>();
    view._closeButton = frame.closeButton;
    Engine::SceneObject& panel = *frame.panel;
    // A top of 230 instead of 200 moves the rows down, and the last icon ends at 560 + 90 = 650,
    // above the value box at 700.
    view._coinsAmountText = &ContentRow(panel, 0, Api::Coins, "Coins", "COINS", 230);
    view._bingoCreditsAmountText = &ContentRow(panel, 1, Api::BingoCredits, "Credits", "CREDITS", 230);
    view._boosterAmountText = &ContentRow(panel, 2, Api::DoubleDaubBooster, "Boosters", "POWER-UPS", 230);
    view._autoDaubAmountText = &ContentRow(panel, 3, Api::AutoDaubBooster, "AutoDaub", "DAUB HINTS", 230);
    Engine::RectTransform& value = Kit::PlaceFromTop(panel, "GRP_Value", {0, 700}, {760, 240});
    Kit::AddImage(value, "UI/Panel", TileDeep);
    // The three lines stack without gaps, 30 to 100, 100 to 140 and 140 to 230, inside a box 240
    // high, so a larger line must push down those after it.
    view._totalValueText = &Line(value.Object(), "TMP_TotalValue", "", {0, 30}, {700, 70}, 50, Palette::Soft);
    Line(value.Object(), "TMP_Only", "ONLY", {0, 100}, {700, 40}, 30, Palette::Soft, Engine::FontStyle::Normal);
    view._discountValueText = &Line(value.Object(), "TMP_DiscountValue", "", {0, 140}, {700, 90}, 80, Palette::Gold);
    view._buyButton = &frame.AddButton("BTN_Buy", "GET IT", 0, 990, 520);
    return frame.popUp;
}

}  // namespace

// Registers factories only; no pop-up is built in this function's own code.
void Add(Engine::AssetCatalog& catalog) {
    for (const CurrencyRow& row : CurrencyRows) {
        // The row is captured by value, so the factory holds its own copy instead of a reference
        // to the loop variable.
        catalog.Add<Engine::SceneTemplate>(std::string(row.address), [row] { return BuildCurrency(row); });
    }
    using Build = std::shared_ptr<Engine::SceneTemplate> (*)();
    // These builders take no arguments, so plain function pointers are enough. The array is local
    // to this call, and each factory below copies its pointer out of it.
    const std::pair<std::string_view, Build> others[] = {
        {PacksCongratsPopUp, &BuildPacks},
        {PowerUpsCongratsPopUp, &BuildPowerUps},
        {AutoDaubCongratsPopUp, &BuildAutoDaub},
        {StarterPackCongratsPopUp, &BuildStarterPackCongrats},
        {StoreBundleCongratsPopUp, &BuildStoreBundleCongrats},
        {WebStoreCongratsPopUp, &BuildWebStoreCongrats},
        {StarterPackOfferPopUp, &BuildStarterPackOffer},
    };
    for (const auto& [address, build] : others) {
        catalog.Add<Engine::SceneTemplate>(std::string(address), [build] { return build(); });
    }
}

}  // namespace Tovak::Application::Views::CongratsTemplates
