#include "platform/engine/ui/LayoutAudit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <tuple>

#include <fmt/format.h>

#include "platform/engine/camera/Camera.h"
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
constexpr std::string_view Ellipsis = "\u2026";
// A surface at least this opaque hides what lies under it.
constexpr float OpaqueAlpha = 0.5f;

// Drawing order, back to front: canvases drawn by cameras (by the camera's depth), then overlays; by the
// sorting order of the canvas that sorts the element; then the order of the walk.
using DrawKey = std::tuple<int, float, int, std::int64_t>;

struct Element {
    const Graphic* graphic = nullptr;
    const SceneObject* object = nullptr;
    // On the screen: what it draws, and the part of that inside its masks.
    Rect drawn;
    Rect seen;
    DrawKey key;
    const Camera* camera = nullptr;
    bool visible = false;
    bool blocks = false;
};

struct Target {
    const SceneObject* object = nullptr;
    Rect seen;
    DrawKey key;
};

struct Walk {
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

bool HasInk(const AText& text) {
    const std::string plain = text.PlainText();
    return plain.find_first_not_of(" \t\n\r") != std::string::npos && !text.Layout().Glyphs().empty();
}

// A plain text that ends in the ellipsis after something else: a text cut short.
bool EndsShortened(const AText& text) {
    std::string plain = text.PlainText();
    while (!plain.empty() && (plain.back() == ' ' || plain.back() == '\n')) {
        plain.pop_back();
    }
    return plain.size() > Ellipsis.size() && plain.ends_with(Ellipsis);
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
                VisitUi(object, *walk);
            }
            return;
        }
        for (const WorldText* text : object.GetComponents<WorldText>()) {
            AddWorldText(*text);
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
        const DrawKey key{walk.overlay, walk.depth, walk.sortingOrder, sequence_++};
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            AddElement(*graphic, walk, key);
        }
        for (const Selectable* selectable : object.GetComponents<Selectable>()) {
            AddTarget(*selectable, walk, key);
        }
        for (std::size_t index = 0; index < object.ChildCount(); ++index) {
            VisitUi(object.Child(index), walk);
        }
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
        element.drawn = OnScreen(*rect, text != nullptr ? text->TextBounds() : rect->Rect(), walk.camera);
        element.seen = walk.clip ? Intersection(element.drawn, *walk.clip) : element.drawn;
        if (IsEmpty(element.seen)) {
            return;
        }
        element.visible = graphic.DrawnColor().a > 0 && element.seen.Overlaps(screen_);
        element.blocks = graphic.RaycastTarget() && CanvasGroup::BlocksRaycastsOf(graphic.Object());
        if (element.visible || element.blocks) {
            elements_.push_back(element);
        }
    }

    // A text among the world's renderers, seen through the first camera that draws its layer.
    void AddWorldText(const WorldText& text) {
        if (!text.IsActiveAndEnabled() || !HasInk(text)) {
            return;
        }
        const std::uint32_t layer = 1u << text.Object().Layer();
        for (const Camera* camera : world_.Cameras()) {
            if (!camera->IsActiveAndEnabled() || (camera->CullingMask() & layer) == 0) {
                continue;
            }
            Element element;
            element.graphic = &text;
            element.object = &text.Object();
            element.key = {0, camera->Depth(), text.SortingOrder(), sequence_++};
            element.camera = camera;
            element.drawn = OnScreen(text.GetTransform(), text.TextBounds(), camera);
            element.seen = Intersection(element.drawn, camera->PixelRect());
            element.visible =
                !IsEmpty(element.seen) && text.DrawnColor().a > 0 && element.seen.Overlaps(screen_);
            if (element.visible) {
                elements_.push_back(element);
            }
            return;
        }
    }

    void AddTarget(const Selectable& selectable, const Walk& walk, const DrawKey& key) {
        const auto* rect = dynamic_cast<const RectTransform*>(&selectable.Object().Transform());
        if (rect == nullptr || !selectable.IsActiveAndEnabled() || !selectable.IsInteractable() ||
            !CanvasGroup::BlocksRaycastsOf(selectable.Object()) ||
            !(CanvasGroup::AlphaOf(selectable.Object()) > 0)) {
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
            if (const auto* text = dynamic_cast<const AText*>(element.graphic)) {
                CheckText(*text, element);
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
            if (!fits) {
                Add(LayoutFindingKind::TextDoesNotFit, *element.object, element.drawn, nullptr, box);
            }
        }
        if (EndsShortened(text) && !LayoutIntent::Declared(*element.object, LayoutIntent::Shortens)) {
            Add(LayoutFindingKind::TextShortened, *element.object, element.drawn, nullptr, box);
        }
    }

    // What a text draws on the screen: its line boxes less the room above and below, inside its masks.
    static Rect Ink(const Element& element) {
        const auto& text = static_cast<const AText&>(*element.graphic);
        const Rect bounds = text.TextBounds();
        const float unitsPerPoint =
            dynamic_cast<const WorldText*>(&text) != nullptr ? WorldText::UnitsPerPointInWorld : 1;
        const float inset = std::min(InkInset * text.FontSize() * unitsPerPoint, bounds.height / 4);
        const Rect inked =
            Rect::MinMaxRect(bounds.XMin(), bounds.YMin() + inset, bounds.XMax(), bounds.YMax() - inset);
        const Rect drawn = OnScreen(text.GetTransform(), inked, element.camera);
        return Intersection(drawn, element.seen);
    }

    // Whether the lower text is hidden where the two meet: a surface drawn between them covers that part (a
    // pop-up's panel the upper text sits on), or a shade over the whole screen lies between them (a modal
    // pop-up over the screen behind it).
    bool Hidden(const Element& below, const Element& above, const Rect& shared) const {
        for (const Element& element : elements_) {
            if (!element.visible || !(below.key < element.key) || !(element.key < above.key) ||
                dynamic_cast<const AText*>(element.graphic) != nullptr) {
                continue;
            }
            if (Inside(screen_, element.seen) ||
                (element.graphic->DrawnColor().a >= OpaqueAlpha && Inside(shared, element.seen))) {
                return true;
            }
        }
        return false;
    }

    void CheckOverlaps() {
        std::vector<std::pair<const Element*, Rect>> texts;
        for (const Element& element : elements_) {
            if (element.visible && dynamic_cast<const AText*>(element.graphic) != nullptr) {
                const Rect ink = Ink(element);
                if (!IsEmpty(ink)) {
                    texts.emplace_back(&element, ink);
                }
            }
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Rect shared = Intersection(texts[i].second, texts[j].second);
                if (shared.width <= OverlapPixels || shared.height <= OverlapPixels) {
                    continue;
                }
                const Element& below =
                    texts[i].first->key < texts[j].first->key ? *texts[i].first : *texts[j].first;
                const Element& above = &below == texts[i].first ? *texts[j].first : *texts[i].first;
                if (below.object == above.object || below.object->IsChildOf(*above.object) ||
                    above.object->IsChildOf(*below.object) || Hidden(below, above, shared) ||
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
                if (!element.blocks || !(target.key < element.key) || element.object == target.object ||
                    element.object->IsChildOf(*target.object) || !element.seen.Overlaps(target.seen)) {
                    continue;
                }
                if (Inside(screen_, element.seen)) {
                    shaded = true;
                    break;
                }
                if (element.visible) {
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
            if (covered * 2 > Samples * Samples) {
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
