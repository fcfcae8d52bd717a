/*
 * Builds the scenes of two solo slot games in code and adds them to the asset catalogue. A
 * GameLook holds what differs between the games: sizes, symbols and texts. BuildGame lays out the
 * parts both share and stores pointers to them in the game's service and in the views, which reach
 * one another through these references. Sunqueen then adds its free-spin pop-up and counter to the
 * finished panel. Some objects are found again by name or by an animation path, so their names
 * have to agree across the functions.
 */
#include "slots/solo/views/SoloGameTemplates.h"

#include <string>
#include <vector>

#include "economy/contracts/views/XpRewardView.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/GenericPopUpView.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/PopUpTimerView.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"
#include "slots/solo/SlotGameMonoInstaller.h"
#include "slots/solo/SymbolSetting.h"
#include "slots/solo/SymbolView.h"
#include "slots/solo/views/FreeSpinView.h"
#include "slots/solo/views/SoloGameServices.h"
#include "slots/solo/views/SoloSlotControlsView.h"

namespace Tovak::Slots::SoloGameTemplates {

namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;

// A symbol's look: the text on its disc, the disc's and the text's colours.
struct SymbolLook {
    // Names the symbol's template and its cell in the paytable, and is the code its SymbolSetting
    // is made with.
    const char* code;
    // Null for a blank cell, which gets no template and no place in the paytable.
    const char* text;
    Color disc;
    Color ink = Color::White();
};

// Both games fill this by position, so a new or moved field shifts the values after it. The sizes
// are in the panel's layout units.
struct GameLook {
    const char* name;
    const char* title;
    Color frame;
    int reels;
    float reelStep;
    float cellHeight;
    // Smaller than the cell height to leave a gap between symbols: 96 in 102 for Goldvale, 144 in
    // 160 for Sunqueen.
    float symbolSize;
    std::vector<SymbolLook> symbols;
    // Object names in order of win size; the index also picks the banner's text and how long it
    // plays.
    std::vector<const char*> fanfares;
    // The paytable's rules, as the game plays.
    const char* rules;
    // Visible rows of each reel; the reel view has a hidden slot above and below them.
    int rows = 3;
};

// The reel window's top in the panel. Goldvale's five rows of 102 end at 660 and the frame's
// margin at 676, Sunqueen's three of 160 at 630 and 646, so both clear the controls at 700.
constexpr float WindowTop = 150;
// A win's fanfare lies over the reels' top rows, clear of the title and of Goldvale's line.
constexpr float FanfareMiddle = WindowTop + 85;
constexpr float ControlsTop = 700;

const Color Gold = Kit::Palette::Gold;
const Color Red = Color::FromBytes(0xE5, 0x39, 0x35);
const Color Rose = Color::FromBytes(0xEC, 0x40, 0x7A);
const Color Sky = Color::FromBytes(0x1E, 0x88, 0xE5);
const Color Leaf = Color::FromBytes(0x43, 0xA0, 0x47);
const Color Slate = Color::FromBytes(0x54, 0x6E, 0x7A);
const Color Amber = Color::FromBytes(0xFB, 0x8C, 0x00);
const Color Violet = Color::FromBytes(0x8E, 0x24, 0xAA);
const Color Plum = Color::FromBytes(0x5D, 0x1A, 0x8C);
const Color Cream = Color::FromBytes(0xFF, 0xF8, 0xE7);

GameLook Goldvale() {
    return {"Goldvale",
            "GOLDVALE",
            Color::FromBytes(0x6D, 0x4C, 0x00),
            3,
            260,
            102,
            96,
            {{"Low1", "\u2665", Rose},
             {"Low2", "\u2666", Sky},
             {"Low3", "\u2663", Leaf},
             {"Low4", "\u2660", Slate},
             {"High1", "7", Red},
             {"High2", "$", Amber, Color::FromBytes(0x6D, 0x4C, 0x00)},
             {"High3", "\u2605", Violet},
             {"Wild", "WILD", Gold, Plum},
             {"WildX10", "x10", Gold, Plum},
             {"WildX20", "x20", Gold, Plum},
             // The blank cells between the symbols: drawn as nothing.
             {"Blocker", nullptr, Color::Clear()}},
            {"FanfareWin", "FanfareBigWin", "FanfareHugeWin", "FanfareMegaWin"},
            "One line across the middle row. WILD stands for any symbol; x10 and x20 wilds multiply the "
            "line's win by 10 and 20. A blank on the line wins nothing.",
            // A stop shows in the top row and the line reads the cell two after it: the middle of five rows,
            // between the symbol cells' blanks.
            5};
}

GameLook Sunqueen() {
    return {
        "Sunqueen",
        "SUNQUEEN",
        Color::FromBytes(0x8C, 0x3B, 0x00),
        5,
        180,
        160,
        144,
        {{"Low1", "9", Slate},
         {"Low2", "10", Sky},
         {"Low3", "J", Leaf},
         {"Low4", "Q", Rose},
         {"Low5", "K", Violet},
         {"Low6", "A", Red},
         {"High1", "\u2665", Rose},
         {"High2", "\u2666", Sky},
         {"High3", "\u2605", Amber},
         {"Wild", "WILD", Gold, Plum},
         {"Scatter", "\u2600", Amber, Color::FromBytes(0xFF, 0xF1, 0x76)}},
        {"FanfareWin", "FanfareBigWin", "FanfareHugeWin", "FanfareMegaWin"},
        "30 lines, paid left to right. WILD stands for any symbol but the sun. Suns anywhere on the reels "
        "start free spins, played on reels of their own at the bet that won them."};
}

const char* FanfareText(std::size_t index) {
    static const char* const texts[] = {"WIN!", "BIG WIN!", "HUGE WIN!", "MEGA WIN!"};
    // A fifth fanfare or a later one would repeat the last text, so the index can't run past the
    // array.
    return texts[index < 4 ? index : 3];
}

// One clip serves the symbols of both games. It swells the child named Art and not the root, whose
// place the reel sets, so Symbol must keep that name. The scale goes from 1 to 1.15 at 0.2 s, to
// 0.95 at 0.4 s and back to 1 at 0.6 s.
std::shared_ptr<const Engine::AnimationClip> WinClip() {
    static const std::shared_ptr<const Engine::AnimationClip> clip = [] {
        auto made = std::make_shared<Engine::AnimationClip>("Win");
        const Engine::AnimationCurve scale({{0, 1}, {0.2F, 1.15F}, {0.4F, 0.95F}, {0.6F, 1}});
        made->SetCurve("Art", "localScale.x", scale);
        made->SetCurve("Art", "localScale.y", scale);
        made->SetWrapMode(Engine::WrapMode::Once);
        return made;
    }();
    return clip;
}

// The experience badge rises off the spin button's top edge and fades out over 1.2 s.
constexpr float XpBadgeTop = -14;
std::shared_ptr<const Engine::AnimationClip> XpRise() {
    static const std::shared_ptr<const Engine::AnimationClip> clip = [] {
        auto made = std::make_shared<Engine::AnimationClip>("XpRise");
        // The empty path is the badge itself. A place of -14 down from the top is +14 upwards
        // here, so the rise starts where the badge was laid and ends 26 units higher.
        made->SetCurve("", "anchoredPosition.y", Engine::AnimationCurve::EaseInOut(0, -XpBadgeTop, 1.2F, 40));
        made->SetCurve("", "alpha", Engine::AnimationCurve({{0, 1}, {0.8F, 1}, {1.2F, 0}}));
        made->SetWrapMode(Engine::WrapMode::Once);
        return made;
    }();
    return clip;
}

// The badge on the spin button's top edge: "+{0}" in gold on a dark pill, hidden until a spin reports
// experience.
Application::XpRewardView& BuildXpBadge(Engine::SceneObject& controls, Engine::Vector2 spinAt) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(controls, "XP_Reward", {spinAt.x, XpBadgeTop}, {170, 64});
    Engine::LayoutIntent::Declare(rect.Object(), Engine::LayoutIntent::LiesOver,
                                  "the experience badge rises over the spin button for a moment");
    Kit::AddImage(Kit::Inset(rect.Object(), "IMG_Badge", 0), "UI/Pill", Color(0.12F, 0.04F, 0.22F, 0.94F));
    auto& badge = rect.Object().AddComponent<Application::XpRewardView>();
    badge._text = &Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Xp", 8), "", 40, Gold);
    // Gives the pill and its text one common alpha for the clip to fade.
    rect.Object().AddComponent<Engine::CanvasGroup>();
    auto& animation = rect.Object().AddComponent<Engine::Animation>();
    animation.SetPlayAutomatically(false);
    animation.SetClip(XpRise());
    badge._animation = &animation;
    rect.Object().SetActive(false);
    return badge;
}

