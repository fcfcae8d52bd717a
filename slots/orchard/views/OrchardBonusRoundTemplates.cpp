/*
 * Builds in code the five pieces of the bonus round's screen: the banner, the wheel, the scratch
 * card, the reward fanfare and the winners board. Each public function makes a root under the
 * given parent, adds its view, lets ShownPanel give the root an animator and a hidden Panel, fills
 * that panel and writes the parts into the view's fields. Names tie the parts together: clips find
 * children by path and triggers fire by name, so a renamed child or trigger must be changed in
 * both places.
 */
#include "slots/orchard/views/OrchardBonusRoundTemplates.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/contracts/IRewardViewModel.h"
#include "framework/avatars/ProfileAvatarSpriteRendererView.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/flyingtokens/IconFlightTween.h"
#include "framework/images/IImageViewModel.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationProperties.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/particles/TrailRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "room/contracts/IChatService.h"
#include "slots/contracts/ISlotGameService.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/engine/SpriteShineFXController.h"
#include "slots/orchard/views/BonusPayoutView.h"
#include "slots/orchard/views/OrchardBonusFanfareView.h"
#include "slots/orchard/views/OrchardBonusScratchCardCellView.h"
#include "slots/orchard/views/OrchardBonusScratchCardView.h"
#include "slots/orchard/views/OrchardBonusScratchDauberView.h"
#include "slots/orchard/views/OrchardBonusScratchFriendView.h"
#include "slots/orchard/views/OrchardBonusScratchView.h"
#include "slots/orchard/views/OrchardBonusTitleView.h"
#include "slots/orchard/views/OrchardBonusWheelView.h"
#include "slots/orchard/views/OrchardBonusWheelWedgeView.h"
#include "slots/orchard/views/OrchardBonusWinnersItemView.h"
#include "slots/orchard/views/OrchardBonusWinnersView.h"
#include "slots/room/views/SlotShapes.h"

