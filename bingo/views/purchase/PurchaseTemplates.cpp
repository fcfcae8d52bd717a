#include "bingo/views/purchase/PurchaseTemplates.h"

#include <cmath>
#include <string>

#include "bingo/views/PullTabTokensView.h"
#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/RoundScreenSprites.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/purchase/BuyCardsView.h"
#include "bingo/views/purchase/CardIconsView.h"
#include "bingo/views/purchase/CardPackageView.h"
#include "bingo/views/purchase/MultiplierBuyCardItem.h"
#include "bingo/views/purchase/MultiplierBuyCardsView.h"
#include "bingo/views/purchase/PurchaseClips.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

namespace {

namespace Colors = RoundScreenColors;
using Engine::Color;
using Engine::SceneObject;
using WorldShapes::AddSprite;
using WorldShapes::AddText;
using WorldShapes::MakeButton;

constexpr int MaxEntries = 9;
constexpr int IconSlots = 8;
constexpr int IconRow = 4;
constexpr float IconSpacing = 1.15f;
// A card icon is 0.96 units wide and 1.2 high. The bought cards' icons stand in one line at nine tenths of
// that size, in the room's bottom row (1.2 units high), a little apart; a line wider than the 2.55 units
// between the follow toggle and the auto-daub badge (less a margin) draws them closer, each over the one
// before, so that up to eight keep their size.
constexpr float IconWidth = 0.96f;
constexpr float BoughtIconSpacing = 1.02f;
constexpr float BoughtRowScale = 0.9f;
constexpr float BoughtRowWidth = 2.5f / BoughtRowScale;
// A stacked icon's dark edge, round its card.
constexpr Engine::Vector2 StackedIconEdge{1.02f, 1.26f};
// Each icon of a stacked line draws over the one before it: its body, header, cells and text take this many
// sorting orders.
constexpr int StackedIconOrders = 4;
constexpr float MeterRadius = 1.36f;
constexpr float MeterSweep = 140;
const Color Green = Color::FromBytes(0x43, 0xA0, 0x47);
const Color Orange = Color::FromBytes(0xFB, 0x8C, 0x00);

// A padlock: a gold shackle over a gold body with a dark keyhole, scale 1 about a unit tall.
SceneObject& AddLock(SceneObject& parent, std::string name, Engine::Vector2 position, float scale,
                     int order) {
    SceneObject& lock = WorldShapes::AddChild(parent, std::move(name), position);
    lock.Transform().SetLocalScale({scale, scale, 1});
    AddSprite(lock, "IMG_Shackle", "UI/Ring", Colors::Gold, {0, 0.2f}, order)
        .GetTransform()
        .SetLocalScale({0.42f, 0.5f, 1});
    AddSprite(lock, "IMG_Body", "Card/Cell", Colors::Gold, {0, -0.16f}, order + 1, {0.72f, 0.56f});
    AddSprite(lock, "IMG_Keyhole", "UI/Circle", Colors::Dim, {0, -0.14f}, order + 2)
        .GetTransform()
        .SetLocalScale({0.12f, 0.12f, 1});
    return lock;
}

// A small bingo card: a "BINGO" header over a 3 x 3 grid, drawn from its order up.
Engine::SpriteRenderer& CardIcon(SceneObject& parent, std::string name, Engine::Vector2 position, float scale,
                                 int order) {
    auto& sprite = AddSprite(parent, std::move(name), "Buy/Card", Color::White(), position, order);
    sprite.GetTransform().SetLocalScale({scale, scale, 1});
    AddSprite(sprite.Object(), "IMG_Header", "Card/Cell", Colors::CardRim, {0, 0.4f}, order + 1,
              {0.86f, 0.3f});
    AddText(sprite.Object(), "TMP_Header", "BINGO", 1.5f, Color::White(), {0, 0.4f}, order + 2);
    for (int cell = 0; cell < 9; ++cell) {
        AddSprite(
            sprite.Object(), "IMG_Cell_" + std::to_string(cell), "Card/Cell", Colors::Cell,
            {-0.26f + 0.26f * static_cast<float>(cell % 3), 0.04f - 0.26f * static_cast<float>(cell / 3)},
            order + 1, {0.2f, 0.2f});
    }
    return sprite;
}

// A row of card icons: in two lines of four, or (with a fit width) in one line that fits it, its icons
// stacked each over the one before.
CardIconsView& BuildIcons(SceneObject& object, float scale, float spacing, float fitWidth = 0) {
    auto& view = object.AddComponent<CardIconsView>();
    view._sixBySixIcon = RoundScreenSprites::Load("Buy/Card");
    view._threeByThreeIcon = RoundScreenSprites::Load("Buy/SpeedCard");
    view._bingoBuddyIcon = RoundScreenSprites::Load("Buy/BuddyCard");
    const bool oneLine = fitWidth > 0;
    for (int icon = 0; icon < IconSlots; ++icon) {
        const float y = oneLine ? 0 : (icon < IconRow ? 0.7f : -0.7f);
        auto& sprite = CardIcon(object, "IMG_Icon_" + std::to_string(icon), {0, y * scale}, scale,
                                oneLine ? 12 + StackedIconOrders * icon : 12);
        if (oneLine) {
            // A dark edge round the card keeps its outline on the card under it.
            AddSprite(sprite.Object(), "IMG_Edge", "Card/Panel", Colors::Dim, {0, 0},
                      11 + StackedIconOrders * icon, StackedIconEdge);
        }
        sprite.Object().SetActive(false);
        view._cardIcons.emplace_back(&sprite);
    }
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(PurchaseClips::Icons(IconSlots, oneLine ? IconSlots : IconRow, spacing, fitWidth,
                                                oneLine ? StackedIconEdge.x : IconWidth));
    view._animator = &animator;
    return view;
}

Engine::Animator& BuildBadge(SceneObject& parent, const char* name, const char* sprite, const char* label,
                             Engine::Vector2 position, float labelOffset) {
    SceneObject& badge = WorldShapes::AddChild(parent, name, position);
    AddSprite(badge, "IMG_Back", "UI/Circle", Colors::Dim, {0, 0}, 9)
        .GetTransform()
        .SetLocalScale({0.72f, 0.72f, 1});
    AddSprite(badge, "IMG_Icon", sprite, Color::White(), {0, 0}, 10)
        .GetTransform()
        .SetLocalScale({0.75f, 0.75f, 1});
    AddText(badge, "TMP_Label", label, 1.7f, Colors::Soft, {labelOffset, 0}, 10);
    auto& animator = badge.AddComponent<Engine::Animator>();
    animator.SetController(PurchaseClips::Badge());
    return animator;
}

// An entry of the picker's row or of the meter's arc. Its padlock carries the level that lifts it on its
// body, in place of the keyhole.
MultiplierBuyCardItem& BuildEntry(SceneObject& parent, std::string name, Engine::Vector2 position) {
    SceneObject& entry = WorldShapes::AddChild(parent, std::move(name), position);
    auto& item = entry.AddComponent<MultiplierBuyCardItem>();
    auto& dot = AddSprite(entry, "IMG_Dot", "UI/Circle", Color(0.36f, 0.26f, 0.6f, 1), {0, 0}, 11);
    dot.GetTransform().SetLocalScale({0.36f, 0.36f, 1});
    item._button = &MakeButton(dot);
    item._filled = &AddSprite(dot.Object(), "IMG_Filled", "UI/Circle", Colors::Gold, {0, 0}, 12).Object();
    item._filled->Transform().SetLocalScale({0.75f, 0.75f, 1});
    item._lockedbyRules =
        &AddSprite(entry, "IMG_RulesLock", "Card/Missing", Colors::Alert, {0, 0}, 13).Object();
    item._lockedbyRules->Transform().SetLocalScale({0.4f, 0.4f, 1});
    item._lockedbyRules->SetActive(false);
    SceneObject& lock = AddLock(entry, "IMG_Lock", {0, 0}, 0.42f, 14);
    item._locked = &lock;
    lock.Find("IMG_Keyhole")->SetActive(false);
    item._lockedLevel = &AddText(lock, "TMP_Level", "1", 3.4f, Colors::Number, {0, -0.17f}, 16);
    auto& start = entry.AddComponent<Engine::Animation>();
    start.AddClip(PurchaseClips::ItemUpdate());
    start.AddClip(PurchaseClips::ItemDimm());
    start.SetPlayAutomatically(false);
    item._startAnimation = &start;
    auto& unlock = lock.AddComponent<Engine::Animation>();
    unlock.AddClip(PurchaseClips::ItemUnlock());
    unlock.SetClip(PurchaseClips::ItemUnlock());
    unlock.SetPlayAutomatically(false);
    item._unlockAnimation = &unlock;
    return item;
}

// The panel's content and its picker under the holder, and the shade's middle and height in world units: from
// just under the room chat's band (1.7 above the screen's middle) to the screen's bottom (9.6 below it).
constexpr float ContentY = -0.6f;
constexpr float PickerY = -1.45f;
// The band under the cost row that the room's slot buttons take between rounds (MiniGameRoomComposition's
// ControlsTop, 1365 to 1475 from the screen's top), and the panel's foot under it: Play rises this far to
// stand under the band without the meter (its hint just under the band), and the picker drops this far to
// stand under the band, in the meter's place, while the buttons show.
constexpr float MeterlessLift = 2.9f;
constexpr float PickerDrop = 1.65f;
constexpr float ShadeTop = 1.7f;
constexpr float ShadeBottom = -9.6f;
constexpr float ShadeHeight = ShadeTop - ShadeBottom;
constexpr float ShadeY = ((ShadeTop + ShadeBottom) / 2 - PanelHolderY) / PanelHolderScale - ContentY;

}  // namespace

