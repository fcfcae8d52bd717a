/*
 * Gives UI tests two things: tolerant comparisons for floats, vectors, colours and rectangles, and
 * a ready scene with a canvas to hang widgets on. The comparisons return an assertion result
 * instead of a bool, so EXPECT_TRUE(Near(...)) prints both values when it fails. The fixture
 * builds its canvas while its members are initialised, and a test then adds its own children under
 * canvasObject.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/tests/Journal.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine::Testing {

// The limit itself counts as near. A NaN on either side makes the comparison false and so fails,
// and two equal infinities fail too, because their difference is NaN.
inline ::testing::AssertionResult Near(float actual, float expected, float tolerance = 1e-3f) {
    if (std::fabs(actual - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Each axis is held to the tolerance on its own, not the distance between the points: an offset of
// (0.0009, 0.0009) passes although its length is about 0.00127.
inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near ("
                                         << expected.x << ", " << expected.y << ")";
}

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1e-3f) {
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") is not near ("
           << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

// Compares the corner and the size, so the far edge may be off by up to two tolerances, one from x
// and one from width.
inline ::testing::AssertionResult Near(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.width - expected.width) <= tolerance &&
        std::fabs(actual.height - expected.height) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.width << " x " << actual.height
           << ") is not near (" << expected.x << ", " << expected.y << ", " << expected.width << " x "
           << expected.height << ")";
}

// A scene with an overlay canvas scaled from 1080 x 1920, matching the width.
struct UiFixture : SceneFixture {
    // The declaration order matters: members are initialised from top to bottom, and the two
    // components below are added to this object. The scene comes from the base class, so it exists
    // before any of them.
    SceneObject& canvasObject = scene.CreateObject<RectTransform>("Canvas").Object();
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();

    RectTransform& CanvasRect() { return canvasObject.TransformAs<RectTransform>(); }

    // A child with a rect transform: anchors, pivot, anchored position and size delta.
    static RectTransform& AddRect(SceneObject& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax,
                                  Vector2 pivot, Vector2 position, Vector2 sizeDelta) {
        // The child belongs to the parent's hierarchy, so callers get a plain reference and have
        // nothing to delete.
        auto& rect = parent.CreateChild<RectTransform>(std::move(name));
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(sizeDelta);
        return rect;
    }
};

}  // namespace Tovak::Engine::Testing