namespace Tovak::SlotClient::OrchardBonusRoundTemplates {

namespace {

using namespace SlotShapes;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// The sorting orders here are offsets from this one. The flying tokens take Order + 30, well above
// the next highest, the fanfare card's dauber at Order + 9.
constexpr int Order = OverlayOrder;
// The banner, the wheel and the card show while the room's top bar and gift button are hidden, so they use
// the whole view. The reward fanfare and the winners board may still be up once the bar is back (a reward
// not yet collected at the close, the board after it): they sit below the bar's two rows (the view's top
// 2.1 units) and the gift button.
constexpr float TitleY = 7.3f;
// The shade under the reward fanfare and the winners board, whose panels sit that low, covers the view.
const Vector2 ShadeSize(10.6f, 21.6f);
const Color Shade(0.05f, 0.02f, 0.1f, 0.82f);
const Color Blue = Color::FromBytes(0x1E, 0x88, 0xE5);
const Color Orange = Color::FromBytes(0xFB, 0x8C, 0x00);

// The "Panel" child shown or hidden for the clip's length; shown, it pops in from 0.7 of its size.
std::shared_ptr<Engine::AnimationClip> PanelClip(const std::string& name, bool shown) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    // The shown length equals the time of the pop's last key, so the clip ends at full size;
    // Fanfare places its event at this same 0.35 s.
    const float length = shown ? 0.35f : 0.05f;
    clip->SetLength(length);
    clip->SetCurve("Panel", "active", AnimationCurve::Constant(0, length, shown ? 1 : 0));
    if (shown) {
        // Grows to 1.04 at 0.25 s and settles at 1 at 0.35 s. The hidden clip leaves the scale
        // alone, and the next pop sets it again from 0.7.
        const AnimationCurve pop({{0, 0.7f}, {0.25f, 1.04f}, {0.35f, 1}});
        clip->SetCurve("Panel", "localScale.x", pop);
        clip->SetCurve("Panel", "localScale.y", pop);
    }
    return clip;
}

// An animator on the root whose "state" 0 hides and 1 shows its "Panel"; the panel starts hidden.
SceneObject& ShownPanel(SceneObject& root, const std::string& name,
                        std::shared_ptr<Engine::AnimationClip> shownClip = nullptr) {
    // The animator sits on the root because the root stays active; on the panel itself it would be
    // switched off by its own hidden clip.
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(StateController(
        name, {{"Hidden", PanelClip(name + "Hidden", false)},
               {"Shown", shownClip != nullptr ? std::move(shownClip) : PanelClip(name + "Shown", true)}}));
    // The name must stay "Panel", the path that the clips of PanelClip write to.
    SceneObject& panel = root.CreateChild("Panel");
    // Off before the animator's first update, so the piece does not flash up as it is built.
    panel.SetActive(false);
    return panel;
}

// The frame takes order + 1, so whatever lies on a board starts at order + 2 or higher. The frame
// is a child of the back and moves or hides with it.
Engine::SpriteRenderer& Board(SceneObject& parent, const char* name, Vector3 at, Vector2 size, int order,
                              Color fill) {
    Engine::SpriteRenderer& back = Sliced(parent, name, "UI/Panel", at, size, order, fill);
    Sliced(back.Object(), "Frame", "UI/Frame", {}, size, order + 1, Colors::Gold);
    return back;
}

// A captioned button, its rim a child of the button so that hiding the button hides both.
Framework::SpriteRendererButton& CaptionButton(SceneObject& parent, const char* name, const char* caption,
                                               Vector3 at, Vector2 size, Color face, int order) {
    // The face is created first to be the parent, but the rim is drawn beneath it: rim at order,
    // face at order + 1, caption at order + 2. A 4.4 x 1.3 face gets a 4.6 x 1.5 rim, so 0.1 shows
    // on each side.
    auto& button = Button(Sliced(parent, name, "UI/Button", at, size, order + 1, face));
    Sliced(button.Object(), "IMG_Rim", "UI/Button", {}, Vector2(size.x + 0.2f, size.y + 0.2f), order,
           Colors::Gold);
    Text(button.Object(), "TMP_Caption", caption, 5, Color::White(), {}, order + 2);
    return button;
}

// A round avatar with its name under it and, when asked, its level on a badge.
Framework::ProfileAvatarSpriteRendererView& Avatar(SceneObject& parent, const char* name, Vector3 at,
                                                   float size, bool withLevel, int order) {
    // Uses order and order + 1 for the frame and picture, and up to order + 3 with a level. The
    // name is left to the caller, who places the text and sets _name.
    SceneObject& root = parent.CreateChild(name);
    root.Transform().SetLocalPosition(at);
    auto& avatar = root.AddComponent<Framework::ProfileAvatarSpriteRendererView>();
    Engine::SpriteRenderer& frame =
        Sliced(root, "IMG_Frame", "UI/Circle", {}, Vector2(size + 0.16f, size + 0.16f), order, Colors::Gold);
    avatar._frameImage = &frame;
    avatar._avatarImage =
        &Sliced(root, "IMG_Avatar", "UI/Circle", {}, Vector2(size, size), order + 1, Colors::Cover);
    SceneObject& loading = root.CreateChild("Loading");
    loading.SetActive(false);
    avatar._loading = &loading;
    // The badge sits low on the right: for size 1.2 at (0.504, -0.432). Without it, _level is not
    // set here.
    if (withLevel) {
        Sliced(root, "IMG_LevelBadge", "UI/Circle", Vector3(size * 0.42f, -size * 0.36f, 0),
               Vector2(0.62f, 0.62f), order + 2, Colors::Green);
        avatar._level = &Text(root, "TMP_Level", "1", 2.6f, Color::White(),
                              Vector3(size * 0.42f, -size * 0.36f, 0), order + 3);
    }
    return avatar;
}

// A gold token with a short trail, flown by its icon flight.
std::shared_ptr<Engine::SceneTemplate> TokenTemplate(const char* name) {
    return Engine::SceneTemplate::Build(name, [](SceneObject& root) {
        auto& flight = root.AddComponent<Framework::IconFlightTween>();
        flight._scaleSettings.TransformToScale = &root.Transform();
        Engine::SpriteRenderer& icon =
            Sliced(root, "IMG_Token", "UI/Circle", {}, Vector2(0.7f, 0.7f), Order + 30, Colors::Gold);
        auto& token = root.AddComponent<Framework::FlyingTokenView>();
        token._iconFlightTween = &flight;
        token._icon = &icon;
        // The template stays inactive so that a copy shows only when its user switches it on, as
        // OnMultiplierRevealed does.
        root.SetActive(false);
    });
}

// A cell's look in each state: covered ("?"), the number shown (Replaced), or daubed in its third's colour.
std::shared_ptr<Engine::AnimationClip> CellClip(const std::string& name, const char* shown) {
    // Every clip writes all five parts, one to 1 and the others to 0, so a state's look does not
    // depend on the state before it. For "Level2" only Level2 is on.
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetLength(0.05f);
    for (const char* part : {"Cover", "Face", "Level1", "Level2", "Level3"}) {
        clip->SetCurve(part, "active",
                       AnimationCurve::Constant(0, 0.05f, std::string(part) == shown ? 1 : 0));
    }
    return clip;
}

// Each trigger is named like its state and can fire from any state, so a cell can go from Replaced
// to Level_2 and back through Reset without a transition for each pair. Reset shows the same part
// as Covered.
std::shared_ptr<Engine::AnimatorController> CellController() {
    auto controller = std::make_shared<Engine::AnimatorController>("OrchardBonusCell");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Covered", CellClip("CellCovered", "Cover"));
    const std::pair<const char*, const char*> states[] = {{"Replaced", "Face"},
                                                          {"Level_1", "Level1"},
                                                          {"Level_2", "Level2"},
                                                          {"Level_3", "Level3"},
                                                          {"Reset", "Cover"}};
    for (const auto& [trigger, part] : states) {
        controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
        layer.AddState(trigger, CellClip(std::string("Cell") + trigger, part));
        layer.AddAnyStateTransition(trigger).AddCondition(Engine::AnimatorConditionMode::If, 0, trigger);
    }
    return controller;
}

// The steps exceed the cell size by 0.15 across and 0.17 down, which are the gaps between cells.
constexpr float CellWidth = 1.75f;
constexpr float CellHeight = 1.45f;
constexpr float CellStepX = 1.9f;
constexpr float CellStepY = 1.62f;

OrchardBonusScratchCardCellView& Cell(SceneObject& card, int index, Vector3 at, int order) {
    SceneObject& root = card.CreateChild("Cell" + std::to_string(index));
    root.Transform().SetLocalPosition(at);
    auto& cell = root.AddComponent<OrchardBonusScratchCardCellView>();
    // The index is the cell's place on the card counted row by row; Card appends the cells in that
    // order, so it is also the position in _cardCells.
    cell._cellIndex = index;
    const Vector2 size(CellWidth, CellHeight);
    // The back carries the button and is not among the parts the clips switch, so the button stays
    // active in every look.
    Engine::SpriteRenderer& back = Sliced(root, "IMG_Button", "UI/Panel", {}, size, order, Colors::Back);
    cell._daubButton = &Button(back);
    SceneObject& cover = root.CreateChild("Cover");
    Sliced(cover, "IMG_Cover", "UI/Panel", {}, Vector2(CellWidth - 0.12f, CellHeight - 0.12f), order + 1,
           Colors::Cover);
    Text(cover, "TMP_Question", "?", 7, Colors::Gold, Vector3(0, 0.05f, 0), order + 2);
    // The names match the parts CellClip switches, and the order fixes _multiplierTexts: the plain
    // face first, then levels 1 to 3.
    const std::pair<const char*, Color> faces[] = {
        {"Face", Colors::Cream}, {"Level1", Colors::Green}, {"Level2", Blue}, {"Level3", Orange}};
    for (const auto& [name, color] : faces) {
        SceneObject& face = root.CreateChild(name);
        Sliced(face, "IMG_Face", "UI/Panel", {}, Vector2(CellWidth - 0.12f, CellHeight - 0.12f), order + 1,
               color);
        const Color ink = std::string(name) == "Face" ? Colors::Ink : Color::White();
        // Each face has its own text, so a cell's number has to be written to all four to read the
        // same in every look.
        cell._multiplierTexts.emplace_back(&Text(face, "TMP_Multiplier", "x1", 5.5f, ink, {}, order + 2));
        // With the cover left active, the cell already looks covered before its animator runs.
        face.SetActive(false);
    }
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(CellController());
    cell._animator = &animator;
    return cell;
}

// The card of 5 x 3 cells centred on its root, with its dauber.
OrchardBonusScratchCardView& Card(SceneObject& parent, Vector3 at, int order) {
    SceneObject& root = parent.CreateChild("Card");
    root.Transform().SetLocalPosition(at);
    // For 5 x 3 cells the back is 9.9 x 5.26: the steps times the counts, plus 0.4 for the border.
    Board(root, "IMG_CardBack", {}, Vector2(CellStepX * CardColumns + 0.4f, CellStepY * CardRows + 0.4f),
          order, Colors::Ink);
    auto& card = root.AddComponent<OrchardBonusScratchCardView>();
    for (int row = 0; row < CardRows; ++row) {
        for (int column = 0; column < CardColumns; ++column) {
            // The 2 and the 1 are the middle column and row of a 5 x 3 card; other counts would
            // need other offsets. Row 0 is on top: cell 0 is at (-3.8, 1.62), cell 7 at (0, 0) and
            // cell 14 at (3.8, -1.62).
            const Vector3 cellAt(CellStepX * static_cast<float>(column - 2),
                                 CellStepY * static_cast<float>(1 - row), 0);
            card._cardCells.emplace_back(&Cell(root, row * CardColumns + column, cellAt, order + 2));
        }
    }
    SceneObject& dauberObject = root.CreateChild("Dauber");
    // Drawn over the cells, whose texts reach order + 4, with alpha 0.45 so that the number under
    // it can still be read.
    Sliced(dauberObject, "IMG_Dauber", "UI/Circle", {}, Vector2(1.1f, 1.1f), order + 6,
           Color(1, 0.76f, 0.03f, 0.45f));
    auto& dauber = dauberObject.AddComponent<OrchardBonusScratchDauberView>();
    auto& dauberAnimator = dauberObject.AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>("OrchardBonusDauber");
    controller->AddParameter("IsDaubed", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle");
    auto stamp = std::make_shared<Engine::AnimationClip>("DauberStamp");
    stamp->SetLength(0.25f);
    // The press ends at scale 1, so the dauber rests at full size without a transition back to
    // Idle.
    const AnimationCurve press({{0, 1}, {0.12f, 0.7f}, {0.25f, 1}});
    stamp->SetCurve("", "localScale.x", press);
    stamp->SetCurve("", "localScale.y", press);
    layer.AddState("Stamp", stamp);
    layer.AddAnyStateTransition("Stamp").AddCondition(Engine::AnimatorConditionMode::If, 0, "IsDaubed");
    dauberAnimator.SetController(controller);
    dauber._animator = &dauberAnimator;
    card._dauberView = &dauber;
    return card;
}

// A label over its value in a pill.
Engine::WorldText& Counter(SceneObject& parent, const char* name, const char* caption, Vector3 at,
                           int order) {
    SceneObject& root = parent.CreateChild(name);
    root.Transform().SetLocalPosition(at);
    Board(root, "IMG_Back", {}, Vector2(3.0f, 1.5f), order, Colors::Cover);
    Text(root, "TMP_Caption", caption, 3.2f, Colors::Cream, Vector3(0, 0.38f, 0), order + 2);
    return Text(root, "TMP_Value", "", 5.5f, Colors::Gold, Vector3(0, -0.22f, 0), order + 2);
}

OrchardBonusWheelWedgeView& Wedge(SceneObject& parent, const std::string& name, Vector3 at, float degrees,
                                  bool odd, bool jackpot, float scale, int order) {
    SceneObject& root = parent.CreateChild(name);
    root.Transform().SetLocalPosition(at);
    // Turned by its own angle about z, so its top points away from the wheel's centre.
    root.Transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, degrees));
    root.Transform().SetLocalScale(Vector3(scale, scale, 1));
    auto& wedge = root.AddComponent<OrchardBonusWheelWedgeView>();
    // The three looks lie at the same place and order, so just one of them may be active.
    const auto look = [&root, order](const char* lookName, Color color) -> SceneObject& {
        SceneObject& state = root.CreateChild(lookName);
        Sliced(state, "IMG_Wedge", "UI/Panel", {}, Vector2(1.9f, 1.5f), order, color);
        return state;
    };
    wedge._evenState = &look("Even", Colors::Cover);
    wedge._oddState = &look("Odd", Colors::Back);
    wedge._jackpotState = &look("Jackpot", Colors::Gold);
    // The jackpot look wins over odd and even: wedge 0 is even but shows Jackpot alone.
    wedge._evenState->SetActive(!jackpot && !odd);
    wedge._oddState->SetActive(!jackpot && odd);
    wedge._jackpotState->SetActive(jackpot);
    wedge._defaultText =
        &Text(root, "TMP_Default", "", 4.2f, jackpot ? Colors::Ink : Colors::Cream, {}, order + 1);
    wedge._highlightText = &Text(root, "TMP_Highlight", "", 4.2f, Colors::Gold, {}, order + 2);
    wedge._highlightText->Object().SetActive(false);
    return wedge;
}