MultiplierBuyCardsView& BuildMultiplierPicker(SceneObject& object) {
    auto& view = object.AddComponent<MultiplierBuyCardsView>();
    SceneObject& picker = WorldShapes::AddChild(object, "GRP_Picker", {0, 0});
    AddSprite(picker, "IMG_Back", "Card/Badge", Colors::Dim, {0, 0}, 8, {8.6f, 1.9f});
    AddText(picker, "TMP_Title", "BET", 2.2f, Colors::Soft, {0, 0.62f}, 10);
    view._multiplierText = &AddText(picker, "TMP_Multiplier", "x1", 6, Colors::Gold, {0, 0.05f}, 10);
    auto& down = AddSprite(picker, "BTN_Down", "Buy/Minus", Color::White(), {-3.55f, 0.05f}, 10);
    view._downMultButton = &MakeButton(down);
    auto& up = AddSprite(picker, "BTN_Up", "Buy/Plus", Color::White(), {3.55f, 0.05f}, 10);
    view._upMultButton = &MakeButton(up);
    SceneObject& entries = WorldShapes::AddChild(picker, "GRP_Entries", {0, -0.62f});
    for (int i = 0; i < MaxEntries; ++i) {
        const float x = (static_cast<float>(i) - (MaxEntries - 1) / 2.0f) * 0.52f;
        view._items.emplace_back(&BuildEntry(entries, "Entry_" + std::to_string(i), {x, 0}));
    }
    SceneObject& unlock = WorldShapes::AddChild(picker, "GRP_UnlockLevel", {2.05f, 0.1f});
    AddLock(unlock, "IMG_Lock", {0, 0}, 0.5f, 11);
    view._unlockLabel = &AddText(unlock, "TMP_Level", "LVL 1", 1.8f, Colors::Soft, {0, -0.42f}, 11);
    view._unlockObject = &unlock;
    unlock.SetActive(false);

    SceneObject& lock = WorldShapes::AddChild(object, "GRP_FeatureLock", {0, 0});
    AddSprite(lock, "IMG_Shade", "Card/Badge", Color(0.09f, 0.04f, 0.2f, 0.94f), {0, 0}, 15, {8.6f, 1.9f});
    AddLock(lock, "IMG_Lock", {-2.6f, 0.05f}, 1.1f, 16);
    view._featureLockText = &AddText(lock, "TMP_Lock", "Unlock lvl 2", 4.2f, Colors::Gold, {0.5f, 0.2f}, 16);
    AddText(lock, "TMP_Hint", "BET MULTIPLIER", 2.2f, Colors::Soft, {0.5f, -0.45f}, 16);
    view._featureLock = &lock;
    lock.SetActive(false);

    auto& background =
        AddSprite(object, "BTN_Background", "UI/Panel", Color(0, 0, 0, 0.55f), {0, 0}, 17, {10.8f, 19.2f});
    view._backgroundButton = &MakeButton(background);
    background.Object().SetActive(false);
    SceneObject& first = WorldShapes::AddChild(object, "GRP_Tutorial1", {0, 1.9f});
    AddSprite(first, "IMG_Bubble", "Card/Panel", Colors::Gold, {0, 0}, 18, {7.6f, 1.5f});
    AddText(first, "TMP_Text", "NEW! Raise your bet for bigger wins", 2.6f, Colors::Number, {0, 0.15f}, 19);
    AddText(first, "TMP_Tap", "tap to continue", 1.8f, Colors::Number, {0, -0.4f}, 19, false);
    view._featureUnlockObject1 = &first;
    first.SetActive(false);
    SceneObject& second = WorldShapes::AddChild(object, "GRP_Tutorial2", {0, 1.9f});
    AddSprite(second, "IMG_Bubble", "Card/Panel", Colors::Gold, {0, 0}, 18, {7.6f, 1.5f});
    AddText(second, "TMP_Text", "Use + and - to change the multiplier", 2.6f, Colors::Number, {0, 0.15f}, 19);
    AddText(second, "TMP_Tap", "tap to play", 1.8f, Colors::Number, {0, -0.4f}, 19, false);
    view._featureUnlockObject2 = &second;
    second.SetActive(false);

    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(PurchaseClips::Picker());
    view._animator = &animator;
    return view;
}

