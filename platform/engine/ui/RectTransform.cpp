/*
 * Works out a rectangle's size and local placement from its anchors, pivot, anchored position and
 * size delta, or from the canvas that drives it. Reads of the size and of the driven values go
 * through Current(), which caches them against Placement's change count. A stale rectangle asks
 * its parent for its size first, so the refresh climbs the hierarchy as far as it is needed.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

namespace Tovak::Engine {

namespace {

// The placement of a driven canvas, in its parent's space.
struct LocalPlacement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Undoes the parent's position, rotation and scale to get local values: a canvas scale of 2 under
// a parent scale of 4 becomes 0.5. On an axis where the parent's scale is 0 the value stays
// undivided, which avoids an infinite scale.
LocalPlacement ToParentSpace(const Canvas::Placement& placement, const Transform* parent) {
    const Vector3 scale(placement.scale, placement.scale, placement.scale);
    if (parent == nullptr) {
        return {placement.position, placement.rotation, scale};
    }
    const Vector3 parentScale = parent->LossyScale();
    auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
    return {parent->InverseTransformPoint(placement.position),
            (parent->Rotation().Inverse() * placement.rotation).Normalized(),
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)}};
}

}  // namespace

const RectTransform::Derived& RectTransform::Current() const {
    Derived& derived = *derived_;
    if (derived.version == Placement::Version()) {
        return derived;
    }
    const Canvas* canvas = Object().GetComponent<Canvas>();
    const std::optional<Canvas::Placement> placement =
        canvas != nullptr ? canvas->DrivenPlacement() : std::optional<Canvas::Placement>();
    if (placement.has_value()) {
        const LocalPlacement local = ToParentSpace(*placement, Parent());
        // The local position, rotation and scale are filled only on this branch. The other one
        // leaves old values in place, so a reader must check driving before using them.
        derived.driving = canvas;
        derived.position = local.position;
        derived.rotation = local.rotation;
        derived.scale = local.scale;
        derived.size = placement->size;
    } else {
        const Vector2 parent = ParentRect().Size();
        derived.driving = nullptr;
        // With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is
        // 800 × 0.5 + 20 = 420.
        derived.size = {parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                        parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    derived.version = Placement::Version();
    return derived;
}

const Canvas* RectTransform::DrivingCanvas() const {
    return Current().driving;
}

Engine::Rect RectTransform::ParentRect() const {
    // The cast gives null both for a missing parent and for one with a plain transform.
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent != nullptr ? parent->Rect() : Engine::Rect();
}

Vector2 RectTransform::Size() const {
    return Current().size;
}

Vector2 RectTransform::SizeDelta() const {
    return DrivingCanvas() != nullptr ? Size() : sizeDelta_;
}

Engine::Rect RectTransform::Rect() const {
    const Vector2 size = Size();
    // Pivot (0.5, 0.5) and size 100 by 40 give a corner at (-50, -20).
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::OffsetMin() const {
    // With an anchored x of 10, a size delta of 100 and a pivot of 0.5 this is 10 - 50 = -40, and
    // OffsetMax is 10 + 50 = 60.
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    sizeDelta_ -= change;
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(change, Vector2::One() - pivot_));
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    sizeDelta_ += change;
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(change, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Vector2 parent = ParentRect().Size();
    if (axis == RectAxis::Horizontal) {
        // The inverse of the sum in Current(): a width of 300 over anchors that span 400 of the
        // parent stores -100.
        sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    }
    // The size is cached by the change count; without this call a read could still return the old
    // one.
    Placement::Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
    const bool fromEnd = edge == RectEdge::Right || edge == RectEdge::Top;
    // Both anchors go to the same edge, 0 or 1, so the size delta below is the whole size. The
    // other axis keeps its anchors, size and position.
    const float anchor = fromEnd ? 1.0f : 0.0f;
    float& anchorMin = horizontal ? anchorMin_.x : anchorMin_.y;
    float& anchorMax = horizontal ? anchorMax_.x : anchorMax_.y;
    anchorMin = anchor;
    anchorMax = anchor;
    float& sizeDelta = horizontal ? sizeDelta_.x : sizeDelta_.y;
    sizeDelta = size;
    const float pivot = horizontal ? pivot_.x : pivot_.y;
    // Places the pivot so that the edge lands at the inset. For Right, inset 10, size 100 and
    // pivot 0.5 give -10 - 50 = -60, which puts the right edge at -10.
    const float position = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
    (horizontal ? localPosition_.x : localPosition_.y) = position;
    Placement::Changed();
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    const Engine::Rect rect = Rect();
    return {Vector3(rect.XMin(), rect.YMin(), 0), Vector3(rect.XMin(), rect.YMax(), 0),
            Vector3(rect.XMax(), rect.YMax(), 0), Vector3(rect.XMax(), rect.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = toWorld.MultiplyPoint3x4(corner);
    }
    return corners;
}

Vector3 RectTransform::WorldCenter() const {
    // The centre is the local origin only when the pivot is in the middle: pivot (0, 0) with size
    // 100 by 40 puts it at (50, 20).
    const Vector2 center = Rect().Center();
    return TransformPoint({center.x, center.y, 0});
}

Vector2 RectTransform::AnchorReference() const {
    const Engine::Rect parent = ParentRect();
    // A parent 800 wide with a centred pivot starts at x = -400; anchors 0.25 and 0.75 with this
    // pivot at 0 give -400 + 200 = -200.
    return {parent.x + parent.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            parent.y + parent.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Vector3 RectTransform::LocalPosition() const {
    if (const Derived& derived = Current(); derived.driving != nullptr) {
        return derived.position;
    }
    const Vector2 reference = AnchorReference();
    return {reference.x + localPosition_.x, reference.y + localPosition_.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    if (DrivingCanvas() != nullptr) {
        return;
    }
    const Vector2 reference = AnchorReference();
    // Stores the offset that LocalPosition() adds back: position 130 with reference 100 keeps 30.
    // The z has no reference and is stored as given.
    localPosition_ = {position.x - reference.x, position.y - reference.y, position.z};
    Placement::Changed();
}

Quaternion RectTransform::LocalRotation() const {
    if (const Derived& derived = Current(); derived.driving != nullptr) {
        return derived.rotation;
    }
    return localRotation_;
}

Vector3 RectTransform::LocalScale() const {
    if (const Derived& derived = Current(); derived.driving != nullptr) {
        return derived.scale;
    }
    return localScale_;
}

}  // namespace Tovak::Engine