// A symbol's disc and its text across `size` layout units; words and numbers of three letters or more in a
// smaller size than a single character.
void SymbolFace(Engine::SceneObject& parent, const SymbolLook& look, float size) {
    Kit::AddImage(Kit::Centred(parent, "Disc", {size, size}), "UI/Circle", look.disc,
                  Engine::ImageType::Simple);
    // The text must not be null here: BuildGame and BuildPaytable skip blank symbols before they
    // get this far.
    const std::string text = look.text;
    // The size counts bytes, and a suit, star or sun takes three in UTF-8, the first of them 0xE2;
    // without that test they would be set small like words. On a disc of 96, WILD and x10 come out
    // at about 26, while 7, 10 and a heart come out at about 46.
    const float fontSize = (text.size() > 2 && text[0] != '\xE2' ? 0.27F : 0.48F) * size;
    Kit::AddLabel(Kit::Centred(parent, "TMP_Symbol", {size - 12, size - 12}), text, fontSize, look.ink);
}

std::shared_ptr<Engine::SceneTemplate> Symbol(const SymbolLook& look, const GameLook& game) {
    return Engine::SceneTemplate::Build(look.code, [&](Engine::SceneObject& root) {
        auto& rect = root.AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta({game.symbolSize, game.symbolSize});
        Engine::RectTransform& art = Kit::Centred(root, "Art", {game.symbolSize, game.symbolSize});
        SymbolFace(art.Object(), look, game.symbolSize);
        auto& animation = root.AddComponent<Engine::Animation>();
        animation.SetPlayAutomatically(false);
        animation.SetClip(WinClip());
        auto& view = root.AddComponent<SymbolView>();
        view._animation = &animation;
    });
}

