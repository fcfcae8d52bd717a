/*
 * Builds the machine's visual parts in code: drawn sprites, symbol and badge templates, a bare
 * reel and the cabinet. Sprites come from one table of styles, are drawn on first request and then
 * shared. A symbol's view carries the badge template, and the animation clips find their targets
 * by the names given to the pictures, so the names must match on both sides. Cell height, reel
 * step and counts come from the header's constants, which keeps reels and cabinet aligned.
 */
#include "slots/room/views/SlotReelTemplates.h"

#include <map>

#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "slots/room/views/SlotReelView.h"
#include "slots/room/views/SlotShapes.h"
#include "slots/room/views/SlotSymbolPetAnimation.h"
#include "slots/room/views/SymbolView.h"

namespace Tovak::SlotClient::SlotReelTemplates {

namespace {

using Engine::Color;
using Engine::SpriteShape;
using Engine::SpriteStyle;

using SlotShapes::BackOrder;
using SlotShapes::BadgeOrder;
using SlotShapes::CoverOrder;
using SlotShapes::Picture;
using SlotShapes::Sliced;
using SlotShapes::StripOrder;
using SlotShapes::SymbolOrder;

SpriteStyle Icon(std::string_view name, int size, std::string_view glyph, Color glyphColor, Color disc) {
    SpriteStyle style{name, SpriteShape::Icon, size, size};
    style.glyph = glyph;
    style.glyphColor = glyphColor;
    style.disc = disc;
    return style;
}

// The table is built on the first call and then kept. Its names are the keys that Sprite looks up,
// so a new picture needs a row here.
const std::vector<SpriteStyle>& Styles() {
    static const std::vector<SpriteStyle> styles = [] {
        const Color gold = Color::FromBytes(0xFF, 0xC1, 0x07);
        SpriteStyle tower{"Slots/Tower", SpriteShape::Panel, 150, 330};
        tower.radius = 40;
        return std::vector<SpriteStyle>{
            Icon("Slots/Seven", 160, "7", Color::White(), Color::FromBytes(0xE5, 0x39, 0x35)),
            Icon("Slots/Wild", 160, "\u2605", Color::FromBytes(0x5D, 0x1A, 0x8C), gold),
            Icon("Slots/Heart", 160, "\u2665", Color::White(), Color::FromBytes(0xEC, 0x40, 0x7A)),
            Icon("Slots/Diamond", 160, "\u2666", Color::White(), Color::FromBytes(0x1E, 0x88, 0xE5)),
            Icon("Slots/Clover", 160, "\u2663", Color::White(), Color::FromBytes(0x43, 0xA0, 0x47)),
            Icon("Slots/Spade", 160, "\u2660", Color::White(), Color::FromBytes(0x54, 0x6E, 0x7A)),
            Icon("Slots/Coin", 160, "$", Color::FromBytes(0x6D, 0x4C, 0x00),
                 Color::FromBytes(0xFF, 0xB3, 0x00)),
            Icon("Slots/Blossom", 160, "\u273F", Color::White(), Color::FromBytes(0xFB, 0x8C, 0x00)),
            Icon("Slots/Note", 160, "\u266B", Color::White(), Color::FromBytes(0x79, 0x55, 0x48)),
            Icon("Slots/Sun", 160, "\u2600", gold, Color::FromBytes(0xD8, 0x1B, 0x60)),
            Icon("Slots/Snow", 160, "\u2744", Color::White(), Color::FromBytes(0x00, 0x89, 0x7B)),
            Icon("Slots/MiniJP", 160, "\u265B", gold, Color::FromBytes(0x1E, 0x5B, 0xC6)),
            Icon("Slots/MinorJP", 160, "\u265B", gold, Color::FromBytes(0x2E, 0x7D, 0x32)),
            Icon("Slots/MajorJP", 160, "\u265B", gold, Color::FromBytes(0x7B, 0x1F, 0xA2)),
            Icon("Slots/Pet", 64, "\u263A", Color::White(), Color::FromBytes(0x26, 0xA6, 0x9A)),
            tower,
        };
    }();
    return styles;
}

// One curve drives both x and y, so the picture keeps its proportions. The path "Art" must match
// the child's name in Symbol.
std::shared_ptr<const Engine::AnimationClip> ScaleClip(const std::string& name,
                                                       std::vector<Engine::Keyframe> keys, bool looped) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    const Engine::AnimationCurve curve(std::move(keys));
    clip->SetCurve("Art", "localScale.x", curve);
    clip->SetCurve("Art", "localScale.y", curve);
    clip->SetWrapMode(looped ? Engine::WrapMode::Loop : Engine::WrapMode::Once);
    return clip;
}

// The badge's looks: Idle (the coloured picture), Collect (it pops and stays a little larger) and Skip (the
// coloured picture fades, leaving the greyed one, and shrinks).
std::shared_ptr<Engine::AnimationClip> PetClip(const char* name, float length,
                                               const Engine::AnimationCurve& scale,
                                               const Engine::AnimationCurve& colored) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetLength(length);
    clip->SetCurve("", "localScale.x", scale);
    clip->SetCurve("", "localScale.y", scale);
    clip->SetCurve("Pet", "color.a", colored);
    // The grey picture's opacity runs in a straight line from 0 to what the coloured one lacks at
    // the end. For Skip the coloured curve ends at 0, so grey climbs to 1; for Idle and Collect it
    // ends at 1, so grey stays at 0.
    clip->SetCurve("PetGrayed", "color.a",
                   Engine::AnimationCurve::Linear(0, 0, length, 1 - colored.Evaluate(length)));
    return clip;
}

