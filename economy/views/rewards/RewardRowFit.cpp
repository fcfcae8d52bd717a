/*
 * Measures the row's active tiles in each late update, then sets the row's width and scale so that
 * it is drawn exactly `_width` wide.
 */
#include "economy/views/rewards/RewardRowFit.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"

namespace Tovak::Application::Views {

void RewardRowFit::OnLateUpdate() {
    auto* row = Object().GetComponent<Engine::RectTransform>();
    const auto* layout = Object().GetComponent<Engine::HorizontalLayoutGroup>();
    if (row == nullptr || layout == nullptr || _width <= 0) {
        return;
    }
    float tiles = 0;
    int shown = 0;
    for (Engine::SceneObject* child : Object().Children()) {
        const auto* tile = child->GetComponent<Engine::RectTransform>();
        if (tile != nullptr && child->ActiveSelf()) {
            tiles += tile->SizeDelta().x;
            ++shown;
        }
    }
    // Five 220-wide tiles spaced by 24 need 1196, so a row of 880 is scaled to about 0.74; three
    // need 708 and stay at scale 1. An empty row needs 0.
    const float needed = tiles + layout->Spacing() * static_cast<float>(std::max(shown - 1, 0));
    const float width = std::max(needed, _width);
    const float scale = _width / width;
    if (scale != scale_ || row->SizeDelta().x != width) {
        scale_ = scale;
        row->SetSizeDelta({width, row->SizeDelta().y});
        row->SetLocalScale({scale, scale, 1});
    }
}

}  // namespace Tovak::Application::Views