Engine::Label& Text(Engine::SceneObject& parent, const char* name, Engine::Vector2 at, Engine::Vector2 size,
                    std::string text, float fontSize, Color color) {
    // The x is the distance from the parent's middle line, the y the distance down from its top
    // edge.
    return Kit::AddLabel(Kit::PlaceFromTop(parent, name, at, size), std::move(text), fontSize, color);
}

// A banner across the top row of the reel window, so that the winning lines below stay in sight.
void BuildFanfare(Engine::SceneObject& parent, const char* name, std::size_t index, float windowMiddle,
                  float width) {
    // With the middle at 235 the banner runs from 140 to 330, and Goldvale's winning row, the
    // third of five, starts at 354.
    constexpr float Height = 190;
    Engine::RectTransform& rect =
        Kit::PlaceFromTop(parent, name, {0, windowMiddle - Height / 2}, {width, Height});
    Engine::LayoutIntent::Declare(rect.Object(), Engine::LayoutIntent::LiesOver,
                                  "a win's fanfare plays over the reels for a moment");
    Kit::AddImage(rect, "UI/Panel", Color(0.1F, 0.02F, 0.2F, 0.86F));
    Text(rect.Object(), "TMP_Fanfare", {0, 25}, {width - 40, 140}, FanfareText(index), 96, Gold);
    auto& fanfare = rect.Object().AddComponent<FanfareView>();
    // The bigger the win, the longer the show: 1.5 for the first fanfare, then 2, 2.5 and 3.
    fanfare._animationDuration = 1.5F + 0.5F * static_cast<float>(index);
}

