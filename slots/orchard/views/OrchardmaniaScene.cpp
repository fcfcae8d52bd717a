/*
 * Builds the slot's scene in code and hands its game service to the container. Build makes the
 * camera, the scaled machine and the service, fills the service's fields with the objects it
 * creates, then adds the bonus round beside the machine under the same root. The order counts: the
 * reels are in _reelViews before the lines are built over them, and the paytable pop-up exists
 * before the button that opens it. FindGame looks the service up again under the root named
 * RootName and BindGame binds what it finds, so both rely on Build having run on that scene.
 */
#include "slots/orchard/views/OrchardmaniaScene.h"

#include <memory>
#include <string>
#include <utility>

#include "app/contracts/ITopHudViewModel.h"
#include "collections/contracts/ICollectionsService.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/di/Container.h"
#include "platform/di/Declarations.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/contracts/IChatService.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/contracts/ISymbolSettings.h"
#include "slots/orchard/OrchardmaniaSlotGameService.h"
#include "slots/orchard/views/OrchardBonusFanfareView.h"
#include "slots/orchard/views/OrchardBonusRoundTemplates.h"
#include "slots/orchard/views/OrchardBonusScratchView.h"
#include "slots/orchard/views/OrchardBonusSlotTemplates.h"
#include "slots/orchard/views/OrchardBonusSlotView.h"
#include "slots/orchard/views/OrchardBonusTitleView.h"
#include "slots/orchard/views/OrchardBonusView.h"
#include "slots/orchard/views/OrchardBonusWheelView.h"
#include "slots/room/views/FanfareView.h"
#include "slots/room/views/FreeSpinFanfareView.h"
#include "slots/room/views/JackpotFanfareView.h"
#include "slots/room/views/JackpotView.h"
#include "slots/room/views/PaytableButtonView.h"
#include "slots/room/views/PaytablePopUpView.h"
#include "slots/room/views/PaytableTemplates.h"
#include "slots/room/views/ReelsAnticipationTemplates.h"
#include "slots/room/views/ReelsAnticipationView.h"
#include "slots/room/views/SlotControlTemplates.h"
#include "slots/room/views/SlotFanfareTemplates.h"
#include "slots/room/views/SlotFlyEffectView.h"
#include "slots/room/views/SlotLineTemplates.h"
#include "slots/room/views/SlotLinesView.h"
#include "slots/room/views/SlotPayoutTemplates.h"
#include "slots/room/views/SlotReelTemplates.h"
#include "slots/room/views/SlotShapes.h"
#include "slots/room/views/SymbolView.h"

