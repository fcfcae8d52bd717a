/*
 * Builds the slot lobby, the mini game and their cover into the round's scene, and binds them into
 * a container when asked. Add creates the canvas, has the templates build both services under
 * shared parents, then hands the cover the panels they made, so the cover is wired after both
 * builds. From then on the cover's late update switches the backdrop itself and the heading
 * through an event. The Find functions and BindMiniGame keep nothing from Add: they look the parts
 * up again, by root name or by type.
 */
#include "slots/minigame/MiniGameRoomComposition.h"

#include <initializer_list>
#include <vector>

#include "framework/ui/ViewKit.h"
#include "platform/di/Container.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"
#include "slots/minigame/CardsPlaceCover.h"
#include "slots/minigame/MiniGameService.h"
#include "slots/minigame/MiniGameTemplates.h"
#include "slots/minigame/NextRoundHeading.h"
#include "slots/minigame/SlotContainerMonoInstaller.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/SlotContainerTemplates.h"
#include "slots/minigame/StateVisibility.h"
#include "slots/minigame/views/SlotLobbyIconTemplates.h"

namespace Tovak::Application::MiniGameRoomComposition {

namespace {

namespace Kit = Framework::ViewKit;

// This name and ServicesName are also the roots that the Find functions search, so a service moved
// under another root would no longer be found by them.
constexpr const char* CanvasName = "Canvas_MiniGame";
constexpr const char* CardsPlaceName = "GRP_CardsPlace";
constexpr const char* ControlsName = "GRP_SlotControls";
constexpr const char* WorldName = "MiniGameWorld";
constexpr const char* ServicesName = "SlotsServices";
// The reels share the canvas's order and draw in front, the canvas lying just behind the cards' plane.
constexpr float CanvasDistance = 10.5f;
constexpr float ReferenceHeight = 1920;
constexpr float LayoutUnitsPerWorldUnit = 100;
// The middle of the mini game's reels window below its panel's top (MiniGameTemplates).
constexpr float ReelsWindowMiddle = 440;
// The lobby's icons: three across its row.
constexpr float IconTop = 20;
constexpr float IconSpacing = 330;
// The next round's heading: one line across the backdrop's top, over the panels' top.
constexpr float HeadingWidth = 1000;
constexpr float HeadingHeight = 48;
constexpr float HeadingSize = 36;

// Turns a distance from the reference's top into a world height with 0 at the middle: 0 gives 9.6,
// 960 gives 0 and 1920 gives -9.6.
float WorldY(float fromTop) {
    return (ReferenceHeight / 2 - fromTop) / LayoutUnitsPerWorldUnit;
}

template <class T>
T* FindIn(Engine::Scene& scene, const char* root) {
    // The cover and the heading sit on the services root itself, so the search has to take in the
    // root as well as its children.
    Engine::SceneObject* object = scene.FindRoot(root);
    return object != nullptr ? object->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void Add(Engine::Scene& scene, Engine::Camera& roundCamera) {
    Engine::SceneObject& canvasObject = scene.CreateObject<Engine::RectTransform>(CanvasName).Object();
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvasObject.AddComponent<Engine::CanvasScaler>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&roundCamera);
    canvas.SetPlaneDistance(CanvasDistance);
    canvas.SetSortingOrder(CanvasOrder);

    // Created before the panels' place and the controls, so that as an earlier sibling it draws
    // behind them.
    Engine::RectTransform& backdrop =
        Kit::PlaceFromTop(canvasObject, "IMG_CardsPlaceBackdrop", {0, BackdropTop}, {1060, BackdropHeight});
    Kit::AddImage(backdrop, "UI/Panel", Kit::Palette::Background);
    // Starts hidden to match the cover's initial state: the cover touches the backdrop only on a
    // change, so one left active here would stay up until the first panel had come and gone.
    backdrop.Object().SetActive(false);
    // The panels' place: the reference width, as tall as the screen, its top at CardsPlaceTop; the panels
    // place their parts from its top.
    Engine::RectTransform& place = Kit::PlaceFromTop(canvasObject, CardsPlaceName, {0, CardsPlaceTop},
                                                     {1080 / CardsPlaceScale, ReferenceHeight});
    // The width above is divided by this scale to cancel it: 1080 / 0.56 is about 1929 layout
    // units, which shrink back to 1080 on the reference.
    place.SetLocalScale({CardsPlaceScale, CardsPlaceScale, 1});
    Engine::RectTransform& controls =
        Kit::PlaceFromTop(canvasObject, ControlsName, {0, ControlsTop}, {1000, 110});
    Engine::SceneObject& bubbles = Kit::Inset(canvasObject, "GRP_LobbyBubbles", 0).Object();

    // The container is built before the mini game into the same two parents, so the mini game's
    // parts come later among the siblings.
    SlotContainerService& container = SlotContainerTemplates::Build(place.Object(), controls.Object());
    if (Engine::SceneObject* row = SlotContainerTemplates::FindIconRow(container)) {
        Views::SlotLobbyIconTemplates::BuildGameIcon(*row, Api::goldvale, {-IconSpacing, IconTop}, bubbles);
        Views::SlotLobbyIconTemplates::BuildGameIcon(*row, Api::sunqueen, {0, IconTop}, bubbles);
        Views::SlotLobbyIconTemplates::BuildMiniGameIcon(*row, {IconSpacing, IconTop});
    }

    Engine::SceneObject& world = scene.CreateObject(WorldName);
    // The window's middle is scaled with the panel before it is added to the top: 818 + 440 * 0.56
    // = 1064.4 from the top, a world height of -1.044. A change of the place's top or scale thus
    // moves the reels with their panel.
    world.Transform().SetLocalPosition({0, WorldY(CardsPlaceTop + ReelsWindowMiddle * CardsPlaceScale), 0});
    world.Transform().SetLocalScale({CardsPlaceScale, CardsPlaceScale, 1});
    world.AddComponent<Engine::SortingGroup>().SetSortingOrder(CanvasOrder);
    MiniGame::MiniGameService& miniGame =
        MiniGame::MiniGameTemplates::Build(place.Object(), controls.Object(), world, 0);

    // The container's button back from the mini game to the lobby draws over the mini game's panel, and
    // shows with it alone: over the lobby or the cards' place it would lead nowhere.
    if (Engine::SceneObject* close = place.Object().Find("MiniGameClose")) {
        // Has to follow the mini game's build, since a panel added afterwards would become the
        // last sibling and cover the button.
        close->SetAsLastSibling();
        auto& withTheMiniGame = place.Object().AddComponent<MiniGame::StateVisibility>();
        withTheMiniGame._animator = miniGame._animator;
        withTheMiniGame._shown = {close};
    }
    auto& cover = scene.CreateObject(ServicesName).AddComponent<CardsPlaceCover>();
    cover._backdrop = &backdrop.Object();
    const auto addTo = [](std::vector<Engine::Ref<Engine::SceneObject>>& covers,
                          std::initializer_list<Engine::SceneObject*> faces) {
        for (Engine::SceneObject* face : faces) {
            // A part that a template did not build comes as null and is left out of the list.
            if (face != nullptr) {
                covers.emplace_back(face);
            }
        }
    };
    // The lobby's panel and a loaded game's root ask for the heading, the mini game's two faces do
    // not: going from the lobby to the mini game keeps the backdrop and hides the heading.
    addTo(cover._covers, {container.Object().Find("Panel"), &container._slotGameRootTransform->Object()});
    addTo(cover._headedCovers, {miniGame.Object().Find("Panel"), miniGame._miniGameBroken.Get()});
    addTo(cover._controls,
          {&container._playSlotsGameButton->Object(), &container._backToCardsButton->Object()});

    // The next round's heading over the panels that print none of their own, shown while one covers the
    // cards.
    auto& heading = cover.Object().AddComponent<MiniGame::NextRoundHeading>();
    // The box is centred on the heading's line: with a height of 48 around 795 it runs from 771 to
    // 819, starting just inside the backdrop's top at 770.
    heading._text = &Kit::AddLabel(
        Kit::PlaceFromTop(canvasObject, "TMP_NextRoundInfo", {0, NextRoundInfoLine - HeadingHeight / 2},
                          {HeadingWidth, HeadingHeight}),
        "", HeadingSize, Kit::Palette::Gold);
    // The event reports changes only, so the heading takes its first state from the cover
    // directly.
    heading.SetShown(cover.IsHeadingWanted());
    (void)cover.HeadingChanged().Add(
        [heading = Engine::Ref<MiniGame::NextRoundHeading>(&heading)](bool wanted) {
            // The handler holds a Ref and tests it, so a change raised once the heading is gone
            // does nothing.
            if (heading) {
                heading->SetShown(wanted);
            }
        });
}

MiniGame::NextRoundHeading* FindNextRoundHeading(Engine::Scene& scene) {
    return FindIn<MiniGame::NextRoundHeading>(scene, ServicesName);
}

SlotContainerService* FindContainer(Engine::Scene& scene) {
    return FindIn<SlotContainerService>(scene, CanvasName);
}

MiniGame::MiniGameService* FindMiniGame(Engine::Scene& scene) {
    return FindIn<MiniGame::MiniGameService>(scene, CanvasName);
}

CardsPlaceCover* FindCover(Engine::Scene& scene) {
    return FindIn<CardsPlaceCover>(scene, ServicesName);
}

// Both early returns come before the first binding, so a false result leaves the container as it
// was.
bool BindMiniGame(Di::Container& container) {
    const Engine::World* world = Engine::World::Current();
    if (world == nullptr) {
        return false;
    }
    auto* miniGame = world->FindObjectOfType<MiniGame::MiniGameService>(true);
    if (miniGame == nullptr) {
        return false;
    }
    SlotContainerMonoInstaller installer;
    installer._slotContainerService = world->FindObjectOfType<SlotContainerService>(true);
    installer._miniGameService = miniGame;
    // The controls' animator is optional: without it the installer's controls object keeps its
    // default.
    if (Engine::Animator* controls = miniGame->_controlsAnimator.Get()) {
        installer._miniGameControlsObject = &controls->Object();
    }
    installer.InstallBindings(container);
    // The round's views in the cards' place ask whether the panels cover it.
    if (auto* cover = world->FindObjectOfType<CardsPlaceCover>(true)) {
        // Bound only where the scene has a cover; the result is true either way, so true does not
        // promise that ICardsPlaceCover can be resolved.
        container.Bind<SlotClient::ICardsPlaceCover>().FromInstance(Engine::Shared(cover));
    }
    return true;
}

}  // namespace Tovak::Application::MiniGameRoomComposition