// The shine's band position as clips move it; registered once for every clip that names it.
void RegisterShineOffset() {
    // A function-local static is initialised once, also when several threads arrive together, so
    // repeated calls do not register the property again.
    static const bool registered = [] {
        Engine::AnimationProperties::RegisterComponent<SpriteShineFXController>(
            "shineOffset", {},
            [](const SpriteShineFXController& shine) {
                // The property is a single number; it travels in the first of the four slots, and
                // the setter reads that slot alone.
                return Engine::PropertyValues{shine.shineOffset, 0, 0, 0};
            },
            [](SpriteShineFXController& shine, const Engine::PropertyValues& values) {
                shine.shineOffset = values[0];
            });
        return true;
    }();
    (void)registered;
}

// A looping animator on the object that sweeps its shine across it, then lets it rest.
void AddShineSweep(SceneObject& object) {
    RegisterShineOffset();
    auto clip = std::make_shared<Engine::AnimationClip>("OrchardBonusTitleShineSweep");
    clip->SetLength(ShineSweepPeriod);
    clip->SetWrapMode(Engine::WrapMode::Loop);
    // The third key repeats the end value, which makes the rest: the offset stands still from
    // ShineSweepSeconds to ShineSweepPeriod, then the loop jumps back to the start.
    clip->SetCurve(
        "", "shineOffset",
        AnimationCurve(
            {{0, ShineSweepStart}, {ShineSweepSeconds, ShineSweepEnd}, {ShineSweepPeriod, ShineSweepEnd}}));
    object.AddComponent<Engine::Animator>().SetController(
        StateController("OrchardBonusTitleShine", {{"Sweep", std::move(clip)}}));
}

}  // namespace

