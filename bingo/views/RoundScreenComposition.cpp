#include "bingo/views/RoundScreenComposition.h"

#include <string>

#include "bingo/contracts/IPowerUpsStore.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/CardsViewTemplate.h"
#include "bingo/views/HiddenUnderCardsPlaceCover.h"
#include "bingo/views/RoundLoadingTemplate.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/RoundScreenTemplates.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/autodaub/AutoDaubTemplate.h"
#include "bingo/views/boosters/BoosterTutorialTemplate.h"
#include "bingo/views/boosters/BoostersTemplates.h"
#include "bingo/views/buddy/BuddyTemplates.h"
#include "bingo/views/info/BallCallsHistoryTemplate.h"
#include "bingo/views/info/InfoTemplates.h"
#include "bingo/views/info/NextRoundView.h"
#include "bingo/views/luckydaub/LuckyDaubContainer.h"
#include "bingo/views/luckydaub/LuckyDaubTemplates.h"
#include "bingo/views/popups/AutoDaubUnlockedPopUpTemplate.h"
#include "bingo/views/popups/BingoPopUpService.h"
#include "bingo/views/popups/BingoPopUpTemplates.h"
#include "bingo/views/purchase/BuyCardsContainer.h"
#include "bingo/views/purchase/PurchaseTemplates.h"
#include "bingo/views/rules/RulesViewTemplate.h"
#include "bingo/views/tutorial/CollectionTutorialTemplate.h"
#include "bingo/views/winners/BetweenRoundsWinnersView.h"
#include "bingo/views/winners/WinnerView.h"
#include "collections/contracts/views/CollectionsViewAddresses.h"
#include "framework/assets/AddressableViews.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/popups/APopUpView.h"
#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventIconAddresses.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::BingoClient::RoundScreenComposition {

namespace {

constexpr const char* RootName = "Screen_Bingo";
constexpr const char* WinnersCanvasName = "Canvas_Winners";
constexpr const char* CanvasName = "Canvas_Bingo";
constexpr const char* PopUpsCanvasName = "Canvas_BingoPopUps";
constexpr const char* PopUpsName = "PopUps";
// The scene's pop-ups draw over the room's chrome, the top bar and its icon column (40) among it, and under
// the side menu (45) and the application's own pop-ups (50).
constexpr int PopUpsCanvasOrder = 41;
constexpr const char* BoosterTokensName = "GRP_BoosterTokens";
constexpr const char* LuckyDaubName = "GRP_LuckyDaub";
constexpr const char* BandName = "IMG_Band";
// The band over a picture behind the screen: the picture shows, the cards stay clear of it.
constexpr float SeeThroughBandAlpha = 0.55f;
constexpr int PurchasePanelOrder = 60;
// The buddy's panels above the boosters panel, clear of the auto-daub badge; their foot is the cards'
// place's.
constexpr float BuddyRow = 3.05f;
// The room's bottom row, from the boosters panel's tray up to the buddy's row, holds the follow toggle, the
// bought cards' row and the auto-daub badge. The slots' cover takes the cards' place above it between rounds.
// The bingos-left counter stands beside the tray, right of it (7.2 units wide on the screen's middle), in the
// corner the screen's edge (5.4 units out) leaves, as the rules buttons stand left of it: its rim (1.675
// units across at scale 1, 1.12 times that at the peak of its colour changes' pulse) fills that corner's
// width less a gap each side, on the tray's middle. So it stands clear of the bought cards' row, the buddy's
// panels and the badge, with the slots over the cards or not.
constexpr float TrayHalfWidth = 3.6f;
constexpr float ScreenHalfWidth = 5.4f;
constexpr float BingosLeftRim = 1.675f;
constexpr float BingosLeftPulse = 1.12f;
constexpr float BingosLeftGap = 0.05f;
constexpr float BingosLeftScale =
    (ScreenHalfWidth - TrayHalfWidth - 2 * BingosLeftGap) / (BingosLeftRim * BingosLeftPulse);
constexpr Engine::Vector3 BingosLeftPlace{(ScreenHalfWidth + TrayHalfWidth) / 2, 0, 0};
// The rules buttons' middle, level with the boosters panel, left of its tray (7.2 units wide) and inside the
// screen's left edge (5.4 units from the middle).
constexpr float RulesX = -4.5f;
// The winners' canvas sits among the world's sprites: over the drifting balls (-5), under the cards (0).
constexpr int WinnersCanvasOrder = -3;
// The camera's near plane is 10 units in front of the cards' plane; the winners' canvas lies just behind it.
constexpr float WinnersCanvasDistance = 10.5f;
// The collection events' bars, side by side at about half size in the strip under the boosters panel (whose
// tray ends 95 layout units above the screen's foot), on a canvas of their own drawn by the round camera over
// the cards and the boosters and under the card purchase panel, which covers them while it is shown.
constexpr const char* EventBarsCanvasName = "Canvas_CollectionEventBars";
constexpr int EventBarsCanvasOrder = PurchasePanelOrder - 1;
constexpr float EventBarsBottom = 4;
constexpr float EventBarsScale = 0.48f;
// The live-ops bars' holder: two bars of 1000 x 180, 20 apart.
constexpr Engine::Vector2 EventBarsSize{2020, 180};

Engine::SceneObject& ScreenCanvas(Engine::Scene& scene, const char* name) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>(name).Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    return canvas;
}