BuyCardsView& BuildBuyCardsView(SceneObject& object) {
    // The bought cards wait under the cards, between their bingo buttons, while the panel is hidden: the
    // cards themselves show from the purchase on.
    SceneObject& bought = WorldShapes::AddChild(
        object, BoughtCardsRowName,
        {BoughtCardsX / PanelHolderScale, (BoughtCardsY - PanelHolderY) / PanelHolderScale});
    bought.Transform().SetLocalScale(
        {BoughtRowScale / PanelHolderScale, BoughtRowScale / PanelHolderScale, 1});
    bought.AddComponent<Engine::SortingGroup>().SetSortingOrder(BoughtCardsOrder);
    CardIconsView& boughtIcons = BuildIcons(bought, 1, BoughtIconSpacing, BoughtRowWidth);
    // The row hides under the slot panels and comes back showing the package it showed.
    boughtIcons._animator->SetKeepAnimatorStateOnDisable(true);
    bought.SetActive(false);

    SceneObject& content = WorldShapes::AddChild(object, "GRP_Content", {0, ContentY});
    // A shade over the cards' place, from under the chat's band to the screen's bottom, behind the panel.
    AddSprite(content, "IMG_Shade", "UI/Panel", Color(0.09f, 0.04f, 0.2f, 0.98f), {0, ShadeY}, 1,
              {10.8f / PanelHolderScale, ShadeHeight / PanelHolderScale});
    auto& rim = AddSprite(content, "IMG_Rim", "Card/Panel", Colors::Gold, {0, 0}, 2, {9.95f, 12.55f});
    auto& back = AddSprite(content, "IMG_Panel", "Card/Panel", Colors::Panel, {0, 0}, 3, {9.8f, 12.4f});
    AddSprite(content, "IMG_Ribbon", "Card/Button", Colors::Gold, {0, 5.95f}, 4, {5.6f, 1.1f});
    AddText(content, "TMP_Title", "BUY CARDS", 5, Colors::Number, {0, 5.95f}, 5);

    SceneObject& offerParent = WorldShapes::AddChild(content, "GRP_Offer", {0, 3.55f});
    AddSprite(offerParent, "IMG_Tray", "Card/Panel", Colors::Dim, {0, 0}, 4, {8.8f, 3.2f});
    SceneObject& offer = WorldShapes::AddChild(offerParent, "GRP_OfferIcons", {0, 0});
    CardIconsView& offerIcons = BuildIcons(offer, 1.15f, IconSpacing * 1.15f);

    auto& view = object.AddComponent<BuyCardsView>();
    view._panelBacks = {&rim, &back};
    view._meterlessLift = MeterlessLift;
    view._pickerDrop = PickerDrop;
    view._cardsIcons = &boughtIcons;
    view._buyCardsIcons = &offerIcons;

    // The stepper.
    auto& minus = AddSprite(content, "BTN_Minus", "Buy/Minus", Color::White(), {-3.5f, 1.05f}, 6);
    view._cardsBuyMinusButton = &MakeButton(minus);
    auto& plus = AddSprite(content, "BTN_Plus", "Buy/Plus", Color::White(), {3.5f, 1.05f}, 6);
    view._cardsBuyPlusButton = &MakeButton(plus);
    view._packageCardsAmount = &AddText(content, "TMP_CardsAmount", "1", 9, Color::White(), {0, 1.3f}, 6);
    AddText(content, "TMP_CardsLabel", "CARDS", 2.4f, Colors::Soft, {0, 0.55f}, 6);
    view._packageCost = &AddText(content, "TMP_Cost", "Cost: 0", 3.2f, Colors::Soft, {0, -0.05f}, 6);
    // Cards are paid in bingo credits: their icon before the cost, as on the Play button.
    AddSprite(content, "IMG_CostCredits", "Icons/Credits", Color::White(), {-1.3f, -0.05f}, 6)
        .GetTransform()
        .SetLocalScale({0.4f, 0.4f, 1});

    SceneObject& tokens = WorldShapes::AddChild(content, "GRP_PullTab", {-3.6f, -0.05f});
    auto& pullTab = tokens.AddComponent<PullTabTokensView>();
    pullTab._iconImage = &AddSprite(tokens, "IMG_Ticket", "Buy/Ticket", Color::White(), {0, 0}, 6);
    pullTab._iconImage->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    SceneObject& count = WorldShapes::AddChild(tokens, "GRP_Count", {0.55f, 0});
    pullTab._countText = &AddText(count, "TMP_Count", "0", 2.6f, Colors::Gold, {0, 0}, 7);
    pullTab._textParent = &count;
    view._pullTabTokensView = &pullTab;

    SceneObject& partners = WorldShapes::AddChild(content, "GRP_PartnersTokens", {3.4f, -0.05f});
    AddSprite(partners, "IMG_Token", "Items/Coins", Color::White(), {-0.4f, 0}, 6)
        .GetTransform()
        .SetLocalScale({0.5f, 0.5f, 1});
    view._partnersTokensCount = &AddText(partners, "TMP_Count", "0", 2.6f, Colors::Gold, {0.3f, 0}, 7);
    view._partnersTokensView = &partners;
    partners.SetActive(false);

    SceneObject& quest = WorldShapes::AddChild(content, "GRP_QuestItems", {2.15f, -0.05f});
    AddSprite(quest, "IMG_Item", "Items/EventItem", Color::White(), {-0.4f, 0}, 6)
        .GetTransform()
        .SetLocalScale({0.5f, 0.5f, 1});
    view._bingoQuestItemsCount = &AddText(quest, "TMP_Count", "0", 2.6f, Colors::Gold, {0.3f, 0}, 7);
    view._bingoQuestItemsView = &quest;
    quest.SetActive(false);

    // The picker, and the meter under it.
    SceneObject& pickerObject = WorldShapes::AddChild(content, "GRP_Multiplier", {0, PickerY});
    view._multiplier = &BuildMultiplierPicker(pickerObject);
    // The lesson's backdrop covers the screen where the panel is held.
    if (SceneObject* backdrop = pickerObject.Find("BTN_Background")) {
        backdrop->Transform().SetLocalPosition({0, -PanelHolderY / PanelHolderScale - ContentY - PickerY, 0});
        backdrop->Transform().SetLocalScale({1 / PanelHolderScale, 1 / PanelHolderScale, 1});
    }

    SceneObject& meter = WorldShapes::AddChild(content, "GRP_Meter", {0, -3.95f});
    view._meter = &meter;
    view._bigWinBackground = &AddSprite(meter, "IMG_BigWinBack", "UI/Circle", Colors::Dim, {0, 0}, 5);
    view._bigWinBackground->GetTransform().SetLocalScale({1.6f, 1.6f, 1});
    view._bigWinBackgroundAdditive = &AddSprite(meter, "IMG_BigWinGlow", "UI/Ring", Colors::Dim, {0, 0}, 6);
    view._bigWinBackgroundAdditive->GetTransform().SetLocalScale({1.7f, 1.7f, 1});
    view._bigWinFrame = &AddSprite(meter, "IMG_BigWinFrame", "UI/Ring", Colors::Gold, {0, 0}, 7).Object();
    view._bigWinFrame->Transform().SetLocalScale({1.85f, 1.85f, 1});
    view._bigWinFrame->SetActive(false);
    SceneObject& arrow = WorldShapes::AddChild(meter, "GRP_Arrow", {0, 0});
    AddSprite(arrow, "IMG_Arrow", "Card/Arrow", Color::White(), {0, 0.42f}, 9)
        .GetTransform()
        .SetLocalScale({1.5f, 1.5f, 1});
    AddSprite(meter, "IMG_Hub", "UI/Circle", Colors::Gold, {0, 0}, 10)
        .GetTransform()
        .SetLocalScale({0.3f, 0.3f, 1});
    view._meterArrow = &arrow.Transform();
    const Color meterColors[MaxEntries] = {
        Color::FromBytes(0x3A, 0x21, 0x6E), Color::FromBytes(0x35, 0x4F, 0xA8),
        Color::FromBytes(0x1E, 0x88, 0xE5), Color::FromBytes(0x00, 0x89, 0x7B),
        Color::FromBytes(0x43, 0xA0, 0x47), Color::FromBytes(0xC0, 0xA0, 0x00),
        Color::FromBytes(0xEF, 0x6C, 0x00), Color::FromBytes(0xD8, 0x1B, 0x60),
        Color::FromBytes(0x8E, 0x24, 0xAA)};
    for (int i = 0; i < MaxEntries; ++i) {
        const float angle = MeterSweep / 2 - MeterSweep * static_cast<float>(i) / (MaxEntries - 1);
        view._arrowRotations.push_back(angle);
        view._bigWinBackgroundColors.push_back(meterColors[i]);
        const float radians = (90 + angle) * 3.14159265f / 180;
        view._multiplier->_meterItems.emplace_back(
            &BuildEntry(meter, "Meter_" + std::to_string(i),
                        {MeterRadius * std::cos(radians), MeterRadius * std::sin(radians)}));
    }
    const std::pair<Api::MultiplierWinType, const char*> labels[] = {
        {Api::multiplier_win_type_big, "BIG WIN"},
        {Api::multiplier_win_type_mega, "MEGA WIN"},
        {Api::multiplier_win_type_epic, "EPIC WIN"},
        {Api::multiplier_win_type_legendary, "LEGENDARY"},
        {Api::multiplier_win_type_ludicrous, "LUDICROUS"},
        {Api::multiplier_win_type_monumental, "MONUMENTAL"},
        {Api::multiplier_win_type_ultimate, "ULTIMATE"}};
    for (const auto& [type, text] : labels) {
        auto& label = AddText(meter, std::string("TMP_") + text, text, 2.2f, Colors::Gold, {0, -0.42f}, 11);
        label.Object().SetActive(false);
        view._bigWinLabels.push_back({type, {&label.Object()}});
    }

    // The badges: the collection's animals at the left, the moments' packs at the right.
    view._silverAnimalAnimator =
        &BuildBadge(content, "BDG_SilverAnimal", "Buy/SilverAnimal", "SILVER", {-3.9f, -3.45f}, 0.95f);
    view._goldAnimalAnimator =
        &BuildBadge(content, "BDG_GoldAnimal", "Buy/GoldAnimal", "GOLD", {-3.9f, -4.45f}, 0.95f);
    view._basicPackAnimator =
        &BuildBadge(content, "BDG_BasicPack", "Buy/BasicPack", "BASIC", {3.9f, -3.3f}, -0.95f);
    view._goldPackAnimator =
        &BuildBadge(content, "BDG_GoldPack", "Buy/GoldPack", "GOLD", {3.9f, -4.2f}, -0.95f);
    view._acePackAnimator = &BuildBadge(content, "BDG_AcePack", "Buy/AcePack", "ACE", {3.9f, -5.1f}, -0.95f);

    // Play, and the automatic-buying button in its place.
    auto& play = AddSprite(content, "BTN_Play", "Card/Button", Green, {0, -6.0f}, 8, {5.4f, 1.25f});
    auto& playButton = MakeButton<Framework::SpriteRendererLongPressButton>(play);
    view._playButton = &playButton;
    view._playText = &AddText(play.Object(), "TMP_Play", "Play 0", 4.4f, Color::White(), {0.2f, 0}, 9);
    AddSprite(play.Object(), "IMG_PlayCredits", "Icons/Credits", Color::White(), {-1.95f, 0}, 9)
        .GetTransform()
        .SetLocalScale({0.7f, 0.7f, 1});
    auto& autoBuy =
        AddSprite(content, "BTN_AutoBuyActive", "Card/Button", Orange, {0, -6.0f}, 8, {5.4f, 1.25f});
    view._autoBuyActiveButton = &MakeButton(autoBuy);
    view._playTextAutoBuy =
        &AddText(autoBuy.Object(), "TMP_AutoBuy", "Auto Buy 0", 4, Color::White(), {0, 0.12f}, 9);
    AddText(autoBuy.Object(), "TMP_Stop", "tap to stop", 1.7f, Colors::Number, {0, -0.38f}, 9, false);
    autoBuy.Object().SetActive(false);
    view._autoBuyText = &AddText(content, "TMP_AutoBuyHint", "hold Play for Auto Buy", 1.9f, Colors::Soft,
                                 {0, -5.12f}, 8, false)
                             .Object();
    view._autoBuyText->SetActive(false);

    SceneObject& buddy = WorldShapes::AddChild(content, "GRP_Buddy", {3.35f, 5.95f});
    AddSprite(buddy, "IMG_Buddy", "Buy/Buddy", Color::White(), {0, 0}, 6)
        .GetTransform()
        .SetLocalScale({0.8f, 0.8f, 1});
    AddText(buddy, "TMP_Buddy", "x2", 2.4f, Colors::Gold, {0.7f, 0}, 6);
    buddy.SetActive(false);

    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(PurchaseClips::Panel());
    view._animator = &animator;
    return view;
}