OrchardBonusTitleView& Title(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("OrchardBonusTitle");
    root.Transform().SetLocalPosition(Vector3(0, TitleY, 0));
    auto& title = root.AddComponent<OrchardBonusTitleView>();
    SceneObject& panel = ShownPanel(root, "OrchardBonusTitle");
    Engine::SpriteRenderer& ribbon = Board(panel, "IMG_Ribbon", {}, Vector2(8.6f, 1.9f), Order, Colors::Ink);
    // The ribbon's shine, swept across it again and again while the banner shows.
    auto& shine = ribbon.Object().AddComponent<SpriteShineFXController>();
    shine.shineColor = Color(1, 0.95f, 0.7f, 0.6f);
    shine.shineDirection = 20;
    shine.headLength = 0.12f;
    shine.tailLength = 0.25f;
    // The same as the sweep's first key, so the band does not jump when the clip starts.
    shine.shineOffset = ShineSweepStart;
    shine.defaultMaterial = std::make_shared<Engine::Material>("Sprites/Shine", "OrchardBonusTitleShine");
    // This animator is on the ribbon, inside the panel, and runs apart from the root's, which
    // shows and hides the banner.
    AddShineSweep(ribbon.Object());
    Text(panel, "TMP_Title", "BINGO BONUS", 8.5f, Colors::Gold, Vector3(0, 0.05f, 0), Order + 3);
    // ShownPanel has added the animator by now; asked for earlier, GetComponent would find none.
    title._animator = root.GetComponent<Engine::Animator>();
    return title;
}