// Idle, Collect and Skip at "state" 0, 1 and 2.
std::shared_ptr<Engine::AnimatorController> PetController() {
    // Made once and shared by the badges. The order of the list gives the state numbers, so
    // reordering it changes what each number plays.
    static const std::shared_ptr<Engine::AnimatorController> made = SlotShapes::StateController(
        "SlotPetBadge",
        {{"Idle", PetClip("SlotPetIdle", 0.05f, Engine::AnimationCurve::Constant(0, 0.05f, 1),
                          Engine::AnimationCurve::Constant(0, 0.05f, 1))},
         {"Collect",
          PetClip("SlotPetCollect", 0.4f, Engine::AnimationCurve({{0, 1}, {0.2f, 1.6f}, {0.4f, 1.3f}}),
                  Engine::AnimationCurve::Constant(0, 0.4f, 1))},
         {"Skip", PetClip("SlotPetSkip", 0.4f, Engine::AnimationCurve::EaseInOut(0, 1, 0.4f, 0.85f),
                          Engine::AnimationCurve::EaseInOut(0, 1, 0.4f, 0))}});
    return made;
}

}  // namespace

std::shared_ptr<Engine::Sprite> Sprite(std::string_view name) {
    // std::less<> lets the map be searched by string_view without building a string. A drawn
    // sprite is held here for good, so later calls with its name get the same object.
    static std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> drawn;
    if (auto found = drawn.find(name); found != drawn.end()) {
        return found->second;
    }
    for (const SpriteStyle& style : Styles()) {
        if (style.name == name) {
            std::shared_ptr<Engine::Sprite> sprite = Engine::DrawnSprites::Draw(style);
            drawn.emplace(std::string(name), sprite);
            return sprite;
        }
    }
    return nullptr;
}

std::shared_ptr<Engine::SceneTemplate> PetBadge() {
    return Engine::SceneTemplate::Build("SlotPet", [](Engine::SceneObject& root) {
        auto& pet = root.AddComponent<SlotSymbolPetAnimation>();
        // The grey picture starts fully transparent and is brought up by the Skip clip. Both use
        // the same sprite, and their names are the paths that PetClip animates.
        pet._imgPetGrayed =
            &Picture(root, "PetGrayed", "Slots/Pet", {}, BadgeOrder, Color(0.5f, 0.5f, 0.5f, 0));
        pet._imgPet = &Picture(root, "Pet", "Slots/Pet", {}, BadgeOrder);
        auto& animator = root.AddComponent<Engine::Animator>();
        animator.SetController(PetController());
        pet._animator = &animator;
    });
}

std::shared_ptr<Engine::SceneTemplate> Symbol(const std::string& code, std::string_view sprite, int cells) {
    std::shared_ptr<Engine::SceneTemplate> badge = PetBadge();
    // The lambda takes the locals by reference, so it counts on Build running it before returning.
    return Engine::SceneTemplate::Build(code, [&](Engine::SceneObject& root) {
        // The view sits on its top cell; a taller picture reaches down over the cells below.
        const float down = -CellHeight * static_cast<float>(cells - 1) / 2;
        // With two cells the offset is -1.85 * 1 / 2 = -0.925, so the picture's centre lies on the
        // border between its cells; with one cell it is 0.
        Picture(root, "Art", sprite, Engine::Vector3(0, down, 0), SymbolOrder,
                cells > 1 ? Color::FromBytes(0xFF, 0xC1, 0x07) : Color::White());
        // The clips target "Art" alone, so the mark keeps its size while the tall picture pulses.
        if (cells > 1) {
            Picture(root, "Mark", "Slots/Seven", Engine::Vector3(0, down, 0), SymbolOrder);
        }
        // A holder near the cell's upper right corner, apart from "Art", so the scale clips do not
        // move what is put in it.
        Engine::SceneObject& container = root.CreateChild("CollectionItem");
        container.Transform().SetLocalPosition(Engine::Vector3(0.55f, 0.55f, 0));
        auto& animation = root.AddComponent<Engine::Animation>();
        auto& view = root.AddComponent<SymbolView>();
        view._animation = &animation;
        // The three clips start and end at scale 1, so going from one finished clip to another
        // makes no jump. Idle holds 1, which puts the size back after a clip that was cut off
        // midway.
        view._idleClip = ScaleClip("Idle", {{0, 1}, {0.1f, 1}}, false);
        view._winClip = ScaleClip("Win", {{0, 1}, {0.2f, 1.15f}, {0.4f, 0.95f}, {0.6f, 1}}, false);
        view._appearClip = ScaleClip("Appear", {{0, 1}, {0.25f, 1.08f}, {0.5f, 1}}, false);
        view._collectionItemContainer = &container.Transform();
        view._petTemplate = badge;
    });
}