// The information rows: the ball strip over the countdown, the winners panel and the counter.
void AddInformation(RoundScreen& screen) {
    Engine::SceneObject& balls = WorldShapes::AddChild(*screen.info, "GRP_BallCalls", {0, 0});
    BuildBallCallsHistory(balls);
    Engine::SceneObject& info = WorldShapes::AddChild(*screen.info, "GRP_GameInfo", {0, -1.45f});
    BuildGameInfo(info);
    // The counter stands beside the boosters panel, right of its tray: the top bar's icon column, over the
    // info row's right end, holds the events' buttons under its first icon.
    if (Engine::SceneObject* counter = info.Find("GRP_BingosLeft")) {
        counter->SetParent(screen.boosters, false);
        counter->Transform().SetLocalPosition(BingosLeftPlace);
        counter->Transform().SetLocalScale({BingosLeftScale, BingosLeftScale, 1});
    }
}

// The rules buttons in the bottom left corner, left of the boosters panel and under the follow toggle: clear
// of the chat, the gift buttons, the cards and the ball strip; their cards fly in from the middle of the
// screen.
void AddRules(RoundScreen& screen) {
    Engine::SceneObject& rules = WorldShapes::AddChild(*screen.boosters, "GRP_Rules", {RulesX, 0});
    const Engine::Vector3 boosters = screen.boosters->Transform().LocalPosition();
    BuildBingoRulesView(rules, {-(boosters.x + RulesX), -boosters.y});
}

// The boosters panel along the bottom with its tokens' anchor on the meter's tank and the lucky-rocket offer
// over it; above its right end the auto-daub badge, and above that, under the cards' bingo buttons, the
// buddy's state, cards and switch.
void AddBoosters(RoundScreen& screen, CardsView& cards) {
    BuildBoostersView(*screen.boosters);
    WorldShapes::AddChild(*screen.boosters, BoosterTokensName, {-2.35f, 0});
    // The offer's container; its rockets' and bursts' anchors follow the cards' group while the offer runs.
    BuildLuckyDaubContainer(WorldShapes::AddChild(*screen.boosters, LuckyDaubName, {0, -0.25f}),
                            *cards._cardViews.front()->Object().Transform().Parent());
    BuildAutoDaubView(WorldShapes::AddChild(*screen.boosters, "GRP_AutoDaub", {3.35f, 1.75f}));
    // The buddy's row is the foot of the cards' place: it hides under the slot panels as the cards do.
    Engine::SceneObject& buddy = WorldShapes::AddChild(*screen.boosters, "GRP_BuddyRow", {0, BuddyRow});
    buddy.AddComponent<HiddenUnderCardsPlaceCover>();
    Views::BingoBuddy::BuildBingoBuddyStatePanel(WorldShapes::AddChild(buddy, "GRP_BuddyState", {-2.9f, 0}));
    Views::BingoBuddy::BuildBingoBuddyCardsPanel(WorldShapes::AddChild(buddy, "GRP_BuddyCards", {0.4f, 0}));
    Views::BingoBuddy::BuildBingoBuddySwitchPanel(WorldShapes::AddChild(buddy, "GRP_BuddySwitch", {3.3f, 0}));
}