OrchardBonusWheelView& Wheel(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("OrchardBonusWheel");
    root.Transform().SetLocalPosition(Vector3(0, 0.6f, 0));
    auto& wheel = root.AddComponent<OrchardBonusWheelView>();
    SceneObject& panel = ShownPanel(root, "OrchardBonusWheel");
    Sliced(panel, "IMG_Rim", "UI/Circle", {}, Vector2(9.4f, 9.4f), Order, Colors::Gold);
    // Wedges and hub hang on the disc, the transform handed to the view, while the rim, the arrow
    // and the won wedge hang on the panel and keep still when the disc turns.
    SceneObject& disc = panel.CreateChild("Disc");
    Sliced(disc, "IMG_Disc", "UI/Circle", {}, Vector2(9.0f, 9.0f), Order + 1, Colors::Night);
    const float radius = 3.3f;
    for (int i = 0; i < WheelWedges; ++i) {
        const float degrees = 360.0f / WheelWedges * static_cast<float>(i);
        const float radians = degrees * 3.14159265f / 180;
        // Angles run anticlockwise from the top: 0 degrees is (0, 3.3) and 90 degrees is (-3.3,
        // 0). The same angle turns the wedge, so it faces outwards. A wedge's far corners are
        // about 4.16 from the centre, inside the disc's radius of 4.5.
        const Vector3 at(-std::sin(radians) * radius, std::cos(radians) * radius, 0);
        // Wedge 0, the jackpot, starts at the top, under the arrow.
        wheel._wedges.emplace_back(
            &Wedge(disc, "Wedge" + std::to_string(i), at, degrees, i % 2 == 1, i == 0, 1, Order + 2));
    }
    Sliced(disc, "IMG_Hub", "UI/Circle", {}, Vector2(2.2f, 2.2f), Order + 4, Colors::Gold);
    Text(disc, "TMP_Hub", "SPIN", 4, Colors::Ink, {}, Order + 5);
    wheel._wheelTransform = &disc.Transform();
    SceneObject& arrow = panel.CreateChild("Arrow");
    arrow.Transform().SetLocalPosition(Vector3(0, 4.75f, 0));
    Engine::SpriteRenderer& tip = Sliced(arrow, "IMG_Arrow", "UI/Panel", Vector3(0, -0.1f, 0),
                                         Vector2(0.9f, 0.9f), Order + 6, Colors::Red);
    // A square turned by 45 degrees makes the point; its lower corner is at about 4.01, just over
    // the top wedge's outer edge at 4.05. The turn is on the tip, so _arrowTransform itself starts
    // unrotated.
    tip.Object().Transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, 45));
    wheel._arrowTransform = &arrow.Transform();
    // The won wedge, repeated under the wheel.
    Text(panel, "TMP_YouWon", "YOUR PICKS", 4, Colors::Cream, Vector3(0, -5.4f, 0), Order + 2);
    // Not added to _wedges, so code that goes through the wheel's wedges does not count it.
    wheel._winWedge = &Wedge(panel, "WinWedge", Vector3(0, -6.9f, 0), 0, false, false, 1.1f, Order + 2);
    wheel._easeSetting.EaseType = Tween::Ease::OutCubic;
    wheel._wheelSpinDuration = 5;
    wheel._animator = root.GetComponent<Engine::Animator>();
    return wheel;
}

