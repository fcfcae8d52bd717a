#include "lobby/views/hud/TopHudTemplate.h"

#include <string>
#include <type_traits>

#include "collections/contracts/views/CollectionsViewAddresses.h"
#include "framework/assets/AddressableViews.h"
#include "framework/flyingtokens/FlyingTokenService.h"
#include "liveops/contracts/views/EventIconAddresses.h"
#include "lobby/views/hud/BingoCreditsView.h"
#include "lobby/views/hud/CounterLift.h"
#include "lobby/views/hud/CurrencyView.h"
#include "lobby/views/hud/HudClips.h"
#include "lobby/views/hud/IconColumnPlace.h"
#include "lobby/views/hud/PlayerLevelTemplate.h"
#include "lobby/views/hud/TokenTargetHolderView.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/kit/LobbyKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

namespace {

using namespace LobbyKit;
using Engine::Color;
using Kit::Palette::Gold;
using Kit::Palette::Green;
using Kit::Palette::Ink;

// Over the scenes' canvases and under the overlay's pop-ups (50).
constexpr int TopHudSortingOrder = 40;
constexpr Color Strip = Color::FromBytes(0x2E, 0x15, 0x5C);
constexpr const char* EggsTokenTargetName = "GRP_EggsTokenTarget";

// A balance in a dark pill: the currency's icon at its left end and the figure. The store opens from a
// green "+" at its right end, or from the whole pill when it has no "+".
template <class TView>
TView& AddCounter(Engine::SceneObject& parent, const std::string& name, float x, float width,
                  const char* icon, Color iconColor, bool withPlus, Engine::Button** store) {
    Engine::RectTransform& rect = PlaceFromTopLeft(parent, name, {x, 30}, {width, 80});
    Engine::Image& pill = AddPill(rect, Color(0, 0, 0, 0.4f));
    Engine::RectTransform& iconRect = PlaceFromTopLeft(rect.Object(), "IMG_Icon", {-4, -2}, {84, 84});
    Kit::AddImage(iconRect, icon, iconColor, Engine::ImageType::Simple).SetRaycastTarget(false);
    const float plusSize = withPlus ? 62 : 0;
    Engine::RectTransform& value =
        PlaceFromTopLeft(rect.Object(), "TMP_Value", {84, 0}, {width - 84 - plusSize - 10, 80});
    Engine::Label& label = Kit::AddLabel(value, "0", 30, Color::White());
    label.SetWordWrapping(false);
    if (withPlus) {
        Engine::RectTransform& button =
            PlaceFromTopLeft(rect.Object(), "BTN_Plus", {width - plusSize - 6, 9}, {plusSize, plusSize});
        Engine::Image& face = Kit::AddImage(button, "UI/Circle", Green, Engine::ImageType::Simple);
        Kit::AddImage(Kit::Centred(button.Object(), "Icon", {38, 38}), "Icons/Plus", Color::White(),
                      Engine::ImageType::Simple)
            .SetRaycastTarget(false);
        auto& widget = button.Object().AddComponent<Engine::Button>();
        widget.SetTargetGraphic(&face);
        *store = &widget;
    } else if (store != nullptr) {
        auto& widget = rect.Object().AddComponent<Engine::Button>();
        widget.SetTargetGraphic(&pill);
        *store = &widget;
    }
    auto& animator = rect.Object().AddComponent<Engine::Animator>(
        HudClips::CounterController(std::is_same_v<TView, BingoCreditsView> ? "BTN_Free" : ""));
    auto& view = rect.Object().AddComponent<TView>();
    view._valueText = &label;
    view._target = &iconRect;
    view._animator = &animator;
    CounterLift::Prepare(view);
    return view;
}

// A button on the second row: a pill with a caption. A badge's place at the right end leaves the caption
// a narrower box and a smaller size.
struct RowCaption {
    float size = 28;
    float rightInset = 16;
};

Engine::Button& AddRowButton(Engine::SceneObject& parent, const char* name, float x, float width,
                             const char* caption, Color color, Color captionColor = Color::White(),
                             RowCaption look = {}) {
    Engine::RectTransform& rect = PlaceFromTopLeft(parent, name, {x, 150}, {width, 72});
    Engine::Image& face = AddPill(rect, color);
    Engine::RectTransform& captionRect = Kit::Inset(rect.Object(), "TMP_Caption", 16);
    captionRect.SetOffsetMax({-look.rightInset, 0});
    Engine::Label& label = Kit::AddLabel(captionRect, caption, look.size, captionColor);
    label.SetWordWrapping(false);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

}  // namespace

TopHudView& BuildTopHud(Engine::Scene& scene) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>("TopHudCanvas").Object();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(TopHudSortingOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    return BuildTopHud(canvas);
}

TopHudView& BuildTopHud(Engine::SceneObject& canvas) {
    auto& rootRect = canvas.CreateChild<Engine::RectTransform>("TopHud");
    rootRect.SetAnchors({0, 1}, {1, 1});
    rootRect.SetPivot({0.5f, 1});
    rootRect.SetSizeDelta({0, TopHudHeight});
    Engine::SceneObject& root = rootRect.Object();
    // Built inactive, so that the views' creation steps find their parts set.
    root.SetActive(false);

    Engine::RectTransform& strip = PlaceFromTopLeft(root, "IMG_Strip", {0, 0}, {1080, 136});
    strip.Object().AddComponent<Engine::Image>().SetColor(Strip);
    PlaceFromTopLeft(root, "IMG_StripEdge", {0, 136}, {1080, 6})
        .Object()
        .AddComponent<Engine::Image>()
        .SetColor(Gold);

    auto& hud = root.AddComponent<TopHudView>();
    Engine::SceneObject& levelObject =
        PlaceFromTopLeft(root, "GRP_PlayerLevel", {16, 10}, {300, 120}).Object();
    hud._playerLevel = &BuildPlayerLevelView(levelObject, Strip);
    hud._playerAvatar = hud._playerLevel->_avatar;
    CounterLift::Prepare(*hud._playerLevel);
    Engine::Button& profile = levelObject.AddComponent<Engine::Button>();
    profile.SetTargetGraphic(levelObject.GetComponentInChildren<Engine::Image>());
    hud._playerProfileButton = &profile;

    Engine::Button* coinsPlus = nullptr;
    Engine::Button* creditsPlus = nullptr;
    Engine::Button* boostersButton = nullptr;
    Engine::Button* bucksPlus = nullptr;
    hud._coins = &AddCounter<CurrencyView>(root, "GRP_Coins", 276, 300, "Icons/Coin", Color::White(), true,
                                           &coinsPlus);
    hud._bingoCredits = &AddCounter<BingoCreditsView>(root, "GRP_BingoCredits", 588, 300, "Icons/Credits",
                                                      Color::White(), true, &creditsPlus);
    hud._boosters =
        &AddCounter<CurrencyView>(root, "GRP_Boosters", 894, 164, "Icons/Star", Gold, false, &boostersButton);
    hud._luckyCoins = &AddCounter<CurrencyView>(root, "GRP_LuckyCoins", 894, 164, "Icons/Ticket",
                                                Color::White(), false, nullptr);
    hud._diveVoded = &AddCounter<CurrencyView>(root, "GRP_DiveVoded", 276, 300, "Icons/Coin",
                                               Kit::Palette::Teal, true, &bucksPlus);
    // Slot bucks show in slot rooms only, lucky coins while the lucky daub runs.
    hud._diveVoded->Object().SetActive(false);
    hud._luckyCoins->Object().SetActive(false);
    hud._creditsButton = coinsPlus;
    hud._bingoCreditsButton = creditsPlus;
    hud._boostCreditsButton = boostersButton;
    hud._diveVodedButton = bucksPlus;

    // The free-credits banner hangs as a tab from the bingo credits' pill's foot under its figure, clear of
    // its icon and its "+", inside the strip and clear of its gold edge, so it reads as the pill's own rather
    // than as the second row's (one on the edge stood over the events' icons). Its animator grows it from its
    // top while "Free" is set.
    constexpr float FreeLeft = 97;
    constexpr float FreeTop = 66;
    constexpr float FreeWidth = 118;
    constexpr float FreeHeight = 26;
    Engine::RectTransform& free = PlaceFromTopLeft(hud._bingoCredits->Object(), "BTN_Free",
                                                   {FreeLeft, FreeTop}, {FreeWidth, FreeHeight});
    free.SetPivot({0.5f, 1});
    free.SetAnchoredPosition({FreeLeft + FreeWidth / 2, -FreeTop});
    Engine::Image& freeFace = Kit::AddImage(free, "UI/Pill", Kit::Palette::Pink);
    Kit::AddLabel(Kit::Inset(free.Object(), "TMP_Free", 1), "FREE!", 20, Color::White())
        .SetWordWrapping(false);
    free.SetLocalScale({0, 0, 1});
    auto& freeButton = free.Object().AddComponent<Engine::Button>();
    freeButton.SetTargetGraphic(&freeFace);
    hud._bingoCreditsFreeButton = &freeButton;

    Engine::RectTransform& menuRect = PlaceFromTopLeft(root, "BTN_MenuButton", {16, 150}, {100, 72});
    Engine::Image& menuFace = AddPill(menuRect, Kit::Palette::Purple);
    Kit::AddImage(Kit::Centred(menuRect.Object(), "Icon", {52, 52}), "Icons/Menu", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& menuButton = menuRect.Object().AddComponent<Engine::Button>();
    menuButton.SetTargetGraphic(&menuFace);
    hud._menuButton = &menuButton;
    hud._postFtueMenuLockedAnimation = &HudClips::AddLockedShake(menuRect.Object());
    hud._postFtueProfileLockedAnimation = &HudClips::AddLockedShake(levelObject);
    hud._postFtueStoreCoinsLockedAnimation = &HudClips::AddLockedShake(hud._coins->Object());
    hud._postFtueStoreBingoLockedAnimation = &HudClips::AddLockedShake(hud._bingoCredits->Object());
    hud._postFtueStorePowerUpsLockedAnimation = &HudClips::AddLockedShake(hud._boosters->Object());

    Engine::Button& shop = AddRowButton(root, "BTN_Buy", 128, 190, "SHOP", Gold, Ink);
    hud._buyButton = &shop;
    hud._postFtueStoreLockedAnimation = &HudClips::AddLockedShake(shop.Object());
    // The unseen cards' badge stands inside the button's top right corner, as the eggs' count does on the
    // collections button, clear of the gold edge above and of COLLECTIONS beside it; the caption leaves it
    // its place.
    Engine::Button& moments = AddRowButton(root, "BTN_Moments", 330, 200, "MOMENTS", Kit::Palette::Blue,
                                           Color::White(), {.size = 22, .rightInset = 46});
    hud._momentsButton = &moments;
    Engine::RectTransform& badge =
        Kit::Place(moments.Object(), "IMG_New", {1, 1}, {1, 1}, {1, 1}, {-6, -6}, {32, 32});
    Kit::AddImage(badge, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
    hud._momentsNewBadge = &badge.Object();
    // The collections' own button parts (the album's tap, the eggs' badge and timer) load over it; the
    // caption leaves the badge's place at the right end.
    Engine::SceneObject& collections =
        AddRowButton(root, "BTN_Collections", 542, 250, "COLLECTIONS", Kit::Palette::Teal, Color::White(),
                     {.size = 22, .rightInset = 44})
            .Object();
    Kit::Inset(collections, "GRP_CollectionsIcon", 0)
        .Object()
        .AddComponent<Framework::AddressableObjectView>()
        ._assetReference = Engine::AssetReference<Engine::SceneTemplate>(CollectionsViewAddresses::BarIcon);
    hud._collectionsButton = &collections;
    // The eggs' badge stands where the collections button is, which hides while an egg is ready; the egg
    // tokens land on the same place.
    Engine::RectTransform& eggsBadge = PlaceFromTopLeft(root, "GRP_EggsNotification", {612, 131}, {110, 110});
    eggsBadge.Object().AddComponent<Framework::AddressableObjectView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(CollectionsViewAddresses::EggsNotificationBadge);
    Engine::LayoutIntent::Declare(eggsBadge.Object(), Engine::LayoutIntent::LiesOver,
                                  "the egg badge takes the collections button's place while an egg is ready");
    Engine::RectTransform& eggsTarget = PlaceFromTopLeft(root, EggsTokenTargetName, {612, 131}, {110, 110});
    eggsTarget.Object().AddComponent<TokenTargetHolderView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(CollectionsViewAddresses::EggsTokenTarget);
    Engine::LayoutIntent::Declare(eggsTarget.Object(), Engine::LayoutIntent::LiesOver,
                                  "egg tokens land over the collections button while they fly");
    Engine::RectTransform& inbox = PlaceFromTopLeft(root, "GRP_Inbox", {964, 150}, {100, 72});
    AddPill(inbox, Kit::Palette::Purple);
    Kit::AddImage(Kit::Centred(inbox.Object(), "Icon", {48, 48}), "Icons/Mail", Color::White(),
                  Engine::ImageType::Simple);
    hud._inboxHud = &inbox.Object();

    Engine::RectTransform& events = PlaceFromTopLeft(root, "GRP_EventIcons", {794, 150}, {160, 72});
    events.Object().AddComponent<Framework::AddressableObjectView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(EventIconAddresses::TopBarEventIconHolder);
    hud._eventIconHolder = &events.Object();
    Engine::RectTransform& icons = PlaceFromTopLeft(root, "GRP_IconsHolder", {964, 250}, {100, 0});
    hud._iconsHolder = &icons.Object();
    // The events' buttons stack in the column after the social icons (the social views put theirs first), the
    // golden ball drop's above the pull-tab party's, each as wide as the column: a row of them reached left
    // of the column over the room's top five.
    IconColumnPlace::Add(icons.Object(), "Place_GoldenBall",
                         EventIconAddresses::TopBarGoldenBallButtonHolder);
    IconColumnPlace::Add(icons.Object(), "Place_PullTab", EventIconAddresses::TopBarPullTabButtonHolder);

    // The banner hangs over the second row.
    hud._bingoCredits->Object().SetAsLastSibling();
    Engine::RectTransform& fade = PlaceFromTopLeft(root, "IMG_Fade", {0, 0}, {1080, TopHudHeight});
    Engine::Image& fadeImage = fade.Object().AddComponent<Engine::Image>();
    fadeImage.SetColor(Color(0.05f, 0.02f, 0.12f, 0.6f));
    hud._fadePanel = &fadeImage;
    Engine::LayoutIntent::Declare(fade.Object(), Engine::LayoutIntent::LiesOver,
                                  "the fade dims the HUD and holds its taps while a lesson runs");

    // The profile pop-up, made from its address the first time it opens.
    Engine::RectTransform& profileRect = Stretch(canvas, "PlayerProfile");
    profileRect.Object().SetActive(false);
    hud._playerProfileView = &profileRect.Object().AddComponent<PlayerProfileView>();

    // Host mode keeps the menu button alone, the way back to normal mode. The shop, moments and collections
    // buttons are left out: the bar is shown again in the lobby too, where their own rules hide them, and
    // host mode starts from the lobby, where they are hidden already.
    hud._objectToHideInHostMode = {
        &strip.Object(),       root.Find("IMG_StripEdge"),   &levelObject,
        &hud._coins->Object(), &hud._bingoCredits->Object(), &hud._boosters->Object(),
        &inbox.Object()};
    // The counters stand over a pop-up's dim while its reward's tokens land on them, where they keep clear of
    // what the pop-up draws.
    root.AddComponent<CounterLift>()._counters = {hud._coins.Get(),     hud._bingoCredits.Get(),
                                                  hud._boosters.Get(),  hud._luckyCoins.Get(),
                                                  hud._diveVoded.Get(), hud._playerLevel.Get()};
    root.SetActive(true);
    return hud;
}

void SetFlyingTokenTargets(const TopHudView& hud, Framework::FlyingTokenService& tokens) {
    tokens._coins = hud._coins.Get();
    tokens._bingoCredits = hud._bingoCredits.Get();
    tokens._diveVodedLobby = hud._diveVoded.Get();
    tokens._diveVodedRoom = hud._diveVoded.Get();
    tokens._luckyCoins = hud._luckyCoins.Get();
    tokens._boosters = hud._boosters.Get();
    tokens._xp = hud._playerLevel.Get();
    for (TokenTargetHolderView* holder : hud.Object().GetComponentsInChildren<TokenTargetHolderView>(true)) {
        if (holder->Object().Name() == EggsTokenTargetName) {
            holder->SetTokens(tokens, &Framework::FlyingTokenService::_eggsIncubator);
        }
    }
}

}  // namespace Tovak::Application::Views