// The running collection events' bars, loaded from the live-ops views into the strip under the boosters
// panel: clear of the cards, the boosters, the room's chat, gift buttons and follow toggle.
void AddCollectionEventBars(Engine::Scene& scene, Engine::Camera& camera) {
    Engine::SceneObject& canvas = ScreenCanvas(scene, EventBarsCanvasName);
    auto& drawn = *canvas.GetComponent<Engine::Canvas>();
    drawn.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    drawn.SetWorldCamera(&camera);
    drawn.SetPlaneDistance(WinnersCanvasDistance);
    drawn.SetSortingOrder(EventBarsCanvasOrder);
    Engine::RectTransform& bars =
        Framework::ViewKit::Place(canvas, "GRP_CollectionEventBars", {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                                  {0, EventBarsBottom}, EventBarsSize);
    bars.SetLocalScale({EventBarsScale, EventBarsScale, 1});
    bars.Object().AddComponent<Framework::AddressableObjectView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(Application::EventIconAddresses::CollectionEventBars);
}

// The hot round's start show, loaded from the collections' views: over the cards and the event bars, under
// the collection tutorial and the pop-ups.
void AddCollectionStartAnimation(Engine::SceneObject& canvas) {
    Framework::ViewKit::Inset(canvas, "GRP_CollectionStartAnimation", 0)
        .Object()
        .AddComponent<Framework::AddressableObjectView>()
        ._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(Application::CollectionsViewAddresses::StartAnimation);
}

void BuildScreen(Engine::Scene& scene, bool speedBingo) {
    RoundScreen screen = RoundScreen::Build(scene);
    screen.AddBackground();
    AddInformation(screen);
    CardsView& cards = speedBingo ? BuildSpeedBingoCardsView(*screen.cards, *screen.camera, 8)
                                  : BuildCardsView(*screen.cards, *screen.camera);
    BuildRoundLoadingView(screen.cards->CreateChild("GRP_RoundLoading"));
    AddBoosters(screen, cards);
    AddRules(screen);
    BuildBoosterTutorialView(*screen.root);
    // The purchase panel draws over the cards, their hints and the badges, under the booster lesson, in the
    // cards' place.
    screen.buyCards->Transform().SetLocalPosition({0, PanelHolderY, 0});
    screen.buyCards->Transform().SetLocalScale({PanelHolderScale, PanelHolderScale, 1});
    screen.buyCards->AddComponent<Engine::SortingGroup>().SetSortingOrder(PurchasePanelOrder);
    screen.buyCards->AddComponent<BuyCardsContainer>();
    // Between rounds the slot panels take the cards' place, and the panel's foot would show under them.
    screen.buyCards->AddComponent<HiddenUnderCardsPlaceCover>()._keepActive = true;

    Engine::SceneObject& winners = ScreenCanvas(scene, WinnersCanvasName);
    auto& winnersCanvas = *winners.GetComponent<Engine::Canvas>();
    winnersCanvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    winnersCanvas.SetWorldCamera(screen.camera);
    winnersCanvas.SetPlaneDistance(WinnersCanvasDistance);
    winnersCanvas.SetSortingOrder(WinnersCanvasOrder);
    screen.AddWinners(winners);
    // Hidden while a round runs; in front of the cards between rounds.
    winners.AddComponent<BetweenRoundsWinnersView>()._canvas = &winnersCanvas;

    AddCollectionEventBars(scene, *screen.camera);
    Engine::SceneObject& canvas = ScreenCanvas(scene, CanvasName);
    AddCollectionStartAnimation(canvas);
    BuildCollectionTutorial(Framework::ViewKit::Inset(canvas, "GRP_CollectionTutorial", 0));
    Engine::SceneObject& popUpsCanvas = ScreenCanvas(scene, PopUpsCanvasName);
    popUpsCanvas.GetComponent<Engine::Canvas>()->SetSortingOrder(PopUpsCanvasOrder);
    Engine::SceneObject& popUps = Framework::ViewKit::Inset(popUpsCanvas, PopUpsName, 0).Object();
    popUps.AddComponent<BingoPopUpService>()._popUpsContainer = &popUps;
}

Engine::SceneObject* Find(Engine::Scene& scene, const char* rootName, const char* path) {
    Engine::SceneObject* root = scene.FindRoot(rootName);
    return root != nullptr ? root->Find(path) : nullptr;
}

// Under the round screen's frame, "Screen_Bingo" of the scene's root "Game_Bingo".
Engine::SceneObject* FindOnScreen(Engine::Scene& scene, const char* path) {
    Engine::SceneObject* screen = Find(scene, RoundScreen::GameRootName, RootName);
    return screen != nullptr ? screen->Find(path) : nullptr;
}

}  // namespace

