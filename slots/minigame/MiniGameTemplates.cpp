/*
 * Builds the mini game's object tree in code, from single sprites up through cells and reels to
 * the finished panel. The component builders return references to objects that live on in the
 * scene tree, and their callers store the addresses in the fields of the cell, the reel or the
 * service. Frames, labels and buttons are laid out in UI units, while the reels stand in world
 * units, so the two sets of numbers have to be changed together. Visibility by state is set up
 * last, once the objects it refers to exist.
 */
#include "slots/minigame/MiniGameTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteMask.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "slots/minigame/MiniGameService.h"
#include "slots/minigame/ReelItemView.h"
#include "slots/minigame/ReelView.h"
#include "slots/minigame/StateVisibility.h"

namespace Tovak::MiniGame::MiniGameTemplates {

namespace {

// The reels' window in world units (the panel's "ReelsWindow", 800 x 480 layout units), and half the height
// of a cell's text.
constexpr float WindowWidth = 8.0f;
// Both the sprite mask and the reels' text check are derived from this height, so icons and text
// are cut off at the same edges.
constexpr float WindowHeight = 4.8f;
// Added to the distance of a cell's text from the window's middle, so the text goes off before its
// edge crosses the window's edge.
constexpr float TextHalfHeight = 0.35f;

namespace Kit = Framework::ViewKit;
using Engine::Color;

constexpr Color Cream = Color::FromBytes(0xFF, 0xF8, 0xE7);

// The controller has a single state and no transitions: it is there to carry the integer
// parameter, which starts at 0. The parameter's name has to be the service's constant, since both
// the panel's and the controls' animators are set up through here.
std::shared_ptr<const Engine::AnimatorController> StateController(const char* name) {
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    controller->AddParameter(MiniGameService::StateParameter, Engine::AnimatorControllerParameterType::Int,
                             0);
    controller->AddLayer("Base Layer").AddState("Idle");
    return controller;
}

// Adds a child with a masked sprite. The size is in world units and is given explicitly with the
// sliced mode, so cells keep their measures whichever sprite is put in later.
Engine::SpriteRenderer& Sprite(Engine::SceneObject& parent, const char* name, const char* sprite,
                               Engine::Vector2 size, Color color, int order) {
    Engine::SceneObject& object = parent.CreateChild(name);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Engine::DrawnSprites::Find(sprite));
    renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    renderer.SetSize(size);
    renderer.SetColor(color);
    renderer.SetSortingOrder(order);
    // A cell is drawn only inside the reels' window.
    renderer.SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    return renderer;
}

// A win pulse of the cell: its scale up and back over 0.6 s.
std::shared_ptr<const Engine::AnimationClip> Pulse(const char* name) {
    // Both axes share one curve, so the cell keeps its proportions: 1 at the start, 1.15 at 0.3 s,
    // 1 again at 0.6 s. The empty path addresses the object that holds the animation, so
    // background, icons and text, being its children, grow together.
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    const Engine::AnimationCurve scale(std::vector<Engine::Keyframe>{{0, 1}, {0.3f, 1.15f}, {0.6f, 1}});
    clip->SetCurve("", "localScale.x", scale);
    clip->SetCurve("", "localScale.y", scale);
    return clip;
}

// Cells are stacked upwards from the reel's origin: with a height of 1.5, cells 0, 1 and 2 start
// at 0, 1.5 and 3. The background is 1.3 high, which leaves a gap of 0.2 between neighbours.
ReelItemView& BuildCell(Engine::SceneObject& reel, int index) {
    Engine::SceneObject& object = reel.CreateChild("Cell" + std::to_string(index));
    object.Transform().SetLocalPosition({0, CellHeight * static_cast<float>(index), 0});
    auto& cell = object.AddComponent<ReelItemView>();
    cell._background = &Sprite(object, "Background", "UI/Button", {2.6f, 1.3f}, Kit::Palette::Purple, 2);
    // Rewards and multipliers use the same pair of sprites here, but stay separate fields that can
    // be dressed apart. There is no sprite for the small type, as the cell hides its background
    // for it.
    cell._rewardMediumBackground = Engine::DrawnSprites::Find("UI/Button");
    cell._rewardBigBackground = Engine::DrawnSprites::Find("UI/Panel");
    cell._multiplierMediumBackground = Engine::DrawnSprites::Find("UI/Button");
    cell._multiplierBigBackground = Engine::DrawnSprites::Find("UI/Panel");
    cell._mainIcon = &Sprite(object, "MainIcon", "UI/Circle", {1.0f, 1.0f}, Color::White(), 3);
    // At 0.9 with a width of 0.6 this icon spans 0.6 to 1.2, inside the cell's right edge at 1.3.
    Engine::SpriteRenderer& side = Sprite(object, "SideIcon", "UI/Circle", {0.6f, 0.6f}, Color::White(), 3);
    // The count stands left of the icon, clear of it, both inside the cell.
    side.Object().Transform().SetLocalPosition({0.9f, 0, 0});
    cell._sideIcon = &side;
    Engine::SceneObject& textObject = object.CreateChild("Text");
    textObject.Transform().SetLocalPosition({-0.35f, 0, 0});
    auto& text = textObject.AddComponent<Engine::WorldText>();
    // Size and colour are only the base values: the cell's formatted texts open with their own
    // size and colour tags.
    text.SetFontSize(6.5f);
    text.SetColor(Color::White());
    text.SetAlignment(Engine::TextAlignment::Center);
    text.SetStyle(Engine::FontStyle::Bold);
    text.SetWordWrapping(false);
    // Without rich text the tags that the cell puts before its text would be printed as
    // characters.
    text.SetRichText(true);
    // Drawing order within a cell is background 2, icons 3, text 4. The text is given no mask
    // interaction, so the reel switches it off itself near the window's edge.
    text.SetSortingOrder(4);
    cell._text = &text;
    auto& animation = object.AddComponent<Engine::Animation>();
    // Each clip is registered under the very name the cell later plays and resets it by.
    animation.AddClip(Pulse(ReelItemView::LeftAnimationStateName.data()),
                      std::string(ReelItemView::LeftAnimationStateName));
    animation.AddClip(Pulse(ReelItemView::RightAnimationStateName.data()),
                      std::string(ReelItemView::RightAnimationStateName));
    cell._animation = &animation;
    // Blank until the configuration dresses it.
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{
             cell._background.Get(), cell._mainIcon.Get(), cell._sideIcon.Get(), cell._text.Get()}) {
        // The child objects are switched off, not the components, because the cell shows its parts
        // again by activating their objects.
        part->Object().SetActive(false);
    }
    return cell;
}