// Sunqueen's free-spin pop-up over the reels and controls: the trigger, retrigger and complete forms.
FreeSpinFanfareView& BuildFreeSpinPopUp(Engine::SceneObject& parent) {
    // Runs from 110 down to 960, which takes in the window at 150 and the controls from 700 to
    // 940.
    Engine::RectTransform& rect =
        Kit::PlaceFromTop(parent, "FreeSpinFanfare", {0, 110}, {PanelWidth - 40, 850});
    Kit::AddImage(rect, "UI/Panel", Color(0.16F, 0.05F, 0.3F, 0.96F));
    Engine::LayoutIntent::Declare(rect.Object(), Engine::LayoutIntent::LiesOver,
                                  "the pop-up covers the reels and the controls and takes the input");
    auto& view = rect.Object().AddComponent<FreeSpinFanfareView>();
    // Makes one form as a child that fills the pop-up, so the three lie on top of one another. Its
    // text starts empty; the pointers returned go into the view's fields below.
    const auto form = [&](const char* name, const char* title, const char* button) {
        Engine::SceneObject& state = Kit::Inset(rect.Object(), name, 0).Object();
        Text(state, "TMP_Title", {0, 80}, {860, 100}, title, 72, Gold);
        Engine::Label& text = Text(state, "TMP_Text", {0, 260}, {860, 120}, "", 80, Color::White());
        Kit::CaptionedButton tap = Kit::AddCaptionedButton(state, "BTN_Continue", {0, 620}, {480, 130},
                                                           Kit::Palette::Green, Kit::Caption{button, 56});
        return std::tuple<Engine::SceneObject*, Engine::Label*, Engine::Button*>{&state, &text, &tap.button};
    };
    auto [trigger, triggerText, triggerButton] = form("Trigger", "YOU WON", "START");
    auto [retrigger, retriggerText, retriggerButton] = form("Retrigger", "MORE SPINS!", "GO ON");
    auto [complete, completeWinText, completeButton] = form("Complete", "YOU WON", "COLLECT");
    view._triggerState = trigger;
    view._triggerText = triggerText;
    view._triggerButton = triggerButton;
    view._retriggerState = retrigger;
    view._retriggerText = retriggerText;
    view._retriggerButton = retriggerButton;
    view._completeState = complete;
    view._completeWinText = completeWinText;
    view._completeButton = completeButton;
    view._completeText = &Text(*complete, "TMP_In", {0, 420}, {860, 90}, "", 56, Color::White());
    rect.Object().SetActive(false);
    return view;
}

// The paytable over the panel: the game's symbols and its rules, closed by its button.
void BuildPaytable(Engine::SceneObject& face, ABaseSlotGameService& game, const GameLook& look) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(face, "Paytable", {0, 110}, {PanelWidth - 40, 850});
    Engine::LayoutIntent::Declare(rect.Object(), Engine::LayoutIntent::LiesOver,
                                  "the paytable covers the reels and the controls while it is open");
    Kit::AddImage(rect, "UI/Panel", Color(0.16F, 0.05F, 0.3F, 0.97F));
    Text(rect.Object(), "TMP_Title", {0, 30}, {860, 80}, "PAYTABLE", 60, Gold);
    constexpr float Size = 96;
    constexpr int PerRow = 6;
    // Counts the symbols drawn, not the ones looked at, so a blank leaves no hole in the grid.
    int placed = 0;
    for (const SymbolLook& symbol : look.symbols) {
        if (symbol.text == nullptr) {
            continue;
        }
        // Centres a row of six: the columns run from -325 to 325 in steps of 130. Dividing by 2.0F
        // keeps the half that integers would lose.
        const float x = (static_cast<float>(placed % PerRow) - (PerRow - 1) / 2.0F) * 130;
        // The second row ends at 366, above the rules at 420; a third would start at 400 and run
        // into them, so the grid takes 12 symbols at most.
        const float y = 140 + 130 * static_cast<float>(placed / PerRow);
        Engine::RectTransform& cell = Kit::PlaceFromTop(rect.Object(), symbol.code, {x, y}, {Size, Size});
        SymbolFace(cell.Object(), symbol, Size);
        ++placed;
    }
    Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Rules", {0, 420}, {860, 240}), look.rules, 38,
                  Color::White(), Engine::FontStyle::Normal)
        .SetWordWrapping(true);
    // The framework's pop-up: scaled in by its open, out by its close button.
    rect.Object().AddComponent<Engine::Animator>().SetController(Framework::MakePopUpAnimatorController());
    // Closed means scaled to nothing, not switched off: the object stays active and its animator
    // can open it.
    rect.SetLocalScale({0, 0, 1});
    auto& popUp = rect.Object().AddComponent<Framework::GenericPopUpView>();
    popUp._closeButton = &Kit::AddCaptionedButton(rect.Object(), "BTN_ClosePaytable", {0, 700}, {420, 110},
                                                  Kit::Palette::Blue, Kit::Caption{"CLOSE", 48})
                              .button;
    game._paytablePopUp = &popUp;
}

