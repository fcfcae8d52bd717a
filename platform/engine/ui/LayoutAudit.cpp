#include "platform/engine/ui/LayoutAudit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <tuple>

#include <fmt/format.h>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/render/UiClipping.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/engine/ui/widgets/Selectable.h"

namespace Tovak::Engine {

namespace {

// Pixels a rectangle may pass another by before it counts: rounding, not layout.
constexpr float Slack = 1;
// Two texts overlap when they share more than this many pixels each way.
constexpr float OverlapPixels = 2;
// Of a text's font size, what its line boxes may pass its rectangle by above and below: the room the font
// keeps over its capitals and under its descenders, which draws nothing.
constexpr float LineRoom = 0.2f;
// Texts overlap by what they draw: their line boxes less that room, shared above and below.
constexpr float InkInset = LineRoom / 2;
// A button is covered when more than half of its samples (a grid of Samples x Samples) lie under others.
constexpr int Samples = 8;
constexpr char32_t Ellipsis = U'\u2026';
// A surface at least this opaque hides what lies under it.
constexpr float OpaqueAlpha = 0.5f;

// Drawing order, back to front: canvases drawn by cameras (by the camera's depth), then overlays; by the
// sorting order of the canvas that sorts the element; then the order of the walk.
using DrawKey = std::tuple<int, float, int, std::int64_t>;

struct Element {
    const Graphic* graphic = nullptr;
    // The graphic as a text, when it is one (looked up once: the checks ask it of every pair).
    const AText* text = nullptr;
    const SceneObject* object = nullptr;
    // On the screen: what it draws, and the part of that inside its masks.
    Rect drawn;
    Rect seen;
    DrawKey key;
    const Camera* camera = nullptr;
    float alpha = 0;
    bool visible = false;
    bool blocks = false;
};

struct Surface {
    Rect seen;
    DrawKey key;
};

struct Target {
    const SceneObject* object = nullptr;
    Rect seen;
    DrawKey key;
};

struct Walk {
    // What the canvas groups at and above the object make of it (CanvasGroup::AlphaOf and BlocksRaycastsOf).
    float alpha = 1;
    bool blocks = true;
    const Camera* camera = nullptr;
    int overlay = 1;
    float depth = 0;
    int sortingOrder = 0;
    std::optional<Rect> clip;
};

Rect Intersection(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    const float xMax = std::min(a.XMax(), b.XMax());
    const float yMax = std::min(a.YMax(), b.YMax());
    if (xMax <= xMin || yMax <= yMin) {
        return {};
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool IsEmpty(const Rect& rect) {
    return !(rect.width > 0) || !(rect.height > 0);
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.XMin() >= outer.XMin() - Slack && inner.YMin() >= outer.YMin() - Slack &&
           inner.XMax() <= outer.XMax() + Slack && inner.YMax() <= outer.YMax() + Slack;
}

// A rectangle of the object's own space on the screen: the box around its corners.
Rect OnScreen(const Transform& transform, const Rect& local, const Camera* camera) {
    const Matrix4x4 toWorld = transform.LocalToWorldMatrix();
    float xMin = 0;
    float yMin = 0;
    float xMax = 0;
    float yMax = 0;
    bool first = true;
    for (const Vector2 corner : {Vector2(local.XMin(), local.YMin()), Vector2(local.XMax(), local.YMin()),
                                 Vector2(local.XMax(), local.YMax()), Vector2(local.XMin(), local.YMax())}) {
        const Vector2 point = RectTransformUtility::WorldToScreenPoint(
            camera, toWorld.MultiplyPoint3x4({corner.x, corner.y, 0}));
        xMin = first ? point.x : std::min(xMin, point.x);
        yMin = first ? point.y : std::min(yMin, point.y);
        xMax = first ? point.x : std::max(xMax, point.x);
        yMax = first ? point.y : std::max(yMax, point.y);
        first = false;
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool IsBlank(char32_t character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

bool HasInk(const AText& text) {
    for (const TextGlyph& glyph : text.Layout().Glyphs()) {
        if (!IsBlank(glyph.character)) {
            return true;
        }
    }
    return false;
}

// A text whose last character drawn is the ellipsis, after something else: a text cut short.
bool EndsShortened(const AText& text) {
    const std::vector<TextGlyph>& glyphs = text.Layout().Glyphs();
    auto last = glyphs.rbegin();
    while (last != glyphs.rend() && IsBlank(last->character)) {
        ++last;
    }
    return last != glyphs.rend() && last->character == Ellipsis && std::next(last) != glyphs.rend();
}

class Audit {
public:
    explicit Audit(const World& world)
        : world_(world),
          screen_(0, 0, static_cast<float>(world.ScreenWidth()), static_cast<float>(world.ScreenHeight())) {}

    void Visit(const SceneObject& object) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (const Canvas* canvas = object.GetComponent<Canvas>();
            canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            if (std::optional<Walk> walk = RootWalk(*canvas)) {
                if (const SceneObject* parent = object.Parent()) {
                    walk->alpha = CanvasGroup::AlphaOf(*parent);
                    walk->blocks = CanvasGroup::BlocksRaycastsOf(*parent);
                }
                VisitUi(object, *walk);
            }
            return;
        }
        for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
            const Component& component = object.ComponentAt(index);
            if (const auto* text = dynamic_cast<const WorldText*>(&component)) {
                AddWorldText(*text);
            } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component)) {
                AddSurface(*sprite);
            }
        }
        for (std::size_t index = 0; index < object.ChildCount(); ++index) {
            Visit(object.Child(index));
        }
    }

    std::vector<LayoutFinding> Findings() {
        CheckElements();
        CheckOverlaps();
        CheckTargets();
        return std::move(findings_);
    }

private:
    std::optional<Walk> RootWalk(const Canvas& canvas) const {
        Walk walk;
        walk.sortingOrder = canvas.SortingOrder();
        const Camera* camera = nullptr;
        switch (canvas.RenderMode()) {
            case CanvasRenderMode::ScreenSpaceOverlay:
                break;
            case CanvasRenderMode::ScreenSpaceCamera:
                camera = canvas.RenderingCamera();
                break;
            case CanvasRenderMode::WorldSpace: {
                const World* world = canvas.Object().World();
                camera = canvas.WorldCamera() != nullptr
                             ? canvas.WorldCamera()
                             : (world != nullptr ? Camera::Main(*world) : nullptr);
                if (camera == nullptr) {
                    return std::nullopt;
                }
                break;
            }
        }
        if (camera != nullptr) {
            if (!camera->IsActiveAndEnabled()) {
                return std::nullopt;
            }
            walk.camera = camera;
            walk.overlay = 0;
            walk.depth = camera->Depth();
            walk.clip = camera->PixelRect();
        }
        return walk;
    }

    void VisitUi(const SceneObject& object, Walk walk) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (const Canvas* canvas = object.GetComponent<Canvas>();
            canvas != nullptr && !canvas->IsRootCanvas()) {
            if (!canvas->Enabled()) {
                return;
            }
            if (canvas->OverrideSorting()) {
                walk.sortingOrder = canvas->SortingOrder();
            }
        }
        if (const std::optional<Rect> clip = UiClipping::ClipRectOf(object)) {
            const Rect box = OnScreen(object.Transform(), *clip, walk.camera);
            walk.clip = walk.clip ? Intersection(*walk.clip, box) : box;
            if (IsEmpty(*walk.clip)) {
                return;
            }
        }
        ApplyGroups(object, walk);
        const DrawKey key{walk.overlay, walk.depth, walk.sortingOrder, sequence_++};
        for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
            const Component& component = object.ComponentAt(index);
            if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
                AddElement(*graphic, walk, key);
            } else if (const auto* selectable = dynamic_cast<const Selectable*>(&component)) {
                AddTarget(*selectable, walk, key);
            }
        }
        for (std::size_t index = 0; index < object.ChildCount(); ++index) {
            VisitUi(object.Child(index), walk);
        }
    }