namespace Tovak::SlotClient::OrchardmaniaScene {

namespace {

namespace Templates = SlotReelTemplates;

// Orchardmania's symbols and their pictures; the codes the server's strips use.
const std::pair<const char*, const char*> Symbols[] = {
    {"H1", "Slots/Seven"},      {"H2", "Slots/Diamond"},      {"H3", "Slots/Heart"},
    {"H4", "Slots/Clover"},     {"H5", "Slots/Spade"},        {"L1", "Slots/Blossom"},
    {"L2", "Slots/Coin"},       {"L3", "Slots/Note"},         {"L4", "Slots/Sun"},
    {"L5", "Slots/Snow"},       {"Wild", "Slots/Wild"},       {"RandomWild", "Slots/Wild"},
    {"MiniJP", "Slots/MiniJP"}, {"MinorJP", "Slots/MinorJP"}, {"MajorJP", "Slots/MajorJP"},
};

// A copy of the template under the parent at its local point.
Engine::SceneObject& Place(const std::shared_ptr<Engine::SceneTemplate>& source, Engine::SceneObject& parent,
                           Engine::Vector3 at = {}) {
    // The template has to yield an engine scene object, since the result of From is used without a
    // check. The position is set after the copy is under its parent and is in the parent's units;
    // left out, it is the parent's origin.
    const std::shared_ptr<Di::ISceneObject> copy = source->Instantiate(&parent, {});
    Engine::SceneObject& object = *Engine::SceneObject::From(copy.get());
    object.Transform().SetLocalPosition(at);
    return object;
}

// The paytable's button that opens the pop-up, a pill in the cabinet's head right of the win box.
PaytableButtonView& BuildPaytableButton(Engine::SceneObject& machine, PaytablePopUpView& popUp) {
    Engine::SceneObject& object = machine.CreateChild("Paytable");
    object.Transform().SetLocalPosition({3.82f, MachineTop + 1.85f, 0});
    // Rim and face share one centre point, and the rim is 0.14 larger both ways (1.5 against 1.36,
    // 0.78 against 0.64), which leaves a thin gold edge. The three sorting orders stack rim, face
    // and caption; with equal orders the face could fall behind the rim.
    SlotShapes::Sliced(object, "IMG_Rim", "UI/Pill", {}, {1.5f, 0.78f}, SlotShapes::ControlOrder,
                       SlotShapes::Colors::Gold);
    auto& face = SlotShapes::Sliced(object, "BTN_Paytable", "UI/Pill", {}, {1.36f, 0.64f},
                                    SlotShapes::ControlOrder + 1, SlotShapes::Colors::Cover);
    auto& view = object.AddComponent<PaytableButtonView>();
    // The button is made on the face, not on the rim. The view keeps the address of the pop-up,
    // which therefore has to be built first.
    view._paytableButton = &SlotShapes::Button(face);
    view._paytablePopUp = &popUp;
    SlotShapes::Text(face.Object(), "TMP_Caption", "PAYS", 2.8f, SlotShapes::Colors::Cream, {},
                     SlotShapes::ControlOrder + 2);
    return view;
}

// The paytable pop-up on its own overlay canvas, closed until the button opens it: the pays of the symbols
// the server's rules name first, then the pay lines.
PaytablePopUpView& BuildPaytablePopUp(Engine::Scene& scene) {
    // The canvas is a scene object of its own and not a child of the slot's root, so the machine's
    // position and scale do not reach it.
    Engine::SceneObject& overlay = scene.CreateObject<Engine::RectTransform>(PaytableCanvasName).Object();
    overlay.AddComponent<Engine::Canvas>().SetSortingOrder(PaytableCanvasOrder);
    overlay.AddComponent<Engine::CanvasScaler>();
    std::vector<PaytableTemplates::PaytableSymbol> symbols;
    // Takes the symbols from the top of the table until PaytableSymbols is reached, so the order
    // of the table decides which ones get a place: a limit of 10 would give H1 to L5 and leave out
    // the wilds and the jackpots. Moving a row in the table can change the pop-up.
    for (const auto& [code, picture] : Symbols) {
        if (symbols.size() < PaytableSymbols) {
            symbols.push_back({code, picture});
        }
    }
    // Inactive until its first opening, so that its pages read the room's configuration, joined by then.
    Engine::SceneObject& popUp = Place(PaytableTemplates::PopUp(symbols), overlay);
    popUp.SetActive(false);
    return *popUp.GetComponent<PaytablePopUpView>();
}

// The machine's other views: its pots, win box, lines, free spins' counter and controls in the machine's
// units, and the fanfares over the whole screen (by the game's fanfare type: three win sizes, a jackpot
// below grand, the grand jackpot).
void BuildMachineViews(Engine::SceneObject& machine, Engine::SceneObject& root,
                       OrchardmaniaSlotGameService& game, PaytablePopUpView& paytable) {
    // Asks for inactive pots too, so that one hidden at the start is still known to the game. They
    // are stored in the order the search returns them.
    for (JackpotView* pot : Place(SlotFanfareTemplates::Jackpots(), machine, {0, MachineTop + 4.3f, 0})
                                .GetComponentsInChildren<JackpotView>(true)) {
        game._jackpotViews.push_back(pot);
    }
    Place(SlotPayoutTemplates::WinPanel(), machine, {0, MachineTop + 1.85f, 0});
    // The lines are built over the reels in their stored order, left to right. Build has to fill
    // _reelViews before it calls this function, or the list is empty here.
    std::vector<SlotReelView*> reels;
    for (const Engine::Ref<SlotReelView>& reel : game._reelViews) {
        reels.push_back(reel.Get());
    }
    game._linesView = &SlotLineTemplates::BuildLines(machine, reels);
    // The random wilds' stars and the jackpots' slot bucks fly over the machine.
    game._flyEffects = std::make_shared<SlotFlyEffects>(machine.Transform());
    Place(SlotFanfareTemplates::FreeSpinCounter(), machine, {0, MachineTop - 5.5f, 0});
    // A spinning reel's lowest slot runs past the cabinet's bottom cover: the night hides it down to the
    // controls.
    SlotShapes::Sliced(machine, "ShadeBelowCabinet", "UI/Panel", {0, MachineTop - 7.45f, 0}, {10.2f, 1.6f},
                       SlotShapes::CoverOrder, SlotShapes::Colors::Night);
    Place(SlotControlTemplates::Controls(), machine, {0, MachineTop - 8.35f, 0});
    game._paytable = &BuildPaytableButton(machine, paytable);

    // The fanfares hang under the root, so the machine's scale does not touch them. The order of
    // the pushes is the order of the types: 0 to 2 are the big, huge and massive wins, 3 the
    // jackpot below grand, 4 the grand jackpot. An entry added in between shifts those after it.
    Engine::SceneObject& fanfares = root.CreateChild("Fanfares");
    for (const char* title : {"BIG WIN", "HUGE WIN", "MASSIVE WIN"}) {
        game._fanfares.push_back(
            Place(SlotFanfareTemplates::Fanfare(title), fanfares).GetComponent<FanfareView>());
    }
    game._fanfares.push_back(
        Place(SlotFanfareTemplates::JackpotFanfare(), fanfares).GetComponent<JackpotFanfareView>());
    game._fanfares.push_back(
        Place(SlotFanfareTemplates::Fanfare("GRAND JACKPOT"), fanfares).GetComponent<FanfareView>());
    game._freeSpinFanfare =
        Place(SlotFanfareTemplates::FreeSpinFanfare(), fanfares).GetComponent<FreeSpinFanfareView>();
}

}  // namespace

void Build(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject(RootName);
    Engine::SceneObject& cameraObject = root.CreateChild("Main Camera");
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    // Set back along z, because the machine and the bonus round are placed at z 0.
    cameraObject.Transform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(9);
    camera.SetBackgroundColor(Engine::Color::FromBytes(0x1B, 0x0B, 0x2E));

    Engine::SceneObject& machine = root.CreateChild("SlotMachine");
    machine.Transform().SetLocalPosition({0, MachineY, 0});
    // What hangs under the machine is laid out in unscaled units: a child at y MachineTop ends up
    // at MachineY + MachineScale × MachineTop under the root. Depth keeps its scale of 1.
    machine.Transform().SetLocalScale(Engine::Vector3(MachineScale, MachineScale, 1));
    Engine::SceneObject& cabinet = machine.CreateChild("Cabinet");
    Templates::BuildCabinet(cabinet, MachineTop);
    Engine::SceneObject& reels = machine.CreateChild("Reels");
    // Under the machine, so that the symbols take its scale.
    Engine::SceneObject& pool = machine.CreateChild("SymbolPool");

    // The service sits under the root and not in the machine; it reaches the machine and the
    // symbol pool through the two fields set next.
    auto& game = root.CreateChild(GameName).AddComponent<OrchardmaniaSlotGameService>();
    game._slotMachine = &machine;
    game._symbolPoolRoot = &pool.Transform();
    // Each code gets a setting and a template of its own, even where two share a picture, as Wild
    // and RandomWild do. A code that is not in the table gets no setting here.
    for (const auto& [code, picture] : Symbols) {
        game._symbolSettings.push_back(
            std::make_shared<SymbolSetting>(code, Templates::Symbol(code, picture), 1));
    }
    // One template serves all the reels; each pass of the loop makes a separate copy.
    const std::shared_ptr<Engine::SceneTemplate> reel = Templates::Reel();
    for (int i = 0; i < Templates::ReelsCount; ++i) {
        const std::shared_ptr<Di::ISceneObject> copy = reel->Instantiate(&reels, {});
        Engine::SceneObject& object = *Engine::SceneObject::From(copy.get());
        object.SetName("Reel" + std::to_string(i));
        // Reel 2 stands in the middle: reel 0 is at −2 steps, reel 2 at 0, reel 4 at +2. The fixed
        // 2 centres a row of five, so another ReelsCount needs another offset. The reel's origin
        // lies one cell above MachineTop.
        object.Transform().SetLocalPosition(Engine::Vector3(Templates::ReelStep * static_cast<float>(i - 2),
                                                            MachineTop + Templates::CellHeight, 0));
        // Pushed in the loop's order, so the index in _reelViews is the reel's number from the
        // left.
        game._reelViews.emplace_back(object.GetComponent<SlotReelView>());
    }
    game._reelsAnticipationView = &ReelsAnticipationTemplates::Build(machine, MachineTop);
    // The pop-up is built as an argument, so it is complete before BuildMachineViews starts and
    // makes its button.
    BuildMachineViews(machine, root, game, BuildPaytablePopUp(scene));
    // The bonus round above the machine: the B-I-N-G-O slot and its flow.
    Engine::SceneObject& bonus = root.CreateChild("OrchardBonus");
    OrchardBonusSlotView& slot = OrchardBonusSlotTemplates::Build(bonus, {0, BonusSlotY, 0});
    auto& bonusView = bonus.AddComponent<OrchardBonusView>();
    bonusView._slotView = &slot;
    // These three start as empty objects for the bonus view to use. Only the anticipation is
    // switched off here; the other two stay active.
    bonusView._slotAnticipation = &bonus.CreateChild("SlotAnticipation");
    bonusView._slotAnticipation->SetActive(false);
    bonusView._coinsTransition = &bonus.CreateChild("CoinsTransition");
    bonusView._getReadyAlert = &bonus.CreateChild("GetReadyAlert");
    // The round's screens over everything, each hidden until its phase.
    bonusView._titleView = &OrchardBonusRoundTemplates::Title(bonus);
    bonusView._wheelView = &OrchardBonusRoundTemplates::Wheel(bonus);
    bonusView._scratchView = &OrchardBonusRoundTemplates::Scratch(bonus);
    bonusView._fanfareView = &OrchardBonusRoundTemplates::Fanfare(bonus);
    // Nothing is stored on the bonus view for the winners: OrchardBonusWinnersView subscribes to
    // the leaderboard itself and opens when one arrives.
    OrchardBonusRoundTemplates::Winners(bonus);
    game._orchardBonusView = &bonusView;
    // A landing that runs a little past its stop and settles back.
    game._landingCurve = std::make_shared<Engine::AnimationCurve>(
        std::vector<Engine::Keyframe>{{0, 0}, {0.8f, 1.05f}, {1, 1}});
}

// Null when the scene has no root of that name or no service below it, so callers have to check.
// The search takes in inactive objects too.
OrchardmaniaSlotGameService* FindGame(Engine::Scene& scene) {
    Engine::SceneObject* root = scene.FindRoot(RootName);
    return root != nullptr ? root->GetComponentInChildren<OrchardmaniaSlotGameService>(true) : nullptr;
}

// Does nothing for a scene without this game, so neither the pool factory nor the service is bound
// there.
void BindGame(Di::Container& container, Engine::Scene& scene) {
    OrchardmaniaSlotGameService* game = FindGame(scene);
    if (game == nullptr) {
        return;
    }
    container.Bind<ISymbolViewPoolFactory>().To<SymbolViewPoolFactory>().AsSingle();
    // The six contracts lead to the one component already in the scene; the container creates no
    // second service. A class that asks for ISlotGameService and one that asks for
    // ISlotBonusViewModel therefore share the same state.
    container
        .Bind<OrchardmaniaSlotGameService, ABaseSlotGameService, ISlotGameService, ISlotBonusViewModel,
              Di::IInitializable, Core::IDisposable>()
        .FromInstance(Engine::Shared(game));
}

}  // namespace Tovak::SlotClient::OrchardmaniaScene
