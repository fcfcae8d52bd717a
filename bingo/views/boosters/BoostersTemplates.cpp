/*
 * Builds two object trees in code: the boosters panel with its meter, and the template for a
 * flying token. Each builder puts the view component on its object, adds the drawn children, and
 * hands the parts the view must drive over through the view's own fields. The captions and the
 * apply button start inactive, and from then on the look of the meter belongs to the animator
 * controller from BoostersClips.
 */
#include "bingo/views/boosters/BoostersTemplates.h"

#include <string>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/RoundScreenSprites.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/boosters/BoosterFlyingTokenView.h"
#include "bingo/views/boosters/BoosterMeterView.h"
#include "bingo/views/boosters/BoostersClips.h"
#include "bingo/views/boosters/BoostersView.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SpriteMask.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient {

namespace {

namespace Colors = RoundScreenColors;
using Engine::Color;
using Engine::SceneObject;
using WorldShapes::AddSprite;
using WorldShapes::AddText;
using WorldShapes::MakeButton;

// One size serves the tank's back, both bars and the meter's _fillSize, so a full bar covers
// exactly the back. Change it here and all of them stay in step.
constexpr Engine::Vector2 TankSize{1.7f, 1.7f};
const Color Fill = Color::FromBytes(0x43, 0xA0, 0x47);
const Color CooldownFill = Color::FromBytes(0x78, 0x90, 0x9C);
const Color Tray = Color::FromBytes(0x2A, 0x17, 0x52);

// A fill's mask over the tank and the bar drawn in its place.
Engine::SpriteRenderer& AddFill(SceneObject& tank, const std::string& name, Color color, int order,
                                Engine::Ref<Engine::SpriteMask>& mask) {
    // The mask goes out through the parameter and the bar through the return value, since the
    // meter keeps both. The name builds both object names: "Progress" gives MSK_Progress and
    // IMG_ProgressBar.
    auto& masked = WorldShapes::AddChild(tank, "MSK_" + name, {0, 0}).AddComponent<Engine::SpriteMask>();
    masked.SetSprite(RoundScreenSprites::Load("Card/Cell"));
    mask = &masked;
    return AddSprite(tank, "IMG_" + name + "Bar", "Card/Cell", color, {0, 0}, order, TankSize);
}

// Each caption sits on the same spot, which is also where the apply button goes, so two of them
// active together would overlap. That is why each one starts inactive.
void AddCaption(SceneObject& content, const char* name, const char* text, Color color) {
    AddText(content, name, text, 3.2f, color, {0.55f, -0.42f}, 8).Object().SetActive(false);
}

}  // namespace