OrchardBonusScratchView& Scratch(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("OrchardBonusScratch");
    auto& scratch = root.AddComponent<OrchardBonusScratchView>();
    SceneObject& panel = ShownPanel(root, "OrchardBonusScratch");
    scratch._timerText = &Counter(panel, "Timer", "TIME", Vector3(-3.4f, 5.2f, 0), Order);
    scratch._picksText = &Counter(panel, "Picks", "PICKS", Vector3(0, 5.2f, 0), Order);
    scratch._scoreText = &Counter(panel, "Score", "SCORE", Vector3(3.4f, 5.2f, 0), Order);
    scratch._cardView = &Card(panel, Vector3(0, 1.4f, 0), Order);
    Text(panel, "TMP_Friends", "FRIENDS IN YOUR ROUND", 3.6f, Colors::Cream, Vector3(0, -1.9f, 0), Order + 1);
    for (int k = 0; k < FriendSlots; ++k) {
        // The slots lie side by side from the left: x is -3.3, 0 and 3.3 for k = 0, 1 and 2.
        const Vector3 at(3.3f * static_cast<float>(k - 1), -3.7f, 0);
        SceneObject& slot = panel.CreateChild("Friend" + std::to_string(k));
        slot.Transform().SetLocalPosition(at);
        auto& friendView = slot.AddComponent<OrchardBonusScratchFriendView>();
        Board(slot, "IMG_Back", Vector3(0, -0.45f, 0), Vector2(3.0f, 3.3f), Order, Colors::Cover);
        auto& avatar = Avatar(slot, "Avatar", Vector3(0, 0.3f, 0), 1.5f, false, Order + 2);
        avatar._name = &Text(slot, "TMP_Name", "", 3.2f, Color::White(), Vector3(0, -0.95f, 0), Order + 3);
        friendView._avatarView = &avatar;
        friendView._score =
            &Text(slot, "TMP_Score", "", 3.0f, Colors::Gold, Vector3(0, -1.55f, 0), Order + 3);
        // Starts hidden, so a slot that has not been filled shows nothing.
        slot.SetActive(false);
        scratch._friendViews.emplace_back(&friendView);
    }
    scratch._friendDaubFlyFx = TokenTemplate("FriendDaubFx");
    scratch._animator = root.GetComponent<Engine::Animator>();
    return scratch;
}

