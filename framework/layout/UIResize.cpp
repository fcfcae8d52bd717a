/*
 * Measures the screen's height against its width and sets the canvas scaler's match value from it,
 * after OnStart has looked up a scaler if none was assigned.
 */
#include "framework/layout/UIResize.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Framework {

void UIResize::OnStart() {
    if (CanvasScaler.Get() == nullptr) {
        CanvasScaler = Object().GetComponent<Engine::CanvasScaler>();
    }
    UpdateCanvas();
}

void UIResize::UpdateCanvas() {
    Engine::CanvasScaler* scaler = CanvasScaler.Get();
    const Engine::World* world = Object().World();
    // Leaves the fields and the scaler untouched; the width check also guards the division below.
    if (scaler == nullptr || world == nullptr || world->ScreenWidth() <= 0) {
        return;
    }
    screen_proportion = static_cast<float>(world->ScreenHeight()) / static_cast<float>(world->ScreenWidth());
    canvas_size = scaler->ReferenceResolution().y;
    // The single-precision ratio against the double 1.61: 2576 / 1600 rounds just above it.
    scaler->SetMatchWidthOrHeight(static_cast<double>(screen_proportion) > 1.61 ? 0.0f : 1.0f);
}

}  // namespace Tovak::Framework
