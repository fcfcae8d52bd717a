#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/Near.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine::Testing {

// A scene with an overlay canvas scaled from 1080 x 1920, matching the width.
struct UiFixture : SceneFixture {
    SceneObject& canvasObject = scene.CreateObject<RectTransform>("Canvas").Object();
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();

    RectTransform& CanvasRect() { return canvasObject.TransformAs<RectTransform>(); }

    // A child with a rect transform: anchors, pivot, anchored position and size delta.
    static RectTransform& AddRect(SceneObject& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax,
                                  Vector2 pivot, Vector2 position, Vector2 sizeDelta);
};

// A child with a rect transform stretched over its parent.
RectTransform& Stretched(SceneObject& parent, std::string name);

}  // namespace Tovak::Engine::Testing
