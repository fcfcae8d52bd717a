/*
 * Builds a portrait test screen in code, from the top down: two counters, the ball strip, two
 * cards, the flyers and a bank of buttons. The small helpers each create one kind of widget and
 * hand back what has to be linked later. BuildPrototype adds the script components and stores the
 * addresses of the created objects in their public fields, so an object has to exist before the
 * script that points at it is wired. Control then comes from the buttons, whose actions hold
 * references to the scripts and call them directly. PrototypeScene only packs the builder's
 * address into a scene definition.
 */
#include "mocks/scenes/prototype/PrototypeScene.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/ui/ViewKit.h"
#include "mocks/scenes/prototype/GameBingoBall.h"
#include "mocks/scenes/prototype/GameBingoBallHistory_Generator.h"
#include "mocks/scenes/prototype/TechArt_BingosLeftUpdater.h"
#include "mocks/scenes/prototype/TechArt_BoosterTween.h"
#include "mocks/scenes/prototype/TechArt_BoosterTweenMove.h"
#include "mocks/scenes/prototype/TechArt_BoostersController.h"
#include "mocks/scenes/prototype/TechArt_NextRoundUpdater.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Mock {

namespace {

using Engine::Color;
using Engine::RectTransform;

using namespace Framework::ViewKit::Palette;
using Framework::ViewKit::AddLabel;
using Framework::ViewKit::Centred;
using Framework::ViewKit::PlaceFromTop;

// Cells lie row by row in one list, so a cell's index is row * CardSide + column.
constexpr int CardSide = 5;
constexpr float CellSize = 80;
// Triple is the largest choice: three flyers for the left card and three for the right use all
// six.
constexpr int FlyersPerVariant = 6;

// Images here are decoration: they let the pointer through to the buttons under them.
Engine::Image& AddImage(RectTransform& rect, const char* sprite, Color color, bool sliced = true) {
    // The qualified name matters: a plain AddImage here would find this wrapper itself. Panels,
    // buttons and the banner keep the sliced default, so their borders hold their shape at any
    // size; circles, rings and icons pass false.
    auto& image = Framework::ViewKit::AddImage(
        rect, sprite, color, sliced ? Engine::ImageType::Sliced : Engine::ImageType::Simple);
    image.SetRaycastTarget(false);
    return image;
}

// An animator whose controller holds only the given triggers: the scripts' triggers are set and read back;
// the animation clips behind them are art content.
Engine::Animator& AddAnimator(Engine::SceneObject& object, std::initializer_list<const char*> triggers) {
    // Each call makes its own controller, so two animated objects never share a trigger list.
    auto controller = std::make_shared<Engine::AnimatorController>(object.Name());
    for (const char* trigger : triggers) {
        controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    }
    // One state and no transitions: setting a trigger changes no state here.
    controller->AddLayer("Base Layer").AddState("Idle");
    return object.AddComponent<Engine::Animator>(controller);
}

// A labelled panel with a large number under its heading.
Engine::Label& AddCounter(Engine::SceneObject& canvas, std::string name, float across, std::string heading) {
    // The heading's label is dropped and only the count's label is returned, because the caller
    // puts the updater and its animator on that label's object.
    RectTransform& panel = PlaceFromTop(canvas, std::move(name), {across, 200}, {480, 300});
    AddImage(panel, "UI/Panel", Panel);
    AddLabel(PlaceFromTop(panel.Object(), "TMP_Heading", {0, 30}, {440, 60}), std::move(heading), 40, Soft,
             Engine::FontStyle::Normal);
    return AddLabel(PlaceFromTop(panel.Object(), "TMP_Count", {0, 100}, {440, 160}), "0", 120, Gold);
}

// What the controller needs from a finished card. The struct only carries pointers into the scene
// and owns none of the objects, so it can go once its contents are copied into the controller.
struct Card {
    std::vector<Engine::Ref<Engine::Animator>> cells;
    Engine::SceneObject* goodBingo = nullptr;
};

// A 5 x 5 card of numbered cells, B to O by column, the centre free, with a hidden "BINGO!" banner.
Card AddCard(Engine::SceneObject& canvas, std::string name, float across, int seed) {
    // Five cells of 80 plus 20 for the margin make a card 420 wide and high.
    const float side = CardSide * CellSize + 20;
    RectTransform& card = PlaceFromTop(canvas, std::move(name), {across, 760}, {side, side});
    AddImage(card, "UI/Panel", Panel);
    Card result;
    for (int row = 0; row < CardSide; ++row) {
        for (int column = 0; column < CardSide; ++column) {
            const int index = row * CardSide + column;
            // Columns 0 to 4 give -160, -80, 0, 80 and 160, so the middle column sits on the
            // card's axis. Rows start 10 below the card's top edge, and taking 6 off the cell size
            // leaves a gap between neighbours.
            RectTransform& cell = PlaceFromTop(
                card.Object(), "Cell" + std::to_string(index),
                {(static_cast<float>(column) - 2) * CellSize, 10 + static_cast<float>(row) * CellSize},
                {CellSize - 6, CellSize - 6});
            // Index 12 is row 2, column 2: 2 * 5 + 2. The controller aims an instant bingo at the
            // same index, so the free cell and that target have to stay in step with CardSide.
            const bool free = index == TechArt_BoostersController::CenterCell;
            AddImage(cell, "UI/Button", free ? Gold : Cell);
            // Each column has its own block of 15: 1 to 15 in the first, 61 to 75 in the last.
            // With seed 1, row 4, column 2 gives 30 + 1 + (12 + 7 + 4) % 15 = 39. Rows step by 3,
            // so the five numbers in a column differ, and the 7 added by seed 1 is no multiple of
            // 3, so the two cards have no number in common.
            const int number = column * 15 + 1 + (row * 3 + seed * 7 + column * 2) % 15;
            AddLabel(Centred(cell.Object(), "TMP_Number", {CellSize, CellSize}),
                     free ? "FREE" : std::to_string(number), free ? 24 : 36, Ink);
            // The list holds animators rather than objects: a flyer gets both its destination and
            // the triggers to play from this one reference.
            result.cells.emplace_back(
                &AddAnimator(cell.Object(), {"boost", "boost_instant", "boost_coins", "normal"}));
        }
    }
    RectTransform& banner = Centred(card.Object(), "GoodBingo", {side, 120});
    AddImage(banner, "UI/Pill", Pink);
    AddLabel(banner, "BINGO!", 72, Color::White());
    // Hidden last, once the banner's label is in place.
    banner.Object().SetActive(false);
    result.goodBingo = &banner.Object();
    return result;
}

// The fly-in's flyers: stars waiting on the main booster, each with its own target point.
std::vector<Engine::Ref<TechArt_BoosterTween>> AddFlyers(Engine::SceneObject& canvas,
                                                         Engine::Transform& start, const char* name,
                                                         Color color, bool isPath) {
    // All flyers share one start point, but each needs its own target: SendTo moves the target
    // onto the chosen cell, and several flyers can be in the air at once.
    std::vector<Engine::Ref<TechArt_BoosterTween>> flyers;
    for (int i = 0; i < FlyersPerVariant; ++i) {
        const std::string suffix = std::to_string(i + 1);
        RectTransform& flyer = PlaceFromTop(canvas, std::string(name) + suffix, {0, 1210}, {90, 90});
        AddImage(flyer, "Icons/Star", color, false);
        auto& tween = flyer.Object().AddComponent<TechArt_BoosterTween>();
        tween._startPoint = &start;
        tween._targetPoint = &canvas.CreateChild<RectTransform>(std::string(name) + "Target" + suffix);
        tween._animator = &AddAnimator(flyer.Object(), {"booster_show", "booster_hide", "booster_fly"});
        tween.isPath = isPath;
        // The sideways push of the arc, in scene units. The field's default of 1 would leave a
        // path across this canvas looking almost straight. It has no effect where isPath is false.
        tween._debugRange = 120;
        flyers.emplace_back(&tween);
    }
    return flyers;
}

// The result of Add is dropped on purpose: this scene never takes a handler off again.
void OnClick(Engine::Button& button, std::function<void()> action) {
    static_cast<void>(button.OnClick().Add(std::move(action)));
}

// Creates the whole scene in one pass. Local references stay valid for the wiring because the
// objects belong to the scene, not to this function.
void BuildPrototype(Engine::Scene& scene) {
    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::SceneObject& canvas = scene.CreateObject<RectTransform>("Canvas").Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    auto& backdrop = canvas.CreateChild<RectTransform>("IMG_Background");
    // Anchors on opposite corners with a zero size delta stretch the backdrop over the whole
    // canvas.
    backdrop.SetAnchors({0, 0}, {1, 1});
    backdrop.SetSizeDelta({0, 0});
    backdrop.Object().AddComponent<Engine::Image>().SetColor(Background);

    AddLabel(PlaceFromTop(canvas, "TMP_Title", {0, 60}, {1000, 110}), "<b>Effects test</b>", 84, Gold,
             Engine::FontStyle::Normal);

    // The counters.
    Engine::Label& bingosText = AddCounter(canvas, "BingosLeft", -250, "Bingos left");
    auto& bingosLeft = bingosText.Object().AddComponent<TechArt_BingosLeftUpdater>();
    bingosLeft._text = &bingosText;
    bingosLeft._animator =
        &AddAnimator(bingosText.Object(), {"appear", "update", "state_yellow", "state_red", "disappear"});
    // Replaces the "0" from AddCounter with the updater's initial count, 19. It has to follow the
    // line that sets _text, since without a label the call does nothing.
    bingosLeft.UpdateLabels();

    Engine::Label& roundText = AddCounter(canvas, "NextRound", 250, "Next round in");
    auto& nextRound = roundText.Object().AddComponent<TechArt_NextRoundUpdater>();
    nextRound._text = &roundText;
    nextRound._animator = &AddAnimator(roundText.Object(), {"appear", "update", "disappear"});
    RectTransform& arrow = PlaceFromTop(roundText.Object(), "IMG_Arrow", {170, 40}, {70, 70});
    AddImage(arrow, "Icons/Refresh", Soft, false);
    // The arrow is a child of the count label's object, so it moves along with the number.
    nextRound._arrow = &arrow;

    // The ball history: slot 0 holds the new ball, the others the history at its scale.
    RectTransform& strip = PlaceFromTop(canvas, "BallHistory", {0, 540}, {1000, 190});
    AddImage(strip, "UI/Panel", Panel);
    auto& history = strip.Object().AddComponent<GameBingoBallHistory_Generator>();
    history._animator = &AddAnimator(strip.Object(), {"AddBall"});
    // Nine slots for a limit of seven balls, as the history requires at least _maxBallCount + 2.
    for (int slot = 0; slot < GameBingoBallHistory_Generator::_maxBallCount + 2; ++slot) {
        // Slot 0 stands apart at -400 because its ball is shown at full size, 150 wide. The others
        // run from -270 in steps of 104 to 458 for slot 8; a ball scaled by 0.62 is 93 wide, which
        // leaves 11 between neighbours.
        const float across = slot == 0 ? -400 : -270 + static_cast<float>(slot - 1) * 104;
        auto& position = Centred(strip.Object(), "Slot" + std::to_string(slot), {0, 0});
        position.SetAnchoredPosition({across, 0});
        history._ballsPosition.emplace_back(&position);
    }
    RectTransform& ball = Centred(strip.Object(), "BallTemplate", {150, 150});
    auto& bingoBall = ball.Object().AddComponent<GameBingoBall>();
    // A white ball under the chosen sprite (a gold ball or a gold rim), so the number always reads.
    AddImage(Centred(ball.Object(), "IMG_Back", {150, 150}), "UI/Circle", Color::White(), false);
    bingoBall._ball = &AddImage(Centred(ball.Object(), "IMG_Ball", {150, 150}), "UI/Circle", Gold, false);
    bingoBall._text = &AddLabel(Centred(ball.Object(), "TMP_Number", {150, 150}), "", 64, Ink);
    // The order counts, as the ball picks from this list: the full circle is entry 0 and the ring
    // entry 1.
    for (const char* sprite : {"UI/Circle", "UI/Ring"}) {
        bingoBall._sprites.push_back(Engine::DrawnSprites::Find(sprite));
    }
    // The template is only a pattern and must not show in the strip itself.
    ball.Object().SetActive(false);
    history._ballTemplate = &ball.Object();

    // The cards and the booster fly-in from the main booster between them and the buttons.
    Card left = AddCard(canvas, "LeftCard", -260, 0);
    // Another seed gives the right card other numbers.
    Card right = AddCard(canvas, "RightCard", 260, 1);
    RectTransform& mainBooster = PlaceFromTop(canvas, "MainBooster", {0, 1200}, {110, 110});
    AddImage(mainBooster, "UI/Circle", Gold, false);
    AddLabel(Centred(mainBooster.Object(), "TMP_Icon", {110, 110}), "\u2605", 64, Pink);
    auto& boosters = canvas.AddComponent<TechArt_BoostersController>();
    boosters._mainBooster = &AddAnimator(mainBooster.Object(), {"booster_show", "booster_fly"});
    boosters._leftCells = left.cells;
    boosters._rightCells = right.cells;
    boosters._bothCells = left.cells;
    // Left cells first, then right: entries 0 to 24 belong to the left card and 25 to 49 to the
    // right.
    boosters._bothCells.insert(boosters._bothCells.end(), right.cells.begin(), right.cells.end());
    boosters._leftGoodBingo = left.goodBingo;
    boosters._rightGoodBingo = right.goodBingo;
    // The two variants differ in colour and in path: the first flies in an arc, the second
    // straight.
    boosters._boostersVariant1 = AddFlyers(canvas, mainBooster, "BoosterA", Gold, true);
    boosters._boostersVariant2 = AddFlyers(canvas, mainBooster, "BoosterB", Color::White(), false);
    for (const auto* flyers : {&boosters._boostersVariant1, &boosters._boostersVariant2}) {
        for (const Engine::Ref<TechArt_BoosterTween>& flyer : *flyers) {
            // Puts every flyer on the main booster and shows it. This has to wait until AddFlyers
            // has set the start points and animators, which Ready reads.
            flyer->Ready();
        }
    }

    RectTransform& straight = PlaceFromTop(canvas, "StraightFlyer", {0, 1210}, {90, 90});
    AddImage(straight, "Icons/Heart", Pink, false);
    auto& straightFlyer = straight.Object().AddComponent<TechArt_BoosterTweenMove>();
    straightFlyer._startPoint = &mainBooster;
    straightFlyer._targetPoint = &canvas.CreateChild<RectTransform>("StraightFlyerTarget");
    RectTransform& light = Centred(straight.Object(), "Light", {130, 130});
    AddImage(light, "UI/Ring", Gold, false);
    // Built visible; the flyer's OnStart switches it off.
    straightFlyer._light = &light.Object();

    // The buttons, three to a row.
    Engine::Ref<TechArt_BingosLeftUpdater> bingos(&bingosLeft);
    Engine::Ref<TechArt_NextRoundUpdater> round(&nextRound);
    Engine::Ref<GameBingoBallHistory_Generator> balls(&history);
    Engine::Ref<TechArt_BoostersController> fly(&boosters);
    Engine::Ref<TechArt_BoosterTweenMove> move(&straightFlyer);
    // Label, colour and action of each button. The position in this list fixes both the place on
    // screen and the object's name, so a row inserted in the middle shifts and renames those after
    // it.
    const std::vector<std::tuple<const char*, Color, std::function<void()>>> actions{
        {"Bingos left", Teal,
         [bingos] {
             // Show only picks the count and fires its trigger. With no animation clips here to
             // raise the event that refreshes the text, the action calls UpdateLabels itself,
             // after the count has changed.
             bingos->Show();
             bingos->UpdateLabels();
         }},
        {"Bingo \u22121", Teal,
         [bingos] {
             bingos->DecreaseBingos();
             bingos->UpdateLabels();
         }},
        {"Next round", Teal, [round] { round->Show(); }},
        {"Add ball", Green,
         [balls] {
             // Add first, then trim: the new ball is what can push the oldest entry past the
             // strip.
             balls->AddNewBall();
             balls->DestroyLastBall();
         }},
        {"Variant 1", Purple, [fly] { fly->SetVariant(1); }},
        {"Variant 2", Purple, [fly] { fly->SetVariant(2); }},
        {"Single", Blue, [fly] { fly->SingleDoubPlay(); }},
        {"Double", Blue, [fly] { fly->DoubleDoubPlay(); }},
        {"Triple", Blue, [fly] { fly->TripleDoubPlay(); }},
        {"Instant bingo", Blue, [fly] { fly->InstantBingo(); }},
        {"Coins", Blue, [fly] { fly->CoinsDoub(); }},
        {"Activate", Green, [fly] { fly->ActivateBooster(); }},
        {"Clear cells", Pink, [fly] { fly->ClearAllCells(); }},
        {"Straight flyer", Pink,
         [fly, move] {
             // The target is the left card's first cell, so an empty list or a cell that is gone
             // has to be ruled out before either is dereferenced.
             if (!fly->_leftCells.empty() && fly->_leftCells.front()) {
                 move->SendTo(fly->_leftCells.front()->GetTransform(), fly->_leftCells.front().Get());
             }
         }},
        {"Return flyers", Pink, [move] { move->StopEffect(); }},
    };
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const auto& [text, color, action] = actions[i];
        RectTransform& rect = PlaceFromTop(
            canvas, "BTN_" + std::to_string(i),
            {(static_cast<float>(i % 3) - 1) * 345, 1360 + static_cast<float>(i / 3) * 106}, {330, 92});
        auto& button = rect.Object().AddComponent<Engine::Button>();
        Engine::Image& image = AddImage(rect, "UI/Button", color);
        // Undoes what AddImage did: this image has to catch the pointer for its button.
        image.SetRaycastTarget(true);
        button.SetTargetGraphic(&image);
        AddLabel(Centred(rect.Object(), "TMP_Label", {310, 92}), text, 38, Color::White());
        // The handler is passed by value, so the button keeps its own copy when the list goes out
        // of scope.
        OnClick(button, action);
    }
}

}  // namespace

// Nothing is created here: the definition carries the builder's address, and the objects appear
// when that is called with a scene.
Engine::SceneDefinition PrototypeScene() {
    return Engine::SceneDefinition{std::string(PrototypeSceneName), "", &BuildPrototype, {}};
}

}  // namespace Tovak::Mock