BoostersView& BuildBoostersView(SceneObject& group) {
    auto& view = group.AddComponent<BoostersView>();
    // BoostersView::GetItemSprite picks among these five by item id, both for the meter's icon and
    // for the tokens.
    view._coinsBoosterSprite = RoundScreenSprites::Load("Items/Coins");
    view._doubleDaubBoosterSprite = RoundScreenSprites::Load("Items/DoubleDaub");
    view._instantWinBoosterSprite = RoundScreenSprites::Load("Items/InstantWin");
    view._singleDaubBoosterSprite = RoundScreenSprites::Load("Items/SingleDaub");
    view._tripleDaubBoosterSprite = RoundScreenSprites::Load("Items/TripleDaub");

    // The meter component and the animator sit on this object, while everything drawn goes under
    // GRP_Content and can be moved as one piece.
    SceneObject& meterObject = group.CreateChild("BoosterMeter");
    auto& meter = meterObject.AddComponent<BoosterMeterView>();
    SceneObject& content = meterObject.CreateChild("GRP_Content");
    // The drawing order climbs from back to front: tray 2, rim 3, tank back 4, bars 5, glow 6,
    // icon 7, texts and buttons 8, labels on buttons 9. A new part needs a number that fits this
    // ladder.
    AddSprite(content, "IMG_Tray", "Card/Panel", Tray, {0, 0}, 2, {7.2f, 2.3f});
    AddSprite(content, "IMG_Rim", "UI/Frame", Color(1, 1, 1, 0.12f), {0, 0}, 3, {7.2f, 2.3f});

    SceneObject& tank = WorldShapes::AddChild(content, "GRP_Tank", {-2.35f, 0});
    AddSprite(tank, "IMG_TankBack", "Card/Cell", Colors::Dim, {0, 0}, 4, TankSize);
    meter._fillSize = TankSize;
    // Both bars lie on the same spot with the same order, so each needs its own mask to be filled
    // independently of the other.
    meter._progressBar = &AddFill(tank, "Progress", Fill, 5, meter._progressMask);
    meter._cooldownBar = &AddFill(tank, "Cooldown", CooldownFill, 5, meter._cooldownMask);
    // The glow doubles as a button over the tank and starts inactive, like the apply button below.
    auto& glow = AddSprite(tank, "IMG_Glow", "Boosters/Glow", Colors::Gold, {0, 0}, 6);
    meter._readyRingButton = &MakeButton(glow);
    glow.Object().SetActive(false);
    // Sprite and faint tint are only the starting look; BoostersView sets the real booster's
    // sprite once one is ready.
    auto& icon = AddSprite(tank, "IMG_Icon", "Items/InstantWin", Color(1, 1, 1, 0.35f), {0, 0}, 7);
    icon.GetTransform().SetLocalScale({1.45f, 1.45f, 1});
    meter._icon = &icon;

    AddText(content, "TXT_Title", "POWER-UP", 3.6f, Colors::Gold, {0.55f, 0.42f}, 8);
    AddCaption(content, "TXT_Filling", "DAUB TO FILL", Colors::Soft);
    AddCaption(content, "TXT_Applied", "LAUNCHING...", Colors::Gold);
    AddCaption(content, "TXT_NoBoosters", "NO BOOSTERS", Colors::Soft);
    AddCaption(content, "TXT_Cooldown", "RECHARGING", Colors::Soft);
    AddCaption(content, "TXT_NotAvailable", "NOT AVAILABLE", Colors::Soft);
    AddCaption(content, "TXT_NoFreeSpace", "NO FREE CELLS", Colors::Soft);

    // The label is a child of the face, so it appears and disappears with it, and its position is
    // relative to the button.
    auto& applyFace = AddSprite(content, "BTN_Apply", "Card/Button", Fill, {0.55f, -0.42f}, 8, {3.2f, 0.9f});
    AddText(applyFace.Object(), "TXT_Label", "USE NOW!", 3.4f, Color::White(), {0, -0.02f}, 9);
    meter._applyBoosterButton = &MakeButton(applyFace);
    applyFace.Object().SetActive(false);

    auto& storeFace = AddSprite(content, "BTN_Store", "UI/Circle", Colors::Gold, {2.85f, 0}, 8);
    // The plus is a child of the scaled face, so its size 8 is also multiplied by 0.95.
    storeFace.GetTransform().SetLocalScale({0.95f, 0.95f, 1});
    AddText(storeFace.Object(), "TXT_Plus", "+", 8, Colors::Dim, {0, -0.04f}, 9);
    meter._openStoreButton = &MakeButton(storeFace);

    auto& animator = meterObject.AddComponent<Engine::Animator>();
    animator.SetController(BoostersClips::Meter());
    meter._animator = &animator;
    view._boosterMeter = &meter;
    return view;
}

std::shared_ptr<Engine::SceneTemplate> BuildBoosterFlyingTokenTemplate() {
    return Engine::SceneTemplate::Build("BoosterFlyingToken", [](SceneObject& root) {
        auto& token = root.AddComponent<BoosterFlyingTokenView>();
        // Orders 40 and 41 lie well beyond the 2 to 9 used by the panel, with the icon just over
        // its disc.
        AddSprite(root, "IMG_Disc", "UI/Circle", Colors::Gold, {0, 0}, 40)
            .GetTransform()
            .SetLocalScale({0.78f, 0.78f, 1});
        auto& icon = AddSprite(root, "IMG_Icon", "Items/InstantWin", Color::White(), {0, 0}, 41);
        icon.GetTransform().SetLocalScale({1.05f, 1.05f, 1});
        token._icon = &icon;
        auto& flight = root.AddComponent<Framework::IconFlightTween>();
        // InOutSine starts and ends the flight slowly.
        flight._movementSettings.Offset = 1.2f;
        flight._movementSettings.RandomizeOffset = true;
        flight._movementSettings.EaseType = Tween::Ease::InOutSine;
        token._iconFlightTween = &flight;
        token._iconSnap = &root.AddComponent<Framework::IconSnap>();
        auto& animation = root.AddComponent<Engine::Animation>();
        // A token hovers over its card before it lands, so the clip must wait for the landing;
        // played on spawn it would shrink the token away at once.
        animation.SetPlayAutomatically(false);
        auto landing = BoostersClips::TokenLanding();
        animation.AddClip(landing);
        animation.SetClip(landing);
        token._animation = &animation;
    });
}

}  // namespace Tovak::BingoClient
