/*
 * Builds the lucky-coin pop-up's scene template in code. Build makes the shared frame, puts the
 * pop-up view on the template's root and a store view on the panel, then has AddPack make a tile
 * for each entry of Packs and lists the results in the store. AddPack wires a tile's labels, buy
 * button and animation into its item, which the views use later. The order of Packs matters: it
 * decides the place in the row, the number of coins drawn and which tile lies under the best-value
 * tag.
 */
#include "bingo/views/popups/NotEnoughLuckyCoinsPopUpTemplate.h"

#include <fmt/format.h>

#include <cstddef>
#include <iterator>
#include <string>

#include "bingo/views/ClipKit.h"
#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/popups/BingoPopUpFrame.h"
#include "bingo/views/popups/LuckyCoinsPackItemView.h"
#include "bingo/views/popups/NotEnoughLuckyCoinsPopUpView.h"
#include "economy/contracts/store/StoreView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient::NotEnoughLuckyCoinsPopUpTemplate {
namespace {

namespace Kit = Framework::ViewKit;
namespace Colors = RoundScreenColors;
using Engine::AnimationCurve;
using Engine::Keyframe;

// Three tiles and two gaps span 3 * 270 + 2 * 25 = 860 units, and the tiles end 370 + 560 = 930
// below the panel's top.
constexpr float TileWidth = 270;
constexpr float TileHeight = 560;
constexpr float TileGap = 25;
constexpr float TilesTop = 370;
const Engine::Color Tile = Engine::Color::FromBytes(0x2A, 0x17, 0x52);

// The coins pop when the pack is bought.
std::shared_ptr<Engine::AnimationClip> CollectClip() {
    // The path must match the child that AddPack names IMG_Coins. The last key falls at the clip's
    // end, 0.5 seconds, and returns the scale to 1, so the coins are back at their normal size
    // when the collect is over.
    auto clip = ClipKit::Clip("LuckyCoinsCollect", 0.5f);
    ClipKit::Scale(*clip, "IMG_Coins",
                   AnimationCurve({Keyframe(0, 1), Keyframe(0.2f, 1.35f), Keyframe(0.5f, 1)}));
    return clip;
}

// One pack's tile, centred at x in the row.
LuckyCoinsPackItemView& AddPack(Engine::SceneObject& panel, const Pack& pack, std::size_t index,
                                    float x) {
    Engine::RectTransform& tile =
        Kit::PlaceFromTop(panel, "Pack_" + std::to_string(index), {x, TilesTop}, {TileWidth, TileHeight});
    Kit::AddImage(tile, "UI/Panel", Tile);
    auto& item = tile.Object().AddComponent<LuckyCoinsPackItemView>();
    item._id = pack.id;
    item._tokenItemId = Api::ItemId::LuckyCoins;

    // One coin for the smallest pack, up to three for the biggest.
    Engine::RectTransform& coins = Kit::PlaceFromTop(tile.Object(), "IMG_Coins", {0, 40}, {220, 170});
    // The count comes from the position in the list, not from the amount, so Packs has to run from
    // smallest to biggest.
    const int shown = static_cast<int>(index) + 1;
    for (int coin = 0; coin < shown; ++coin) {
        // Spreads the coins evenly around the middle, 52 units apart: a single coin sits at 0, two
        // at -26 and 26, three at -52, 0 and 52.
        const float offset = (static_cast<float>(coin) - static_cast<float>(shown - 1) / 2) * 52;
        Engine::RectTransform& disc =
            Kit::Centred(coins.Object(), "IMG_Coin_" + std::to_string(coin), {130, 130});
        // Even coins get -7 and odd ones 7, so neighbours are staggered by 14 units.
        disc.SetAnchoredPosition({offset, static_cast<float>(coin % 2) * 14 - 7});
        Kit::AddImage(disc, "Icons/Coin", Engine::Color::White(), Engine::ImageType::Simple)
            .SetRaycastTarget(false);
    }

    Engine::RectTransform& amount =
        Kit::PlaceFromTop(tile.Object(), "TMP_Amount", {0, 225}, {TileWidth, 100});
    item._discountAmountLabel = &Kit::AddLabel(amount, fmt::format("{}", pack.amount), 84, Colors::Gold);
    Engine::RectTransform& unit = Kit::PlaceFromTop(tile.Object(), "TMP_Unit", {0, 325}, {TileWidth, 50});
    Kit::AddLabel(unit, "LUCKY COINS", 34, Colors::Soft);

    Engine::RectTransform& buy = Kit::PlaceFromTop(tile.Object(), "BTN_Buy", {0, 415}, {230, 110});
    Engine::Image& background = Kit::AddImage(buy, "UI/Button", Kit::Palette::Green);
    Engine::RectTransform& price = Kit::Inset(buy.Object(), "TMP_Price", 12);
    // Left empty here, because the price comes from the store and not from Packs.
    item._defaultPriceLabel = &Kit::AddLabel(price, "", 46, Engine::Color::White());
    item._buyButton = &buy.Object().AddComponent<Engine::Button>();
    item._buyButton->SetTargetGraphic(&background);

    auto& animation = tile.Object().AddComponent<Engine::Animation>();
    auto clip = CollectClip();
    animation.AddClip(clip);
    // Makes the clip the animation's current one, which Collect reads for its length and then
    // plays.
    animation.SetClip(clip);
    // Otherwise the coins could pop as soon as the tile appears, before anything is bought.
    animation.SetPlayAutomatically(false);
    item._collectAnimation = &animation;
    return item;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build() {
    BingoPopUpFrame frame = BingoPopUpFrame::Build(
        "NotEnoughLuckyCoinsPopUp", "LUCKY COINS",
        "You need more lucky coins to launch the lucky rocket. Grab a pack and launch it!", 1000);
    auto& view = frame.popUp->Root().AddComponent<NotEnoughLuckyCoinsPopUpView>();
    auto& store = frame.panel->AddComponent<Application::StoreView>();
    store._currency = Api::ItemId::LuckyCoins;
    store._storeType = Framework::StoreType::LuckyCoins;
    view._store = &store;
    view._closeButton = frame.closeButton;

    constexpr std::size_t count = std::size(Packs);
    for (std::size_t index = 0; index < count; ++index) {
        // Centres the row on 0 in steps of 270 + 25 = 295 units: the three packs get -295, 0 and
        // 295.
        const float x =
            (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * (TileWidth + TileGap);
        store._items.emplace_back(&AddPack(*frame.panel, Packs[index], index, x));
    }
    // The biggest pack's tag over its tile's top.
    Engine::RectTransform& tag =
        Kit::PlaceFromTop(*frame.panel, "IMG_BestValue", {(TileWidth + TileGap), TilesTop - 28}, {250, 56});
    Kit::AddImage(tag, "UI/Button", Kit::Palette::Pink);
    Engine::RectTransform& tagText = Kit::Inset(tag.Object(), "TMP_BestValue", 8);
    Kit::AddLabel(tagText, "BEST VALUE", 28, Engine::Color::White());
    return frame.popUp;
}

}  // namespace Tovak::BingoClient::NotEnoughLuckyCoinsPopUpTemplate