OrchardBonusFanfareView& Fanfare(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("OrchardBonusFanfare");
    // With the root at -1.3 and the panel's centre at 0.2, the 13.6 high panel tops out at 5.7 in
    // the parent. Winners, at -0.8 with a 12.4 high panel centred at 0.3, ends at the same height.
    root.Transform().SetLocalPosition(Vector3(0, -1.3f, 0));
    // The card has come into view once the panel has popped in.
    std::shared_ptr<Engine::AnimationClip> shown = PanelClip("OrchardBonusFanfareShown", true);
    // Placed on the clip's last moment. The view shares the root with the animator and takes the
    // event by this name in OnAnimationEvent.
    shown->AddEvent(Engine::AnimationEvent(0.35f, OrchardBonusFanfareView::CardAppearedEvent));
    SceneObject& panel = ShownPanel(root, "OrchardBonusFanfare", shown);
    auto& fanfare = root.AddComponent<OrchardBonusFanfareView>();
    Sliced(panel, "IMG_Shade", "UI/Panel", {}, ShadeSize, Order, Shade);
    Board(panel, "IMG_Panel", Vector3(0, 0.2f, 0), Vector2(10.0f, 13.6f), Order + 1, Colors::Back);
    Text(panel, "TMP_Title", "BONUS COMPLETE!", 7, Colors::Gold, Vector3(0, 6.0f, 0), Order + 3);
    OrchardBonusScratchCardView& card = Card(panel, Vector3(0, 2.4f, 0), Order + 3);
    // This card only replays the result, so taps on it are turned off.
    card._isInteractable = false;
    fanfare._cardView = &card;
    // Score text, payout view and pulse share this object: tokens fly to its position, and the
    // pulse scales the back, caption and number together.
    SceneObject& payout = panel.CreateChild("Payout");
    payout.Transform().SetLocalPosition(Vector3(0, -2.6f, 0));
    Board(payout, "IMG_ScoreBack", {}, Vector2(6.4f, 2.3f), Order + 2, Colors::Ink);
    Text(payout, "TMP_Caption", "SLOT BUCKS WON", 3.4f, Colors::Cream, Vector3(0, 0.6f, 0), Order + 4);
    auto& payoutView = payout.AddComponent<BonusPayoutView>();
    payoutView._payoutText =
        &Text(payout, "TMP_Total", "0", 8, Colors::Gold, Vector3(0, -0.3f, 0), Order + 4);
    // Above 0, so BonusPayoutView counts up to the score instead of setting it at once.
    payoutView._payoutAnimationDuration = 1.5f;
    fanfare._payoutView = &payoutView;
    fanfare._payoutTransform = &payout.Transform();
    auto& pulse = payout.AddComponent<Engine::Animation>();
    pulse.SetPlayAutomatically(false);
    auto clip = std::make_shared<Engine::AnimationClip>("ScorePulse");
    clip->SetLength(0.25f);
    const AnimationCurve beat({{0, 1}, {0.1f, 1.12f}, {0.25f, 1}});
    clip->SetCurve("", "localScale.x", beat);
    clip->SetCurve("", "localScale.y", beat);
    pulse.AddClip(clip);
    pulse.SetClip(clip);
    fanfare._payoutAnimation = &pulse;
    fanfare._collectButton = &CaptionButton(panel, "BTN_Collect", "COLLECT", Vector3(0, -5.3f, 0),
                                            Vector2(4.4f, 1.3f), Colors::Green, Order + 3);
    fanfare._friendDaubFlyFxPrefab = TokenTemplate("MultiplierToken");
    return fanfare;
}