std::shared_ptr<Engine::SceneTemplate> Reel() {
    return Engine::SceneTemplate::Build("SlotReel", [](Engine::SceneObject& root) {
        auto& reel = root.AddComponent<SlotReelView>();
        // Five slots with the first visible one at 1 put slots 1 to 3 in the window; 0 and 4 are
        // spare ones above and below it.
        reel._symbolsCount = SlotsPerReel;
        reel._reelItemHeight = CellHeight;
        reel._visibleZeroShift = 1;
    });
}

// With top = 0 the window is 5.55 high, its middle is at -1.85 and the width is 9.3. One cell
// below the first row is the middle only because three rows are visible.
void BuildCabinet(Engine::SceneObject& root, float top) {
    const Color back = Color::FromBytes(0x3A, 0x1C, 0x5C);
    const Color gold = Color::FromBytes(0xFF, 0xC1, 0x07);
    const Color strip = Color::FromBytes(0xFF, 0xF8, 0xE7);
    const Color cover = Color::FromBytes(0x5D, 0x2A, 0x8C);
    const float window = CellHeight * VisibleRows;
    const float middle = top - CellHeight;
    const float width = ReelStep * ReelsCount + 0.3f;
    Sliced(root, "Back", "UI/Panel", Engine::Vector3(0, middle, 0),
           Engine::Vector2(width + 0.4f, window + 3.6f), BackOrder, back);
    for (int reel = 0; reel < ReelsCount; ++reel) {
        // Counting from the middle reel gives x from -3.6 to 3.6 in steps of 1.8; the whole-number
        // division finds the middle because the reel count is odd.
        Sliced(root, "Strip", "UI/Panel",
               Engine::Vector3(ReelStep * static_cast<float>(reel - ReelsCount / 2), middle, 0),
               Engine::Vector2(ReelStep - 0.12f, window), StripOrder, strip);
    }
    // The covers hide the slots above and below the window; the frame rings the window. The bottom one is
    // two cells tall: a reel stopped between symbols moves its bottom slot's symbol up to a cell lower.
    const float coverHeight = CellHeight + 0.2f;
    const float bottomHeight = 2 * CellHeight;
    // Each cover is moved out by half the window plus half its own height, so its edge meets the
    // window's edge.
    Sliced(root, "CoverTop", "UI/Panel", Engine::Vector3(0, middle + window / 2 + coverHeight / 2, 0),
           Engine::Vector2(width + 0.4f, coverHeight), CoverOrder, cover);
    Sliced(root, "CoverBottom", "UI/Panel", Engine::Vector3(0, middle - window / 2 - bottomHeight / 2, 0),
           Engine::Vector2(width + 0.4f, bottomHeight), CoverOrder, cover);
    // One order above the covers and 0.2 higher than the window, the frame overlaps each cover by
    // 0.1.
    Sliced(root, "Frame", "UI/Frame", Engine::Vector3(0, middle, 0), Engine::Vector2(width, window + 0.2f),
           CoverOrder + 1, gold);
    // A dot on both sides of each visible row, at the row's centre: y is 0, -1.85 and -3.7 for top
    // = 0.
    for (int line = 0; line < VisibleRows; ++line) {
        const float y = top - CellHeight * static_cast<float>(line);
        Picture(root, "LineMarkLeft", "UI/Circle", Engine::Vector3(-width / 2 - 0.05f, y, 0), CoverOrder + 1,
                gold)
            .Object()
            .Transform()
            .SetLocalScale(Engine::Vector3(0.25f, 0.25f, 1));
        Picture(root, "LineMarkRight", "UI/Circle", Engine::Vector3(width / 2 + 0.05f, y, 0), CoverOrder + 1,
                gold)
            .Object()
            .Transform()
            .SetLocalScale(Engine::Vector3(0.25f, 0.25f, 1));
    }
}

}  // namespace Tovak::SlotClient::SlotReelTemplates