// Builds the parts both games share under root and returns the service, so that the caller can add
// its own. The service is made first because the installer and the controls take a pointer to it
// and the later steps fill its fields. TService has to offer the reference fields set here.
template <class TService>
TService& BuildGame(Engine::SceneObject& root, const GameLook& look) {
    auto& rootRect = root.AddComponent<Engine::RectTransform>();
    // Anchors at opposite corners and no size of its own make the root fill whatever it is put in.
    rootRect.SetAnchorMin({0, 0});
    rootRect.SetAnchorMax({1, 1});
    rootRect.SetSizeDelta({0, 0});
    auto& game = root.AddComponent<TService>();
    root.AddComponent<SlotGameMonoInstaller>()._slotGameService = &game;

    Engine::RectTransform& panel = Kit::PlaceFromTop(root, "Panel", {0, 0}, {PanelWidth, PanelHeight});
    Kit::AddImage(panel, "UI/Panel", Kit::Palette::Panel);
    Engine::SceneObject& face = panel.Object();
    Text(face, "TMP_Title", {0, 30}, {700, 80}, look.title, 60, Gold);
    game._closeButton = &Kit::AddCaptionedButton(face, "BTN_Close", {-420, 30}, {100, 100},
                                                 Kit::Palette::Blue, Kit::Caption{"<", 44})
                             .button;

    game._paytableButton = &Kit::AddCaptionedButton(face, "BTN_Paytable", {420, 30}, {100, 100},
                                                    Kit::Palette::Purple, Kit::Caption{"i", 52})
                                .button;
    // Goldvale gets 3 x 260 + 20 = 800, Sunqueen 5 x 180 + 20 = 920; the 20 leaves 10 at each side
    // of the outer reels.
    const float windowWidth = look.reelStep * static_cast<float>(look.reels) + 20;
    const float windowHeight = look.cellHeight * static_cast<float>(look.rows);
    Engine::RectTransform& frame =
        Kit::PlaceFromTop(face, "ReelsFrame", {0, WindowTop - 16}, {windowWidth + 32, windowHeight + 32});
    Kit::AddImage(frame, "UI/Panel", look.frame);
    Engine::RectTransform& window =
        Kit::PlaceFromTop(face, "ReelsWindow", {0, WindowTop}, {windowWidth, windowHeight});
    Kit::AddImage(window, "UI/Panel", Cream);
    // Cuts off what lies outside the window: the hidden slots above and below, and symbols
    // scrolling in or out.
    window.Object().AddComponent<Engine::RectMask2D>();
    // Starts at 1 for the lines between reels only. Sunqueen's first is at 180 x (1 - 2.5) = -270,
    // midway between the reel centres -360 and -180.
    for (int reel = 1; reel < look.reels; ++reel) {
        const float x = look.reelStep * (static_cast<float>(reel) - static_cast<float>(look.reels) / 2);
        Kit::AddImage(Kit::PlaceFromTop(window.Object(), "Divider", {x, 0}, {4, windowHeight}), "UI/Panel",
                      Color(0, 0, 0, 0.12F));
    }
    // The pool lies inside the masked window, so symbols kept under it are clipped; plain and win
    // symbols share it.
    Engine::RectTransform& pool = Kit::Inset(window.Object(), "SymbolPool", 0);
    game._symbolPoolRoot = &pool;
    game._symbolAnimationPoolRoot = &pool;
    for (int reel = 0; reel < look.reels; ++reel) {
        // Reel centres are even around the middle: -260, 0 and 260 for Goldvale, -360 to 360 for
        // Sunqueen.
        const float x = look.reelStep * (static_cast<float>(reel) - static_cast<float>(look.reels - 1) / 2);
        // Slot 0 lies one cell above the window; slot 1 is the top visible row.
        Engine::RectTransform& rect =
            Kit::Place(window.Object(), "Reel" + std::to_string(reel), {0.5F, 1}, {0.5F, 1}, {0.5F, 0.5F},
                       {x, look.cellHeight / 2}, {look.reelStep, look.cellHeight});
        auto& view = rect.Object().AddComponent<SlotReelView>();
        // The slot above holds the symbol that slides in as the shift grows, so the top row isn't
        // left bare: 7 slots for five rows, 5 for three.
        view._symbolsCount = look.rows + 2;
        view._reelItemHeight = look.cellHeight;
        view._visibleZeroShift = 1;
        game._reelViews.emplace_back(&view);
    }
    auto& lines = Kit::Inset(window.Object(), "Lines", 0).Object().AddComponent<SlotLinesView>();
    // Measured from the window's centre, where SlotLinesView puts its parts, with y upwards:
    // (-260, 204) for Goldvale, (-360, 160) for Sunqueen. It has to give the same centres as the
    // reels above, or the lines miss their symbols.
    lines._firstCell = {look.reelStep * -static_cast<float>(look.reels - 1) / 2,
                        look.cellHeight * static_cast<float>(look.rows - 1) / 2};
    lines._reelStep = look.reelStep;
    lines._rowHeight = look.cellHeight;
    // Six colours for Sunqueen's 30 lines: the seventh line is red again.
    lines._colors = {Red, Sky, Leaf, Amber, Violet, Rose};
    game._slotLinesView = &lines;

    for (const SymbolLook& symbol : look.symbols) {
        // A symbol's win plays on a copy of its own look laid over it.
        std::shared_ptr<Engine::SceneTemplate> view = symbol.text != nullptr ? Symbol(symbol, look) : nullptr;
        // Goldvale's blank is registered too, with no templates, so its code has a setting
        // although nothing is drawn for it.
        game._symbolSettings.push_back(std::make_shared<SymbolSetting>(symbol.code, view, view));
    }

    // The controls: the bet stepper, the win, SPIN or STOP.
    Engine::SceneObject& controls =
        Kit::PlaceFromTop(face, "Controls", {0, ControlsTop}, {PanelWidth - 60, 240}).Object();
    auto& controlsView = controls.AddComponent<SoloSlotControlsView>();
    controlsView._slotGameService = &game;
    Text(controls, "TMP_BetTitle", {-300, 0}, {300, 50}, "TOTAL BET", 36, Kit::Palette::Soft);
    controlsView._betText = &Text(controls, "TMP_Bet", {-300, 55}, {200, 70}, "", 48, Gold);
    controlsView._betDownButton = &Kit::AddCaptionedButton(controls, "BTN_BetDown", {-445, 50}, {80, 80},
                                                           Kit::Palette::Purple, Kit::Caption{"\u2212", 48})
                                       .button;
    controlsView._betUpButton = &Kit::AddCaptionedButton(controls, "BTN_BetUp", {-155, 50}, {80, 80},
                                                         Kit::Palette::Purple, Kit::Caption{"+", 48})
                                     .button;
    Text(controls, "TMP_WinTitle", {30, 0}, {240, 50}, "WIN", 36, Kit::Palette::Soft);
    controlsView._winText = &Text(controls, "TMP_Win", {30, 55}, {260, 70}, "-", 48, Color::White());
    controlsView._spinButton = &Kit::AddCaptionedButton(controls, "BTN_Spin", {320, 20}, {280, 120},
                                                        Kit::Palette::Green, Kit::Caption{"SPIN", 56})
                                    .button;
    controlsView._stopButton = &Kit::AddCaptionedButton(controls, "BTN_Stop", {320, 20}, {280, 120},
                                                        Kit::Palette::Pink, Kit::Caption{"STOP", 56})
                                    .button;
    // STOP lies exactly on SPIN, so just one of them should be active; the game opens with SPIN.
    controlsView._stopButton->Object().SetActive(false);
    controlsView._spinXpReward = &BuildXpBadge(controls, {320, 20});
    game._spinLeftText = &Text(controls, "TMP_SpinsLeft", {320, 150}, {280, 50}, "", 32, Kit::Palette::Soft);

    BuildPaytable(face, game, look);
    // Built and stored in the same order, smallest win first, and SoloGameService hands them on in
    // that order. BuildFanfare returns nothing, so each is found by its name, which must be unique
    // in the panel.
    for (std::size_t index = 0; index < look.fanfares.size(); ++index) {
        BuildFanfare(face, look.fanfares[index], index, FanfareMiddle, windowWidth + 32);
        game._fanfareViews.emplace_back(
            face.Find(look.fanfares[index])->template GetComponent<FanfareView>());
    }
    return game;
}