Engine::Button& Button(Engine::SceneObject& parent, const char* name, Engine::Vector2 at,
                       Engine::Vector2 size, Color color, const char* caption) {
    return Kit::AddCaptionedButton(parent, name, at, size, color, Kit::Caption{caption, 44}).button;
}

}  // namespace

// The reel is lowered by the height of the cells below the win line, which puts the win-line cell
// level with the parent: for cell 1 the reel stands at -1.5 and the cell at +1.5 within it, giving
// 0.
ReelView& BuildReel(Engine::SceneObject& parent, const char* name, float x, int cells, int winLine) {
    Engine::SceneObject& object = parent.CreateChild(name);
    object.Transform().SetLocalPosition({x, -CellHeight * static_cast<float>(winLine), 0});
    auto& reel = object.AddComponent<ReelView>();
    reel._reelItemHeight = CellHeight;
    // The same index that set the reel's height also tells it which cell receives the landing
    // entry; the two must agree, or the result would stop off the win line.
    reel._reelLandingZeroShift = winLine;
    // World units per second: the reel multiplies it by the duration to choose how many full turns
    // to add.
    reel._speed = 12;
    // Half of 4.8 is 2.4. A value above 0 is also what turns the text check on.
    reel._windowHalfHeight = WindowHeight / 2;
    reel._textHalfHeight = TextHalfHeight;
    for (int i = 0; i < cells; ++i) {
        // The order matters, since the reel places each cell by its index in this list.
        reel._reelItemViews.emplace_back(&BuildCell(object, i));
    }
    return reel;
}

