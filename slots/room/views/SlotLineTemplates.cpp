/*
 * Builds the template of one pay line and the lines view that draws copies of it. Line() hands its
 * renderer and two ornaments to the SlotLineView; BuildLines() sets that template as the prefab,
 * together with the borders, colours and reels the view places its lines by.
 */
#include "slots/room/views/SlotLineTemplates.h"

#include "platform/engine/graphics/LineRenderer.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "slots/room/views/SlotLinesView.h"
#include "slots/room/views/SlotReelTemplates.h"
#include "slots/room/views/SlotReelView.h"
#include "slots/room/views/SlotShapes.h"

namespace Tovak::SlotClient::SlotLineTemplates {

namespace {

using namespace SlotShapes;

// The end is an empty object holding both discs, so moving the returned transform moves them
// together. A dot 0.26 across on a rim of 0.42 leaves a ring 0.08 wide.
Engine::Transform& Ornament(Engine::SceneObject& line, const char* name) {
    Engine::SceneObject& end = line.CreateChild(name);
    Sliced(end, "IMG_Rim", "UI/Circle", {}, Engine::Vector2(0.42f, 0.42f), LineOrder + 1, Colors::Ink);
    Sliced(end, "IMG_Dot", "UI/Circle", {}, Engine::Vector2(0.26f, 0.26f), LineOrder + 2,
           Engine::Color::White());
    return end.Transform();
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Line() {
    return Engine::SceneTemplate::Build("SlotLine", [](Engine::SceneObject& root) {
        auto& renderer = root.AddComponent<Engine::LineRenderer>();
        renderer.SetWidth(0.14f);
        renderer.SetSortingOrder(LineOrder);
        auto& view = root.AddComponent<SlotLineView>();
        view._line = &renderer;
        view._head = &Ornament(root, "Head");
        view._tail = &Ornament(root, "Tail");
    });
}

SlotLinesView& BuildLines(Engine::SceneObject& root, const std::vector<SlotReelView*>& reels) {
    namespace Reels = SlotReelTemplates;
    Engine::SceneObject& object = root.CreateChild("Lines");
    auto& view = object.AddComponent<SlotLinesView>();
    // Half the reels' full width with 0.15 added on each side, then 0.05 more: reels 9 wide in all
    // would put the borders at -4.7 and 4.7. A line takes only x and z from a border, so their
    // height of 0 has no effect.
    const float half = (Reels::ReelStep * Reels::ReelsCount + 0.3f) / 2 + 0.05f;
    Engine::SceneObject& left = object.CreateChild("LeftBorder");
    left.Transform().SetLocalPosition(Engine::Vector3(-half, 0, 0));
    Engine::SceneObject& right = object.CreateChild("RightBorder");
    right.Transform().SetLocalPosition(Engine::Vector3(half, 0, 0));
    view._leftBorder = &left.Transform();
    view._rightBorder = &right.Transform();
    view._lineViewPrefab = Line();
    view._colors = {Engine::Color::FromBytes(0xFF, 0x3D, 0x7F), Engine::Color::FromBytes(0x00, 0xE5, 0xFF),
                    Engine::Color::FromBytes(0x76, 0xFF, 0x03), Engine::Color::FromBytes(0xFF, 0x91, 0x00),
                    Engine::Color::FromBytes(0xD5, 0x00, 0xF9)};
    // The order matters: a cell's reel number indexes this list, and its first and last entries
    // give a line's height at the borders.
    for (SlotReelView* reel : reels) {
        view._reels.emplace_back(reel);
    }
    return view;
}

}  // namespace Tovak::SlotClient::SlotLineTemplates
