#pragma once

#include <array>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Engine {

class Canvas;

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

// The transform of a UI object: a rectangle placed in its parent's rectangle (the parent's rect transform;
// a parent without one counts as a rectangle of size zero at its origin).
// - The anchors (AnchorMin, AnchorMax) are fractions of the parent's rectangle: where they meet, the
//   rectangle keeps its size; where they are apart, it stretches with the parent.
// - The pivot is a fraction of the rectangle itself: the point the rectangle is placed, turned and scaled by.
// - The anchored position is the pivot's offset from the anchors' reference point (the point between
//   AnchorMin and AnchorMax at the pivot's fractions); the size delta is the rectangle's size beyond the span
//   of the anchors (its whole size when the anchors meet).
// Sizes and positions are in the parent's units: layout units under a canvas. Rect() is in the object's own
// space, with the pivot at the origin. The local position follows from these values and the parent's
// rectangle on each read (its z is kept as it is set); setting a local or world position moves the anchored
// position. Changing anchors or the pivot keeps the anchored position and the size delta.
// A root canvas in screen space drives its own rect transform: its size is the screen's in layout units, and
// its position, rotation and scale place it on the screen (see Canvas); setting them has no effect there.
// A rect transform that replaces a plain transform takes the old local x and y as its anchored position.
class RectTransform final : public Transform {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) {
        anchorMin_ = anchor;
        Placement::Changed();
    }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) {
        anchorMax_ = anchor;
        Placement::Changed();
    }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
        Placement::Changed();
    }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) {
        pivot_ = pivot;
        Placement::Changed();
    }

    Vector2 AnchoredPosition() const { return {localPosition_.x, localPosition_.y}; }
    // Setting the place it has changes nothing (a scrolling list sets it every frame).
    void SetAnchoredPosition(Vector2 position) {
        if (localPosition_.x != position.x || localPosition_.y != position.y) {
            localPosition_.x = position.x;
            localPosition_.y = position.y;
            Placement::Changed();
        }
    }
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, localPosition_.y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({localPosition_.x, y}); }

    // Reads the driven size for a root canvas in screen space.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 size) {
        sizeDelta_ = size;
        Placement::Changed();
    }
    void SetSizeDeltaX(float width) {
        sizeDelta_.x = width;
        Placement::Changed();
    }
    void SetSizeDeltaY(float height) {
        sizeDelta_.y = height;
        Placement::Changed();
    }

    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in the object's own space: (-pivot × size, size).
    Engine::Rect Rect() const;
    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    // Sets the size delta along the axis so that the rectangle has the size under its current anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the rectangle to one edge of its parent along that edge's axis, inset from it, with the size.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // Lower left, upper left, upper right, lower right; in the object's space and in the world.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;
    // The rectangle's centre in the world.
    Vector3 WorldCenter() const;

    // The parent's rectangle in the parent's space (zero at its origin when the parent has no rect
    // transform).
    Engine::Rect ParentRect() const;
    // The root canvas on this object that drives it, or null.
    const Canvas* DrivingCanvas() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;
    Quaternion LocalRotation() const override;
    Vector3 LocalScale() const override;

private:
    // The anchors' reference point in the parent's space.
    Vector2 AnchorReference() const;

    // What the reads are made of, as of a count of Placement (0: not computed): the canvas that drives
    // the rectangle (with the local values it gives) or null, and the rectangle's size.
    struct Derived {
        std::uint64_t version = 0;
        const Canvas* driving = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vector2 size;
    };
    const Derived& Current() const;
    mutable NotCopied<Derived> derived_;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // localPosition_ holds the anchored position in x and y, and the local z.
};

}  // namespace Tovak::Engine