    // The object's enabled canvas groups, in order up to the first that ignores its parents, as
    // CanvasGroup::AlphaOf reads them from below.
    static void ApplyGroups(const SceneObject& object, Walk& walk) {
        float alpha = 1;
        bool blocks = true;
        bool ignoresParents = false;
        for (std::size_t index = 0; index < object.ComponentCount() && !ignoresParents; ++index) {
            const auto* group = dynamic_cast<const CanvasGroup*>(&object.ComponentAt(index));
            if (group == nullptr || !group->Enabled()) {
                continue;
            }
            alpha *= group->Alpha();
            blocks = blocks && group->BlocksRaycasts();
            ignoresParents = group->IgnoreParentGroups();
        }
        walk.alpha = ignoresParents ? alpha : walk.alpha * alpha;
        walk.blocks = ignoresParents ? blocks : walk.blocks && blocks;
    }

    void AddElement(const Graphic& graphic, const Walk& walk, const DrawKey& key) {
        const RectTransform* rect = graphic.GetRectTransform();
        if (rect == nullptr || !graphic.IsActiveAndEnabled() || !UiClipping::DrawsGraphic(graphic)) {
            return;
        }
        Element element;
        element.graphic = &graphic;
        element.object = &graphic.Object();
        element.key = key;
        element.camera = walk.camera;
        const auto* text = dynamic_cast<const AText*>(&graphic);
        if (text != nullptr && !HasInk(*text)) {
            return;
        }
        element.text = text;
        element.drawn = OnScreen(*rect, text != nullptr ? text->TextBounds() : rect->Rect(), walk.camera);
        element.seen = walk.clip ? Intersection(element.drawn, *walk.clip) : element.drawn;
        if (IsEmpty(element.seen)) {
            return;
        }
        element.alpha = graphic.Color().a * graphic.Tint().a * walk.alpha;
        element.visible = element.alpha > 0 && element.seen.Overlaps(screen_);
        element.blocks = graphic.RaycastTarget() && walk.blocks;
        if (element.visible || element.blocks) {
            elements_.push_back(element);
        }
    }