// Sunqueen's counter of free spins left, over the title while a series runs.
void BuildFreeSpinCounter(Engine::SceneObject& face, ABaseSlotGameService& game) {
    Engine::SceneObject& counter = Kit::PlaceFromTop(face, "FreeSpinCounter", {0, 30}, {640, 96}).Object();
    auto& view = counter.AddComponent<FreeSpinView>();
    view._slotGameService = &game;
    Engine::RectTransform& pill = Kit::PlaceFromTop(counter, "Panel", {0, 0}, {640, 96});
    Kit::AddImage(pill, "UI/Panel", Plum);
    Text(pill.Object(), "TMP_Label", {-60, 8}, {460, 80}, "FREE SPINS LEFT", 44, Gold);
    Kit::AddImage(Kit::PlaceFromTop(pill.Object(), "IMG_Count", {240, 8}, {80, 80}), "UI/Circle", Gold);
    view._freeSpinText = &Text(pill.Object(), "TMP_Left", {240, 8}, {80, 80}, "0", 44, Plum);
    view._panel = &pill.Object();
    // The view's own object stays active and only the pill is hidden, so the view can run and show
    // it when a series starts.
    pill.Object().SetActive(false);
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildGoldvale() {
    return Engine::SceneTemplate::Build(
        "Goldvale", [](Engine::SceneObject& root) { BuildGame<GoldvaleSlotGameService>(root, Goldvale()); });
}

std::shared_ptr<Engine::SceneTemplate> BuildSunqueen() {
    return Engine::SceneTemplate::Build("Sunqueen", [](Engine::SceneObject& root) {
        auto& game = BuildGame<SunqueenSlotGameService>(root, Sunqueen());
        // This is the name BuildGame gives the panel; the pop-up and the counter are added last,
        // after the reels and controls they cover.
        Engine::SceneObject* face = root.Find("Panel");
        game._freeSpinFanfareView = &BuildFreeSpinPopUp(*face);
        BuildFreeSpinCounter(*face, game);
    });
}

void AddTemplates(Engine::AssetCatalog& catalog) {
    // The frames follow from the size, cut down to a whole number: 1000 bytes at 300 a frame would
    // make 3.
    catalog.Add<Engine::SceneTemplate>(GoldvaleAddress, [] { return BuildGoldvale(); })
        .DownloadSize(GoldvaleDownloadSize)
        .Frames(static_cast<int>(GoldvaleDownloadSize / DownloadBytesPerFrame));
    catalog.Add<Engine::SceneTemplate>(SunqueenAddress, [] { return BuildSunqueen(); })
        .DownloadSize(SunqueenDownloadSize)
        .Frames(static_cast<int>(SunqueenDownloadSize / DownloadBytesPerFrame));
}

}  // namespace Tovak::Slots::SoloGameTemplates