// The three parents receive separate subtrees, and the service on the panel's root is the one
// place that ties them together.
MiniGameService& Build(Engine::SceneObject& panel, Engine::SceneObject& controls, Engine::SceneObject& world,
                       float reelsY) {
    Engine::SceneObject& root = Kit::Inset(panel, "MiniGame", 0).Object();
    auto& service = root.AddComponent<MiniGameService>();
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(StateController("MiniGame"));
    service._animator = &animator;

    // The face the animator's "state" shows (not 0), with the get-ready panel at 3.
    Engine::SceneObject& face = Kit::Inset(root, "Panel", 0).Object();
    Kit::AddImage(Kit::PlaceFromTop(face, "Frame", {0, 0}, {1000, 980}), "UI/Panel", Kit::Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(face, "TMP_Title", {0, 30}, {900, 80}), "MINI GAME", 64,
                  Kit::Palette::Gold);
    service._announcementText =
        &Kit::AddLabel(Kit::PlaceFromTop(face, "TMP_Announcement", {0, 120}, {940, 60}), "", 40, Cream);
    Kit::AddImage(Kit::PlaceFromTop(face, "ReelsWindow", {0, 200}, {800, 480}), "UI/Panel", Cream);
    // The window runs from 200 to 680, so its middle is 440; a bar 8 high therefore starts at 436.
    Kit::AddImage(Kit::PlaceFromTop(face, "WinLine", {0, 436}, {800, 8}), "UI/Pill", Kit::Palette::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(face, "TMP_BetCaption", {-300, 720}, {300, 50}), "BET", 36,
                  Kit::Palette::Soft);
    service._betText = &Kit::AddLabel(Kit::PlaceFromTop(face, "TMP_Bet", {-300, 770}, {300, 70}), "", 56,
                                      Kit::Palette::Gold);
    service._spinButton = &Button(face, "SpinButton", {180, 730}, {420, 140}, Kit::Palette::Green, "SPIN");
    // The press component sits on the button's own object and needs the service to be set here.
    auto& press = service._spinButton->Object().AddComponent<MiniGameSpinButtonPress>();
    press._service = &service;
    // Takes exactly the spin button's place and starts hidden, so the two do not show together at
    // first.
    Engine::Button& stop = Button(face, "SpinStopButton", {180, 730}, {420, 140}, Kit::Palette::Pink, "STOP");
    stop.Object().SetActive(false);
    service._spinStopButton = &stop;
    service._spinLeftText = &Kit::AddLabel(Kit::PlaceFromTop(face, "TMP_SpinsLeft", {180, 880}, {420, 50}),
                                           "", 34, Kit::Palette::Soft);

    Engine::SceneObject& getReady = Kit::PlaceFromTop(face, "GetReady", {0, 200}, {800, 480}).Object();
    // The object was made by a layout helper that returns a rect transform, which is why this cast
    // holds.
    Kit::AddImage(static_cast<Engine::RectTransform&>(getReady.Transform()), "UI/Panel",
                  Kit::Palette::Purple);
    Kit::AddLabel(Kit::PlaceFromTop(getReady, "TMP_GetReady", {0, 190}, {760, 100}), "GET READY FOR BINGO!",
                  56, Kit::Palette::Gold);
    getReady.SetActive(false);

    // A sibling of the face, not its child, so hiding the face by state does not hide this cover
    // with it.
    Engine::SceneObject& broken = Kit::Inset(root, "MiniGameBroken", 0).Object();
    Kit::AddImage(Kit::PlaceFromTop(broken, "Cover", {0, 0}, {1000, 980}), "UI/Panel", Kit::Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(broken, "TMP_Broken", {0, 380}, {900, 80}), "MINI GAME UNAVAILABLE", 54,
                  Kit::Palette::Soft);
    service._miniGameBrokenAnnouncementText =
        &Kit::AddLabel(Kit::PlaceFromTop(broken, "TMP_Announcement", {0, 480}, {940, 60}), "", 40, Cream);
    broken.SetActive(false);
    service._miniGameBroken = &broken;

    // The controls get their own root and animator, so their state can differ from the panel's.
    Engine::SceneObject& controlsRoot = Kit::Inset(controls, "MiniGameControls", 0).Object();
    auto& controlsAnimator = controlsRoot.AddComponent<Engine::Animator>();
    controlsAnimator.SetController(StateController("MiniGameControls"));
    service._controlsAnimator = &controlsAnimator;
    service._backToCardsButton = &Button(controlsRoot, "BackToCardsButton", {-250, 0}, {440, 110},
                                         Kit::Palette::Blue, "BACK TO CARDS");
    service._playMiniGameButton =
        &Button(controlsRoot, "PlayMiniGameButton", {250, 0}, {440, 110}, Kit::Palette::Purple, "MINI GAME");

    Engine::SceneObject& reels = world.CreateChild("MiniGameReels");
    reels.Transform().SetLocalPosition({0, reelsY, 0});
    // The window's mask around the reels' middle: what moves past its edges is not drawn.
    Engine::SceneObject& mask = reels.CreateChild("ReelsMask");
    auto& shape = mask.AddComponent<Engine::SpriteMask>();
    shape.SetSprite(Engine::DrawnSprites::Find("UI/Panel"));
    const Engine::Vector2 size = shape.Sprite()->Size();
    // Scales the mask by window size over sprite size, whatever the sprite measures: one of 2 x 2
    // units would get 4 and 2.4.
    mask.Transform().SetLocalScale({WindowWidth / size.x, WindowHeight / size.y, 1});
    // The reels' centres are 3.2 apart and cells are 2.6 wide, which leaves 0.6 between them and
    // keeps both within the window's 8.
    service._multiplierReelView = &BuildReel(reels, "MultiplierReel", -1.6f);
    service._rewardReelView = &BuildReel(reels, "RewardReel", 1.6f);
    service._flyingTokenFrom = &service._rewardReelView->Object().Transform();

    auto& shows = root.AddComponent<StateVisibility>();
    shows._animator = &animator;
    shows._shown = {&face};
    // The reels are not under the panel, so hiding the face would leave them drawn; they have to
    // be listed by themselves.
    shows._notAt = {&reels};
    shows._onlyAt = &getReady;
    shows._onlyAtState = 3;
    auto& controlShows = controlsRoot.AddComponent<StateVisibility>();
    controlShows._animator = &controlsAnimator;
    controlShows._shown = {&service._backToCardsButton->Object(), &service._playMiniGameButton->Object()};
    return service;
}

}  // namespace Tovak::MiniGame::MiniGameTemplates