    // The first camera that draws the object's layer.
    const Camera* CameraFor(const SceneObject& object) const {
        const std::uint32_t layer = 1u << object.Layer();
        for (const Camera* camera : world_.Cameras()) {
            if (camera->IsActiveAndEnabled() && (camera->CullingMask() & layer) != 0) {
                return camera;
            }
        }
        return nullptr;
    }

    // The sorting order a renderer of the world draws by: its sorting group's, else its own.
    static int WorldOrder(const SceneObject& object, int own) {
        const SortingGroup* group = SortingGroup::Of(object);
        return group != nullptr ? group->SortingOrder() : own;
    }

    // A sprite of the world, which hides what lies under it where it is opaque enough.
    void AddSurface(const SpriteRenderer& sprite) {
        if (!sprite.IsActiveAndEnabled() || sprite.Color().a < OpaqueAlpha) {
            return;
        }
        const Camera* camera = CameraFor(sprite.Object());
        if (camera == nullptr) {
            return;
        }
        const Bounds bounds = sprite.WorldBounds();
        const Vector3 min = bounds.Min();
        const Vector3 max = bounds.Max();
        const Vector2 a = RectTransformUtility::WorldToScreenPoint(camera, min);
        const Vector2 b = RectTransformUtility::WorldToScreenPoint(camera, max);
        const Rect seen = Intersection(
            Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)),
            camera->PixelRect());
        if (!IsEmpty(seen)) {
            surfaces_.push_back(
                {seen,
                 {0, camera->Depth(), WorldOrder(sprite.Object(), sprite.SortingOrder()), sequence_++}});
        }
    }

    // A text among the world's renderers, seen through the first camera that draws its layer.
    void AddWorldText(const WorldText& text) {
        if (!text.IsActiveAndEnabled() || !HasInk(text)) {
            return;
        }
        if (const Camera* camera = CameraFor(text.Object())) {
            Element element;
            element.graphic = &text;
            element.text = &text;
            element.object = &text.Object();
            element.key = {0, camera->Depth(), WorldOrder(text.Object(), text.SortingOrder()), sequence_++};
            element.camera = camera;
            element.drawn = OnScreen(text.GetTransform(), text.TextBounds(), camera);
            element.seen = Intersection(element.drawn, camera->PixelRect());
            element.visible =
                !IsEmpty(element.seen) && text.DrawnColor().a > 0 && element.seen.Overlaps(screen_);
            if (element.visible) {
                elements_.push_back(element);
            }
        }
    }

    void AddTarget(const Selectable& selectable, const Walk& walk, const DrawKey& key) {
        const auto* rect = dynamic_cast<const RectTransform*>(&selectable.Object().Transform());
        if (rect == nullptr || !selectable.IsActiveAndEnabled() || !selectable.IsInteractable() ||
            !walk.blocks || !(walk.alpha > 0)) {
            return;
        }
        const Rect drawn = OnScreen(*rect, rect->Rect(), walk.camera);
        const Rect seen = Intersection(walk.clip ? Intersection(drawn, *walk.clip) : drawn, screen_);
        // A button over the whole screen is a pop-up's backdrop, tapped wherever the pop-up leaves room.
        if (!IsEmpty(seen) && !Inside(screen_, seen)) {
            targets_.push_back({&selectable.Object(), seen, key});
        }
    }

    void Add(LayoutFindingKind kind, const SceneObject& object, const Rect& rect, const SceneObject* other,
             const Rect& otherRect) {
        findings_.push_back(
            {kind, object.Path(), rect, other != nullptr ? other->Path() : std::string(), otherRect});
    }

    void CheckElements() {
        for (const Element& element : elements_) {
            if (!element.visible) {
                continue;
            }
            if (!Inside(element.seen, screen_) &&
                !LayoutIntent::Declared(*element.object, LayoutIntent::SlidesInOut)) {
                Add(LayoutFindingKind::OffScreen, *element.object, element.seen, nullptr, screen_);
            }
            if (element.text != nullptr) {
                CheckText(*element.text, element);
            }
        }
    }

    // A text in a box of its own (a UI text's rect transform) fits it; a world text at a point has none.
    void CheckText(const AText& text, const Element& element) {
        const RectTransform* transform = text.GetRectTransform();
        const Rect box =
            transform != nullptr ? OnScreen(*transform, transform->Rect(), element.camera) : element.drawn;
        if (transform != nullptr) {
            const Rect local = transform->Rect();
            const Rect bounds = text.TextBounds();
            const float room = LineRoom * text.FontSize() + Slack;
            const bool fits = !text.IsTruncated() && bounds.XMin() >= local.XMin() - Slack &&
                              bounds.XMax() <= local.XMax() + Slack && bounds.YMin() >= local.YMin() - room &&
                              bounds.YMax() <= local.YMax() + room;
            // A text meant to be cut to its box may also run on past it under a mask that clips it there (a
            // long line moving in an input's clipped area).
            const bool cutByItsMask = LayoutIntent::Declared(*element.object, LayoutIntent::Shortens) &&
                                      element.seen.width < element.drawn.width;
            if (!fits && !cutByItsMask) {
                Add(LayoutFindingKind::TextDoesNotFit, *element.object, element.drawn, nullptr, box);
            }
        }
        if (EndsShortened(text) && !LayoutIntent::Declared(*element.object, LayoutIntent::Shortens)) {
            Add(LayoutFindingKind::TextShortened, *element.object, element.drawn, nullptr, box);
        }
    }

    // What a text draws on the screen: its line boxes less the room above and below, inside its masks.
    static Rect Ink(const Element& element) {
        const AText& text = *element.text;
        const Rect bounds = text.TextBounds();
        const float unitsPerPoint =
            dynamic_cast<const WorldText*>(&text) != nullptr ? WorldText::UnitsPerPointInWorld : 1;
        const float inset = std::min(InkInset * text.FontSize() * unitsPerPoint, bounds.height / 4);
        const Rect inked =
            Rect::MinMaxRect(bounds.XMin(), bounds.YMin() + inset, bounds.XMax(), bounds.YMax() - inset);
        const Rect drawn = OnScreen(text.GetTransform(), inked, element.camera);
        return Intersection(drawn, element.seen);
    }

    struct TextInk {
        const Element* element = nullptr;
        Rect ink;
        // The lowest surface above the text that hides all of it, once looked for.
        bool looked = false;
        std::optional<DrawKey> coveredFrom;
    };

    // Whether the surface (drawn at the key, seen there, that opaque) hides what lies under it there: it is
    // opaque enough and holds the rectangle, or it lies over the whole screen (a modal pop-up's shade).
    bool Hides(const Rect& seen, float alpha, const Rect& part) const {
        return Inside(screen_, seen) || (alpha >= OpaqueAlpha && Inside(part, seen));
    }

    // The lowest key above the element's of a surface that hides the part of the screen.
    std::optional<DrawKey> LowestCover(const Element& below, const Rect& part) const {
        std::optional<DrawKey> lowest;
        const auto consider = [&](const DrawKey& key, const Rect& seen, float alpha) {
            if (below.key < key && (!lowest || key < *lowest) && Hides(seen, alpha, part)) {
                lowest = key;
            }
        };
        for (const Element& element : elements_) {
            if (element.visible && element.text == nullptr) {
                consider(element.key, element.seen, element.alpha);
            }
        }
        for (const Surface& surface : surfaces_) {
            consider(surface.key, surface.seen, 1);
        }
        return lowest;
    }

    // Whether the lower text is hidden where the two meet: a surface drawn between them hides all of it or
    // that part (a pop-up's panel the upper text sits on, a modal pop-up's shade over the screen behind).
    bool Hidden(TextInk& below, const Element& above, const Rect& shared) const {
        if (!below.looked) {
            below.looked = true;
            below.coveredFrom = LowestCover(*below.element, below.ink);
        }
        if (below.coveredFrom && *below.coveredFrom < above.key) {
            return true;
        }
        const std::optional<DrawKey> cover = LowestCover(*below.element, shared);
        return cover && *cover < above.key;
    }

    void CheckOverlaps() {
        std::vector<TextInk> texts;
        for (const Element& element : elements_) {
            if (element.visible && element.text != nullptr) {
                const Rect ink = Ink(element);
                if (!IsEmpty(ink)) {
                    TextInk text;
                    text.element = &element;
                    text.ink = ink;
                    texts.push_back(text);
                }
            }
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Rect shared = Intersection(texts[i].ink, texts[j].ink);
                if (shared.width <= OverlapPixels || shared.height <= OverlapPixels) {
                    continue;
                }
                const bool iBelow = texts[i].element->key < texts[j].element->key;
                TextInk& lower = iBelow ? texts[i] : texts[j];
                const Element& below = *lower.element;
                const Element& above = *(iBelow ? texts[j] : texts[i]).element;
                // Two texts of the world are left alone: rotated and layered among sprites, their boxes say
                // little of what shows.
                const bool inWorld = below.graphic->Canvas() == nullptr && above.graphic->Canvas() == nullptr;
                if (inWorld || below.object == above.object || below.object->IsChildOf(*above.object) ||
                    above.object->IsChildOf(*below.object) || Hidden(lower, above, shared) ||
                    LayoutIntent::Declared(*above.object, LayoutIntent::LiesOver) ||
                    LayoutIntent::Declared(*below.object, LayoutIntent::LiesOver)) {
                    continue;
                }
                Add(LayoutFindingKind::TextsOverlap, *above.object, above.seen, below.object, below.seen);
            }
        }
    }

    void CheckTargets() {
        for (const Target& target : targets_) {
            std::vector<const Element*> above;
            bool shaded = false;
            for (const Element& element : elements_) {
                if (!element.blocks || !element.seen.Overlaps(target.seen) || !(target.key < element.key) ||
                    element.object == target.object || element.object->IsChildOf(*target.object)) {
                    continue;
                }
                if (Inside(screen_, element.seen)) {
                    shaded = true;
                    break;
                }
                if (element.visible && !LayoutIntent::Declared(*element.object, LayoutIntent::LiesOver)) {
                    above.push_back(&element);
                }
            }
            if (shaded || above.empty()) {
                continue;
            }
            // Samples at the middles of a grid's cells, each counted once, and the element covering most.
            int covered = 0;
            std::vector<int> counts(above.size(), 0);
            for (int row = 0; row < Samples; ++row) {
                for (int column = 0; column < Samples; ++column) {
                    const Vector2 point(target.seen.XMin() + target.seen.width * (column + 0.5f) / Samples,
                                        target.seen.YMin() + target.seen.height * (row + 0.5f) / Samples);
                    bool hit = false;
                    for (std::size_t index = 0; index < above.size(); ++index) {
                        if (above[index]->seen.Contains(point)) {
                            ++counts[index];
                            hit = true;
                        }
                    }
                    covered += hit ? 1 : 0;
                }
            }
            const bool meant = LayoutIntent::Declared(*target.object, LayoutIntent::LiesOver);
            if (covered * 2 > Samples * Samples && !meant) {
                const auto most = std::max_element(counts.begin(), counts.end()) - counts.begin();
                Add(LayoutFindingKind::TargetCovered, *target.object, target.seen, above[most]->object,
                    above[most]->seen);
            }
        }
    }

    const World& world_;
    Rect screen_;
    std::int64_t sequence_ = 0;
    std::vector<Element> elements_;
    std::vector<Surface> surfaces_;
    std::vector<Target> targets_;
    std::vector<LayoutFinding> findings_;
};