std::shared_ptr<Engine::SceneTemplate> BuildBuyCardsViewTemplate() {
    return Engine::SceneTemplate::Build("BuyCardsView", [](SceneObject& root) { BuildBuyCardsView(root); });
}

namespace {

constexpr int PackageOrder = 30;

}  // namespace

CardPackageView& BuildCardPackageView(SceneObject& object) {
    // Built inactive, so that in a live scene the view starts once its parts are set.
    const bool active = object.ActiveSelf();
    object.SetActive(false);
    auto& view = object.AddComponent<CardPackageView>();
    SceneObject& content = object.CreateChild("GRP_Content");

    Engine::SpriteRenderer& selected =
        AddSprite(content, "IMG_Selected", "Card/Panel", Colors::Gold, {0, 0}, PackageOrder, {2.7f, 3.3f});
    selected.Object().SetActive(false);
    Engine::SpriteRenderer& face =
        AddSprite(content, "IMG_Face", "Card/Panel", Colors::Dim, {0, 0}, PackageOrder + 1, {2.5f, 3.1f});
    view._buyButton = &MakeButton(face);
    CardIcon(content, "IMG_Card", {0, 0.35f}, 1.6f, PackageOrder + 2);
    AddText(content, "TMP_Buy", "BUY", 4.2f, Colors::Gold, {0, -1.0f}, PackageOrder + 2);

    SceneObject& bigWin = content.CreateChild("GRP_BigWin");
    bigWin.Transform().SetLocalPosition({0, 1.65f, 0});
    AddSprite(bigWin, "IMG_Ribbon", "Card/Badge", Colors::Alert, {0, 0}, PackageOrder + 3, {2.3f, 0.55f});
    AddText(bigWin, "TMP_BigWin", "BIG WIN", 2.8f, Color::White(), {0, 0}, PackageOrder + 4);
    bigWin.SetActive(false);

    view._cardAnimator = &object.AddComponent<Engine::Animator>(PurchaseClips::CardPackage());
    object.SetActive(active);
    return view;
}

std::shared_ptr<Engine::SceneTemplate> BuildCardPackageViewTemplate() {
    return Engine::SceneTemplate::Build("CardPackage", [](SceneObject& root) { BuildCardPackageView(root); });
}

}  // namespace Tovak::BingoClient