OrchardBonusWinnersView& Winners(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("OrchardBonusWinners");
    root.Transform().SetLocalPosition(Vector3(0, -0.8f, 0));
    auto& winners = root.AddComponent<OrchardBonusWinnersView>();
    SceneObject& panel = ShownPanel(root, "OrchardBonusWinners");
    Sliced(panel, "IMG_Shade", "UI/Panel", {}, ShadeSize, Order, Shade);
    Board(panel, "IMG_Panel", Vector3(0, 0.3f, 0), Vector2(9.6f, 12.4f), Order + 1, Colors::Back);
    Text(panel, "TMP_Title", "BONUS WINNERS", 7, Colors::Gold, Vector3(0, 5.6f, 0), Order + 3);
    for (int i = 0; i < WinnerRows; ++i) {
        SceneObject& row = panel.CreateChild("Row" + std::to_string(i));
        // Rows go down from 3.7 by 1.85, so row 2 is at 0; at 1.6 high they leave gaps of 0.25.
        row.Transform().SetLocalPosition(Vector3(0, 3.7f - 1.85f * static_cast<float>(i), 0));
        auto& item = row.AddComponent<OrchardBonusWinnersItemView>();
        Sliced(row, "IMG_Row", "UI/Panel", {}, Vector2(8.8f, 1.6f), Order + 2,
               i == 0 ? Colors::Cover : Colors::Ink);
        // The position is fixed text, so the items have to be filled in order of rank, with the
        // best in row 0.
        Text(row, "TMP_Position", std::to_string(i + 1), 5, Colors::Gold, Vector3(-3.85f, 0, 0), Order + 3);
        auto& avatar = Avatar(row, "Avatar", Vector3(-2.6f, 0, 0), 1.2f, true, Order + 3);
        Engine::WorldText& name =
            Text(row, "TMP_Name", "", 3.6f, Color::White(), Vector3(-1.7f, 0, 0), Order + 3);
        // Left-aligned at -1.7 so that names of different lengths start at the same place, just
        // right of the avatar's ring, which ends at -1.92.
        name.SetAlignment(Engine::TextAlignment::Left);
        avatar._name = &name;
        item._avatarView = &avatar;
        item._scoreText = &Text(row, "TMP_Score", "", 4.2f, Colors::Gold, Vector3(3.1f, 0, 0), Order + 3);
        winners._items.emplace_back(&item);
    }
    winners._closeButton = &CaptionButton(panel, "BTN_Close", "CLOSE", Vector3(0, -5.0f, 0),
                                          Vector2(4.0f, 1.2f), Orange, Order + 3);
    winners._animator = root.GetComponent<Engine::Animator>();
    return winners;
}

}  // namespace Tovak::SlotClient::OrchardBonusRoundTemplates