std::string_view KindText(LayoutFindingKind kind) {
    switch (kind) {
        case LayoutFindingKind::TextDoesNotFit:
            return "text does not fit its box";
        case LayoutFindingKind::TextShortened:
            return "text shortened with an ellipsis";
        case LayoutFindingKind::TextsOverlap:
            return "texts overlap";
        case LayoutFindingKind::TargetCovered:
            return "button covered";
        case LayoutFindingKind::OffScreen:
            return "partly off screen";
    }
    return "finding";
}

std::string RectText(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f} x {:.0f})", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

std::string LayoutFinding::Describe() const {
    std::string other;
    switch (kind) {
        case LayoutFindingKind::TextDoesNotFit:
        case LayoutFindingKind::TextShortened:
            other = "its box";
            break;
        case LayoutFindingKind::OffScreen:
            other = "the screen";
            break;
        case LayoutFindingKind::TextsOverlap:
        case LayoutFindingKind::TargetCovered:
            other = otherPath;
            break;
    }
    return fmt::format("{}: {} {} against {} {}", KindText(kind), path, RectText(rect), other,
                       RectText(otherRect));
}

std::vector<LayoutFinding> AuditLayout(const World& world) {
    Audit audit(world);
    for (const Scene* scene : world.Scenes()) {
        for (const SceneObject* root : scene->Roots()) {
            audit.Visit(*root);
        }
    }
    return audit.Findings();
}

}  // namespace Tovak::Engine