void Build(Engine::Scene& scene) {
    BuildScreen(scene, false);
}

void BuildSpeedBingo(Engine::Scene& scene) {
    BuildScreen(scene, true);
}

void SeeThroughBackdrop(Engine::Scene& scene) {
    if (Engine::SceneObject* band = FindOnScreen(scene, BandName)) {
        if (auto* sprite = band->GetComponent<Engine::SpriteRenderer>()) {
            Engine::Color color = sprite->Color();
            color.a = SeeThroughBandAlpha;
            sprite->SetColor(color);
        }
    }
}

BingoViewsObjects ObjectsOf(Engine::Scene& scene) {
    BingoViewsObjects objects;
    objects.bingoPopUpService = Engine::Ref<Engine::SceneObject>(Find(scene, PopUpsCanvasName, PopUpsName));
    if (CardsView* cards = FindCardsView(scene)) {
        objects.cardsView = Engine::Ref<Engine::SceneObject>(&cards->Object());
    }
    objects.boosterTokensAnchor =
        Engine::Ref<Engine::SceneObject>(FindOnScreen(scene, "GRP_Boosters/GRP_BoosterTokens"));
    if (Engine::SceneObject* lucky = FindOnScreen(scene, "GRP_Boosters/GRP_LuckyDaub")) {
        if (auto* container = lucky->GetComponent<LuckyDaubContainer>()) {
            objects.luckyDaubTokensAnchor = Engine::Ref<Engine::SceneObject>(container->FlyingTokensAnchor());
            objects.luckyDaubFxsAnchor = Engine::Ref<Engine::SceneObject>(container->LandingFxsAnchor());
        }
    }
    return objects;
}

std::shared_ptr<Di::IInstaller> MakeInstaller(Engine::Scene& scene) {
    return std::make_shared<BingoViewsInstaller>(ObjectsOf(scene));
}

void AddTemplates(Engine::AssetCatalog& catalog) {
    RoundScreenTemplates::Add(catalog);
    LuckyDaubTemplates::Add(catalog);
    BingoPopUpTemplates::Add(catalog);
    AutoDaubUnlockedPopUpTemplate::Add(catalog);
}

CardsView* FindCardsView(Engine::Scene& scene) {
    Engine::SceneObject* cards = FindOnScreen(scene, "GRP_CardsPanel");
    if (cards == nullptr) {
        return nullptr;
    }
    for (Engine::SceneObject* child : cards->Children()) {
        if (auto* view = child->GetComponent<CardsView>()) {
            return view;
        }
    }
    return nullptr;
}

Engine::Camera* FindRoundCamera(Engine::Scene& scene) {
    Engine::SceneObject* camera = FindOnScreen(scene, "Main Camera");
    return camera != nullptr ? camera->GetComponent<Engine::Camera>() : nullptr;
}

NextRoundView* FindNextRoundView(Engine::Scene& scene) {
    Engine::SceneObject* next = FindOnScreen(scene, "GRP_Info/GRP_GameInfo/GRP_NextRound");
    return next != nullptr ? next->GetComponent<NextRoundView>() : nullptr;
}

WinnerView* FindWinnerView(Engine::Scene& scene) {
    Engine::SceneObject* winners = Find(scene, WinnersCanvasName, "GRP_Winners");
    return winners != nullptr ? winners->GetComponent<WinnerView>() : nullptr;
}

Framework::APopUpView* FindOpenPopUp(Engine::Scene& scene, std::string_view name) {
    Engine::SceneObject* popUps = Find(scene, PopUpsCanvasName, PopUpsName);
    if (popUps == nullptr) {
        return nullptr;
    }
    for (Engine::SceneObject* child : popUps->Children()) {
        if (child->Name() == name && !child->IsDestroyed()) {
            auto* popUp = child->GetComponent<Framework::APopUpView>();
            if (popUp != nullptr && !popUp->IsClosed()) {
                return popUp;
            }
        }
    }
    return nullptr;
}

}  // namespace Tovak::BingoClient::RoundScreenComposition
